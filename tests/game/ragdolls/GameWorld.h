#pragma once

#include <string>
#include <utility>

#include "engine/app/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ragdolls/somadasmagnitudes.h"

// A full headless engine (real physics, silent audio, in-memory preferences, scripted
// adverts) with one scene "test" built by `builder`, stepped at 1/60 s. With
// `buildIndex` >= 0 the scene sits at that index of the build order.
class GameWorld {
public:
    static constexpr float kFrame = 1 / 60.f;

    explicit GameWorld(eng::SceneBuilder builder, int buildIndex = -1, eng::PlatformOptions options = {}) {
        engine.log().setEcho(false);
        eng::installPlatform(engine, options);
        if (buildIndex >= 0) {
            eng::BuildOrder order{"test", {}};
            for (int i = 0; i < buildIndex; ++i) order.scenes.push_back("other" + std::to_string(i));
            order.scenes.push_back("test");
            engine.setBuildOrder(order);
        }
        engine.scenes().add("test", std::move(builder));
        engine.loadSceneNow("test");
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Frames until `done` holds, at most `limit`; returns whether it came true.
    template <class F>
    bool until(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.frame(kFrame);
        }
        return done();
    }

    eng::Scene& scene() { return engine.scene(); }
    eng::Preferences& prefs() { return *engine.system<eng::Preferences>(); }
    eng::AudioSystem& audio() { return *engine.system<eng::AudioSystem>(); }
    int plays(std::string_view clip) const {
        int n = 0;
        for (const auto& r : engine.system<eng::AudioSystem>()->record())
            if (r.clip == clip) ++n;
        return n;
    }
    template <class T>
    T& find() {
        return *scene().findComponent<T>(true);
    }

    eng::Engine engine;
};

// Pieces the tests build scenes from.
namespace pieces {

// A static floor, its top at y = 0.
inline eng::GameObject& floor(eng::Scene& s) {
    eng::GameObject& o = s.createObject("Floor");
    o.transform().setPosition({0, -0.5f, 0});
    o.addComponent<eng::BoxCollider>().size = {400, 1, 400};
    return o;
}

// A dynamic ball, swept so that it never passes through what it is thrown at.
inline eng::GameObject& ball(eng::Scene& s, eng::Vec3 at, eng::Vec3 velocity, float radius = 0.1f, float mass = 1,
                             const char* name = "Stone") {
    eng::GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.mass = mass;
    rb.useGravity = false;
    rb.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    rb.setVelocity(velocity);
    o.addComponent<eng::SphereCollider>().radius = radius;
    return o;
}

// A dynamic box resting in the air (no gravity) as a target.
inline eng::GameObject& box(eng::Scene& s, eng::Vec3 at, eng::Vec3 size = {0.5f, 0.5f, 0.5f}, float mass = 5,
                            const char* name = "Box") {
    eng::GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.mass = mass;
    rb.useGravity = false;
    o.addComponent<eng::BoxCollider>().size = size;
    return o;
}

// A text on a canvas, found by its object's name.
inline eng::Text& text(eng::Scene& s, const char* name, eng::GameObject* canvas = nullptr) {
    if (!canvas) {
        canvas = s.find("Canvas");
        if (!canvas) {
            canvas = &s.createObject("Canvas");
            canvas->addComponent<eng::Canvas>();
        }
    }
    eng::GameObject& o = s.createObject(name, canvas);
    o.addComponent<eng::RectTransform>();
    return o.addComponent<eng::Text>();
}

// The score keeper on the object tagged "Back" and the "DAMAGE " text named
// "hurtmagsoma", which every scene with scored bodies holds.
inline game::somadasmagnitudes& keeper(eng::Scene& s) {
    eng::GameObject& back = s.createObject("Back");
    back.setTag("Back");
    auto& k = back.addComponent<game::somadasmagnitudes>();
    text(s, "hurtmagsoma");
    return k;
}

}  // namespace pieces
