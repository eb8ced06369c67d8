/*
 * Lays touch buttons over a scene that is played with the keyboard. One routine takes a set of
 * move keys and a set of action keys, places them on a canvas of its own and adds the ways back to
 * the main menu; the other feeds it the fixed key set of the creature. Each move or action button
 * carries a TouchKey component that is told which keyboard key it stands for.
 */
#include "content/menus/TouchKeys.h"

#include <array>

#include "content/menus/MenuKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/menus/BackKey.h"
#include "game/menus/TouchKey.h"
#include "game/menus/mainmenuscript.h"

namespace content::menus {

namespace {

// Above the scene's hint line along the bottom edge.
constexpr float kBottom = 80;

void touchKey(eng::Scene& scene, eng::GameObject& ui, const OnScreenKey& onScreen, const Place& place, eng::Color color,
              int fontSize) {
    eng::Button& b = button(scene, ui, onScreen.label, onScreen.label, place, color, fontSize);
    b.gameObject().addComponent<game::TouchKey>().key = onScreen.key;
}

}  // namespace

void addTouchKeys(eng::Scene& scene, std::span<const OnScreenKey> moves, std::span<const OnScreenKey> actions) {
    eng::GameObject& ui = canvas(scene, "Touch Keys", 6);
    // The move pad: left and right side by side, the middle one above them.
    const std::array<Place, 3> pad = {{
        {{0, 0}, {30, kBottom}, {120, 100}},
        {{0, 0}, {95, kBottom + 110}, {120, 100}},
        {{0, 0}, {160, kBottom}, {120, 100}},
    }};
    // Stops at the shorter of the two lists: a fourth move would get no button, and two moves fill
    // just the left and the middle place.
    for (size_t i = 0; i < moves.size() && i < pad.size(); ++i)
        touchKey(scene, ui, moves[i], pad[i], colors::kInfo, 26);
    // The actions: two columns from the bottom right corner, the first key at the top.
    const size_t rows = (actions.size() + 1) / 2;
    for (size_t i = 0; i < actions.size(); ++i) {
        const float x = i % 2 == 0 ? -190.f : -30.f;
        // Ten actions make 5 rows, so key 0 lands at 80 + 4 * 74 = 376 and key 9 at 80. i / 2
        // never exceeds rows - 1, so the unsigned subtraction cannot wrap.
        const float y = kBottom + static_cast<float>(rows - 1 - i / 2) * 74;
        touchKey(scene, ui, actions[i], {{1, 0}, {x, y}, {150, 64}}, colors::kPlay, 22);
    }

    auto& home = ui.addComponent<game::mainmenuscript>();
    button(scene, ui, "Home", "HOME", {{0, 1}, {24, -24}, {170, 74}}, colors::kBack, 28)
        .onClick.add(&home, &game::mainmenuscript::backtomainmenu);
    ui.addComponent<game::BackKey>();
}

void addCreatureTouchKeys(eng::Scene& scene) {
    using eng::Key;
    const std::array<OnScreenKey, 3> moves = {{
        {Key::LeftArrow, "LEFT"},
        {Key::UpArrow, "WALK"},
        {Key::RightArrow, "RIGHT"},
    }};
    // The order sets the place: Q and W share the top row, A and Z the bottom one.
    const std::array<OnScreenKey, 10> actions = {{
        {Key::Q, "ATTACK 1"},
        {Key::W, "ATTACK 2"},
        {Key::E, "ATTACK 3"},
        {Key::D, "IDLE"},
        {Key::S, "HURT"},
        {Key::V, "HURT AWAY"},
        {Key::X, "FALL"},
        {Key::C, "FALL AWAY"},
        {Key::A, "DROP"},
        {Key::Z, "SIT UP"},
    }};
    addTouchKeys(scene, moves, actions);
}

}  // namespace content::menus
