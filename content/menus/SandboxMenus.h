#pragma once

#include "game/menus/SceneCatalogue.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::menus {

// What a sandbox scene gives its menus: the walker's camera, the launchers' object (hidden
// by the keyboard pause) and the weapons' canvas (the on-screen controls).
struct SandboxPlayer {
    eng::GameObject* camera = nullptr;
    eng::GameObject* weapons = nullptr;
    eng::GameObject* controls = nullptr;
};

// The menus of a character's sandbox scene, over the game:
//   - a crosshair and a blur on the walker's camera, both off,
//   - "Menus", a canvas at the top left with a pause button "II" (the touch pause,
//     `alienmenuinsidescene`, whose RESUME, MAIN MENU, RESTART and RATE US buttons sit
//     hidden in the middle) and a MENU button that opens the character's in-scene menu
//     (`manmenuinsidescene` and its kin; for the alien, a canvas panel of its six scenes
//     driven by `menuinside_UI_alien`),
//   - the keyboard pause `Pause` on Escape or P,
//   - `setvolumemanager`, so the scene plays at the stored volume,
//   - the banner strip hidden (`bannerscriptnoshow`) and one timed interstitial after
//     two minutes of play (`ads_for_minutes`, on "Adverts").
void addSandboxMenus(eng::Scene& scene, const SandboxPlayer& player, game::catalogue::Character character);

// The pause menus of a level of the sequence: the same touch pause (its "II" button
// beside the level's slow-motion toggle), keyboard pause and stored volume, so a player
// can always leave a level for the main menu.
void addLevelMenus(eng::Scene& scene, const SandboxPlayer& player);

}  // namespace content::menus
