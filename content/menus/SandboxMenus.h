#pragma once

#include "content/menus/MenuKit.h"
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

// Where a played scene's "II" button sits, from the top-left corner: in a level of the
// sequence beside its slow-motion toggle; in a wave under the weapons' RESTART; in a
// shooting range under the kill count. The last two keep it in the corner, off the field
// the enemies cross.
inline constexpr Place kPauseBesideSlowMotion{{0, 1}, {178, -282}, {150, 52}};
inline constexpr Place kPauseUnderRestart{{0, 1}, {18, -180}, {150, 52}};
inline constexpr Place kPauseUnderScore{{0, 1}, {24, -112}, {150, 52}};

// The pause menus of a level of the sequence: the same touch pause (its "II" button at
// `pauseAt`), keyboard pause and stored volume, so a player can always leave a level for
// the main menu.
void addLevelMenus(eng::Scene& scene, const SandboxPlayer& player, const Place& pauseAt = kPauseBesideSlowMotion);

}  // namespace content::menus
