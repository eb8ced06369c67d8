/*
 * Sets up a menu screen in one pass: a 3D backdrop first, then a canvas whose components handle
 * volume, the back key and the button actions. A local table pairs each button with a method of
 * mainmenuscript, and one loop turns the rows into buttons. Each press goes to the single
 * mainmenuscript on the canvas, so that component has to exist before the loop runs.
 */
#include <array>

#include "content/menus/MenuKit.h"
#include "content/menus/MenuScenes.h"
#include "content/menus/MenuStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/menus/BackKey.h"
#include "game/menus/mainmenuscript.h"
#include "game/menus/setvolumemanager.h"

namespace content::menus {

// "More levels" of the pause menu: the themed levels, the level sequence, the bonus
// sandbox and the main menu, on the shooting range.
void buildMoreLevels(eng::Scene& scene) {
    constexpr std::array cast = {game::catalogue::Soldier, game::catalogue::Zombie};
    // The two stand either side of the buttons.
    buildStage(scene, game::catalogue::Range, cast, 3.4f, 0.0f, 4.0f);

    eng::GameObject& ui = canvas(scene, "More Levels", 5);
    ui.addComponent<game::setvolumemanager>();
    ui.addComponent<game::BackKey>();  // Escape or a phone's back button: home
    auto& menu = ui.addComponent<game::mainmenuscript>();
    text(scene, ui, "Title", "MORE LEVELS", {{0.5f, 1}, {0, -44}, {640, 90}}, 58, eng::TextAnchor::MiddleCenter,
         colors::kTitle);

    struct Entry {
        const char* name;
        const char* label;
        // A pointer to member, so a new button needs only a row here, provided its method takes no
        // arguments and returns nothing.
        void (game::mainmenuscript::*op)();
        eng::Vec2 at;
        eng::Color color;
    };
    const eng::Color level = eng::Color::rgb(150, 96, 200);
    const std::array<Entry, 7> entries = {{
        {"Levels", "ALL LEVELS", &game::mainmenuscript::startbutton, {0, 170}, colors::kPlay},
        {"Farm", "FARM", &game::mainmenuscript::farmlevel, {-150, 60}, level},
        {"Space", "SPACE", &game::mainmenuscript::spacelevel, {150, 60}, level},
        {"Desert", "DESERT", &game::mainmenuscript::desertlevel, {-150, -45}, level},
        {"House", "HOUSE", &game::mainmenuscript::housetlevel, {150, -45}, level},
        {"Sandbox", "BONUS SANDBOX", &game::mainmenuscript::sandbox, {0, -150}, colors::kInfo},
        {"MainMenu", "MAIN MENU", &game::mainmenuscript::backtomainmenu, {0, -255}, colors::kBack},
    }};
    for (const Entry& e : entries) {
        // An x of exactly 0 marks a row with one button, 400 wide. Paired buttons are 280 wide at
        // -150 and 150, so they span -290 to -10 and 10 to 290, leaving a gap of 20.
        const bool wide = e.at.x == 0;
        button(scene, ui, e.name, e.label, {{0.5f, 0.5f}, e.at, {wide ? 400.f : 280.f, 88}}, e.color, 30)
            .onClick.add(&menu, e.op);
    }
}

}  // namespace content::menus
