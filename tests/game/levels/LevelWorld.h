#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "engine/app/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "tests/Harness.h"

// A headless engine whose build order holds `kScenes` scenes "scene 0" ... and the scene
// "finalcredits" by name, every one made by the same builder, which learns the index it
// builds. Tests see where the game went by the active scene's build index, and count
// the loads that happened (a reload makes a new scene at the same index).
class LevelWorld : public Harness {
public:
    static constexpr int kScenes = 45;
    using Builder = std::function<void(eng::Scene&, int buildIndex)>;

    LevelWorld(Builder builder, int start, const std::function<void(LevelWorld&)>& before = {},
               const eng::PlatformOptions& options = {})
        : Harness([&](eng::Engine& e) { eng::installPlatform(e, options); }), build_(std::move(builder)) {
        eng::BuildOrder order{"test", {}};
        for (int i = 0; i < kScenes; ++i) {
            order.scenes.push_back("scene " + std::to_string(i));
            engine.scenes().add(order.scenes.back(), [this, i](eng::Scene& s) {
                ++loads;
                build_(s, i);
            });
        }
        engine.scenes().add("finalcredits", [this](eng::Scene&) { ++loads; });
        engine.setBuildOrder(order);
        if (before) before(*this);
        engine.loadSceneNow("scene " + std::to_string(start));
        loads = 0;
    }

    int index() { return engine.scene().buildIndex(); }
    eng::Preferences& prefs() { return *engine.system<eng::Preferences>(); }
    eng::Analytics& analytics() { return *engine.system<eng::Analytics>(); }
    eng::AdService& ads() { return eng::ads(engine); }
    eng::AudioSystem& audio() { return *engine.system<eng::AudioSystem>(); }
    int shows(std::string_view placement) {
        int n = 0;
        for (const auto& r : ads().history())
            if (r.placementId == placement) ++n;
        return n;
    }
    template <class T>
    T& find() {
        return *scene().findComponent<T>(true);
    }

    int loads = 0;  // scenes built since the first one

private:
    Builder build_;
};
