#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rect.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuLayout.h"
#include "game/menus/SceneCatalogue.h"
#include "tests/Harness.h"

// The whole game headless: every scene of the table registered, the main build order,
// opened on `first`, stepped at 1/60 s.
class MenuWorld : public Harness {
public:
    explicit MenuWorld(std::string_view first, const eng::PlatformOptions& options = {}, int width = 1280,
                       int height = 720)
        : Harness([&](eng::Engine& e) { eng::installPlatform(e, options); }, eng::EngineConfig{width, height, 1}) {
        content::registerScenes(engine);
        engine.setBuildOrder(content::mainBuildOrder());
        engine.loadSceneNow(first);
        frames(2);
    }

    // A click in the middle of a rectangle given from the top-left corner (the immediate
    // GUI's pixels): down for a frame, then up, then one more frame for a load to happen.
    void click(eng::Rect r) {
        const eng::Vec2 p{r.x + r.width / 2, static_cast<float>(engine.screen().height) - (r.y + r.height / 2)};
        engine.input().pointerPressed(eng::Input::kMouse, p);
        engine.frame(kFrame);
        engine.input().pointerReleased(eng::Input::kMouse);
        engine.frame(kFrame);
        engine.frame(kFrame);
    }
    // A tap at a screen point (pixels, origin bottom-left), as the canvas widgets see it:
    // down for a frame, then up, then one more frame.
    void tap(eng::Vec2 screen) {
        engine.input().pointerPressed(eng::Input::kMouse, screen);
        engine.frame(kFrame);
        engine.input().pointerReleased(eng::Input::kMouse);
        engine.frame(kFrame);
        engine.frame(kFrame);
    }
    // Clicks a menu button where the immediate GUI draws it on this screen.
    void click(const game::MenuButton& b, std::span<const game::MenuButton> menu) {
        click(game::menuRect(engine.screen(), b, game::menuScale(engine.screen(), menu)));
    }
    // Presses the canvas button on the object named `name`, then runs a frame.
    void press(std::string_view name) {
        eng::GameObject* o = named(name);
        ASSERT_NE(o, nullptr) << "no object \"" << name << "\" in \"" << scene().name() << "\"";
        eng::Button* b = o->getComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << "\"" << name << "\" is no button";
        b->press();
        engine.frame(kFrame);
    }
    void key(eng::Key k) {
        engine.input().keyChanged(k, true);
        engine.frame(kFrame);
        engine.input().keyChanged(k, false);
        engine.frame(kFrame);
    }

    // The object named `name`, active or not (Scene::find sees active ones only).
    eng::GameObject* named(std::string_view name) {
        for (const auto& o : scene().objects())
            if (o->name() == name && !o->destroying()) return o.get();
        return nullptr;
    }

    const std::string& sceneName() { return engine.scene().name(); }
    eng::Preferences& prefs() { return *engine.system<eng::Preferences>(); }
    float masterVolume() { return engine.system<eng::AudioSystem>()->masterVolume(); }
    float timeScale() { return engine.time().timeScale(); }
    template <class T>
    T& find() {
        T* c = scene().findComponent<T>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }
};
