/*
 * Sets one character in the kitchen, then lays a canvas over it with a title, a text panel and a
 * BACK button, whose click calls the mainmenuscript held by that same canvas object.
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

// How to play: a panel of short lines over the kitchen, and the way back.
void buildInstructions(eng::Scene& scene) {
    constexpr std::array cast = {game::catalogue::Man};
    buildStage(scene, game::catalogue::Kitchen, cast, 3.5f);

    eng::GameObject& ui = canvas(scene, "Instructions", 5);
    ui.addComponent<game::setvolumemanager>();
    ui.addComponent<game::BackKey>();  // Escape or a phone's back button: home
    auto& menu = ui.addComponent<game::mainmenuscript>();
    text(scene, ui, "Title", "HOW TO PLAY", {{0.5f, 1}, {0, -50}, {640, 80}}, 56, eng::TextAnchor::MiddleCenter,
         colors::kTitle);
    // Centred and 430 tall, the panel reaches 215 units above and below the middle. The 570 by 400
    // text box inside leaves 25 at the sides and 15 at top and bottom, so longer text needs both
    // sizes raised.
    eng::GameObject& p =
        panel(scene, ui, "Panel", {{0.5f, 0.5f}, {0, 0}, {620, 430}}, eng::Color{0.05f, 0.06f, 0.09f, 0.82f});
    text(scene, p, "Steps",
         "Tap a ragdoll to hit it with your weapon.\n\n"
         "Choose the weapon on the right: missile, grenade, stone, explosion or ragdoll.\n\n"
         "Walk with the left stick or W A S D. Look around with the right stick, or move the mouse with its right "
         "button held.\n\n"
         "Every hit adds to the DAMAGE score. Hit hard and heads come off!\n\n"
         "II or Escape pauses. MENU takes you to another room.",
         {{0.5f, 0.5f}, {0, 0}, {570, 400}}, 24, eng::TextAnchor::MiddleLeft);
    // Spans 230 to 310 units below the middle, 15 clear of the panel's edge at 215; a taller panel
    // has to push it down.
    button(scene, ui, "Back", "BACK", {{0.5f, 0.5f}, {0, -270}, {240, 80}}, colors::kBack, 30)
        .onClick.add(&menu, &game::mainmenuscript::backtomainmenu);
}

}  // namespace content::menus
