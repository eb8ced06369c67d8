#pragma once

#include <cmath>
#include <numbers>

#include "content/SceneTable.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/shooter/EnemyHealth.h"
#include "tests/game/GameWorld.h"

// Helpers of the tests that play the shooting ranges.
namespace range {

inline eng::SceneBuilder builderOf(const char* name) { return content::sceneTable().find(name)->build; }

// Turns the walker's view onto a point and waits until the view is there.
inline void aimAt(GameWorld& w, eng::Vec3 point) {
    auto& walker = w.find<game::KVFPSControllerFree>();
    eng::GameObject* cam = w.scene().findWithTag("MainCamera");
    for (int i = 0; i < 3; ++i) {
        eng::Vec3 d = point - cam->transform().position();
        const float deg = 180 / std::numbers::pi_v<float>;
        walker.rotationX = std::atan2(d.x, d.z) * deg;
        walker.rotationY = std::atan2(d.y, std::hypot(d.x, d.z)) * deg;
        w.frames(20);
    }
}

// The head of the first living soldier, the middle of its body.
inline eng::Rigidbody* headOf(GameWorld& w) {
    for (game::EnemyHealth* h : w.scene().findComponents<game::EnemyHealth>())
        if (!h->isdead)
            if (eng::GameObject* head = h->gameObject().transform().find("Pelvis/Spine/Chest/Head"))
                return head->getComponent<eng::Rigidbody>();
    return nullptr;
}

inline void pressKey(GameWorld& w, eng::Key key) {
    w.engine.input().keyChanged(key, true);
    w.frames(1);
    w.engine.input().keyChanged(key, false);
    w.frames(1);
}

}  // namespace range
