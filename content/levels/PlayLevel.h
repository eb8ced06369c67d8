#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "content/player/WalkerRig.h"
#include "content/scenes/WeaponRig.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class Scene;
class Text;
}  // namespace eng

namespace game {
class LevelFraming;
class levelchange;
class sliderunlock;
class somadasmagnitudes;
}  // namespace game

namespace content::levels {

using RoomBuilder = eng::GameObject& (*)(eng::Scene&);

// A play level of the sequence as it is being built: the room, the walker at the room's
// "Player spot" with the sandbox weapons, the "DAMAGE " display, the score keeper on the
// object tagged "Back" (switched off: only the challenge levels run its clock), and the
// level's canvas "Level HUD" with the title, the goal line, the previous and next
// buttons of the level changer and the slow-motion toggle.
struct PlayLevel {
    eng::GameObject* room = nullptr;
    player::WalkerRig walker;
    scenes::WeaponRig weapons;
    eng::GameObject* hud = nullptr;
    game::somadasmagnitudes* keeper = nullptr;
    game::levelchange* changer = nullptr;
    // The opening view: widened on a narrow screen; a level whose goal is to hit
    // something adds it to the framing's targets, so the view opens with it in sight.
    game::LevelFraming* framing = nullptr;
    eng::Vec3 ragdollSpot;
    eng::Quat ragdollTurn;
};

// `number` is the level's number in the order played (1 the first level of the
// sequence, 0 a bonus level outside it), shown in the title and reported to analytics.
PlayLevel buildPlayLevel(eng::Scene& scene, RoomBuilder room, int number, const std::string& title,
                         const std::string& goal);

// Game ragdolls (the thrower's looks by number) standing still until hit, side by side
// around `at`, each its own root so that nothing of the room goes with them, each
// brought back to its place when flung out of the play area and (with `respawn`)
// replaced when lost; a scene whose buttons clear the ragdolls away does without.
std::vector<eng::GameObject*> standRagdolls(eng::Scene& scene, eng::Vec3 at, eng::Quat turn,
                                            std::initializer_list<int> looks, float spacing = 1.3f,
                                            bool respawn = true);

// The damage target: a slider under the damage display that fills to `damage`, the
// clock, the win effect at `effectAt`, the win sound and the two captions.
game::sliderunlock& addDamageTarget(eng::Scene& scene, const PlayLevel& level, eng::Vec3 effectAt,
                                    float damage = 10000);

// A lost try's caption in the middle of the level's HUD ("TIME IS UP - TRY AGAIN"),
// hidden until the loss shows it.
eng::Text& lossCaption(eng::Scene& scene, const PlayLevel& level, const char* name, const std::string& text);

// Replaces `live` with a fresh copy of it as it is now, at its place, shortly after it is
// destroyed (swallowed by a pit, burst to pieces).
void respawnWhenLost(eng::Scene& scene, eng::GameObject& live);

// A kinematic "Player" body round the walker, so traps that wait for the player's touch
// notice the character mover (which itself touches nothing).
void addPlayerBody(eng::Scene& scene, const PlayLevel& level);

// Confetti raining over `at`, inactive: the win effect of a level.
eng::GameObject& winEffect(eng::Scene& scene, eng::Vec3 at);

}  // namespace content::levels
