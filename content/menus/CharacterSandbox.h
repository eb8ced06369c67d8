#pragma once

#include "game/menus/SceneCatalogue.h"

namespace eng {
class Scene;
}

namespace content::menus {

// One character sandbox scene: who stands in which room, and what the scene's name adds.
struct CharacterSandbox {
    game::catalogue::Character character = game::catalogue::Man;
    game::catalogue::Room room = game::catalogue::Kitchen;
    int count = 1;        // characters standing side by side
    bool giant = false;   // "giant" scenes: the character stands three times as tall
    bool crates = false;  // a stack of crates beside the character
};

// The sandbox in its room: the walker with its camera and sticks, the character as a game
// ragdoll (scored, sounding, flashing; head loss on the humanoids) standing until the first
// hit, the five weapons with their buttons, "DAMAGE " on "hurtmagsoma", the score keeper on
// "Back" (holding the sum, not timing), and the menus (SandboxMenus.h). The space room
// floats at low gravity.
void buildCharacterSandbox(eng::Scene& scene, const CharacterSandbox& sandbox);

// What each room of the character table holds by default; the giant park is giant.
CharacterSandbox sandboxOf(game::catalogue::Character character, game::catalogue::Room room);

}  // namespace content::menus
