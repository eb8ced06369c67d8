#pragma once

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/Harness.h"

// A full headless engine (scripted adverts, in-memory preferences, recorded links) whose
// build order is the level sequence 0..24: every index holds an empty scene "scene N",
// except the screens a test places at their indices. Where the game went is the active
// scene's build index.
class SequenceWorld : public Harness {
public:
    static constexpr int kLastIndex = 24;

    SequenceWorld() : Harness([](eng::Engine& e) { eng::installPlatform(e); }) {
        for (int i = 0; i <= kLastIndex; ++i) {
            names_.push_back("scene " + std::to_string(i));
            engine.scenes().add(names_.back(), [](eng::Scene&) {});
        }
        setOrder();
    }

    // Puts a screen made by `build` at build index `index`.
    void place(int index, eng::SceneBuilder build) {
        names_[static_cast<size_t>(index)] = "screen " + std::to_string(index);
        engine.scenes().add(names_[static_cast<size_t>(index)], std::move(build));
        setOrder();
    }
    // Loads the scene at `index` now and runs its first frame (its components start).
    void open(int index) {
        engine.loadSceneNow(names_[static_cast<size_t>(index)]);
        frames(1);
    }

    int at() { return engine.scene().buildIndex(); }
    // The object at `path`, active or not: an object's name, then child names after '/'
    // ("Missile/Upgrade").
    eng::GameObject& object(std::string_view path) {
        const size_t slash = path.find('/');
        for (const auto& o : scene().objects()) {
            if (o->destroying() || o->name() != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return *o;
            if (eng::GameObject* found = o->transform().find(path.substr(slash + 1))) return *found;
        }
        throw std::runtime_error("no object " + std::string(path));
    }
    eng::Button& button(std::string_view path) { return *object(path).getComponent<eng::Button>(); }
    // Presses a button from code, as a tap that hits it would.
    void press(std::string_view path) { button(path).press(); }
    // A real tap at the centre of the object's rectangle, through the event system.
    void tap(std::string_view path) {
        eng::Vec2 p = object(path).getComponent<eng::RectTransform>()->screenRect().center();
        engine.input().pointerPressed(eng::Input::kMouse, p);
        frames(1);
        engine.input().pointerReleased(eng::Input::kMouse);
        frames(1);
    }
    template <class T>
    T& find() {
        return *scene().findComponent<T>(true);
    }

    eng::AdService& ads() { return eng::ads(engine); }
    eng::Preferences& prefs() { return eng::prefs(engine); }
    eng::Analytics& analytics() { return eng::analytics(engine); }
    const std::vector<std::string>& links() { return eng::links(engine).opened(); }

private:
    void setOrder() { engine.setBuildOrder(eng::BuildOrder{"sequence", names_}); }
    std::vector<std::string> names_;
};
