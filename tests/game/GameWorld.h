#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/app/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "tests/Harness.h"

// A full headless engine (real physics, silent audio, in-memory preferences unless a file
// is given, scripted adverts) with one scene "test" built by `builder`, stepped at 1/60 s
// with a fixed seed. With `buildIndex` >= 0 the scene sits at that index of the build
// order. `before` runs once the platform is installed and before the scene loads (to
// store keys that the scene's components read when they start).
class GameWorld : public Harness {
public:
    explicit GameWorld(eng::SceneBuilder builder, int buildIndex = -1, const eng::PlatformOptions& options = {},
                       const std::function<void(GameWorld&)>& before = {})
        : Harness([&](eng::Engine& e) { eng::installPlatform(e, options); }) {
        if (buildIndex >= 0) {
            eng::BuildOrder order{"test", {}};
            for (int i = 0; i < buildIndex; ++i) order.scenes.push_back("other" + std::to_string(i));
            order.scenes.push_back("test");
            engine.setBuildOrder(order);
        }
        if (before) before(*this);
        open("test", std::move(builder));
    }

    // A tap (or click) at a screen point: pressed for one frame, then released.
    void tap(eng::Vec2 screen) {
        engine.input().pointerPressed(eng::Input::kMouse, screen);
        engine.frame(kFrame);
        engine.input().pointerReleased(eng::Input::kMouse);
        engine.frame(kFrame);
    }
    // A tap at the screen point where `world` is seen by the main camera.
    void tapAt(eng::Vec3 world) {
        eng::Camera* cam = eng::Camera::main(scene());
        eng::Vec3 p = cam->worldToScreenPoint(world);
        tap({p.x, p.y});
    }
    eng::Vec2 centre() {
        return {static_cast<float>(engine.screen().width) / 2, static_cast<float>(engine.screen().height) / 2};
    }

    eng::Preferences& prefs() { return *engine.system<eng::Preferences>(); }
    eng::Analytics& analytics() { return *engine.system<eng::Analytics>(); }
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
    // Live objects of the scene whose name is `name` (copies keep their template's name).
    int count(std::string_view name) {
        int n = 0;
        for (const auto& o : scene().objects())
            if (o->name() == name && !o->destroying()) ++n;
        return n;
    }
    eng::GameObject* named(std::string_view name) {
        for (const auto& o : scene().objects())
            if (o->name() == name && !o->destroying()) return o.get();
        return nullptr;
    }
};

// Pieces the tests build scenes from; each test folder adds its own beside this one.
namespace pieces {

// A static floor, its top at y = 0, tagged "Untagged" (no target).
inline eng::GameObject& floor(eng::Scene& s) {
    eng::GameObject& o = s.createObject("Floor");
    o.transform().setPosition({0, -0.5f, 0});
    o.addComponent<eng::BoxCollider>().size = {400, 1, 400};
    return o;
}

}  // namespace pieces
