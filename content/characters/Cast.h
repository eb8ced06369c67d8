#pragma once

#include "content/characters/Horse.h"
#include "content/characters/Humanoid.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// The cast of the game: who is who, by the numbers and names the scenes use.
namespace content::cast {

// The ragdoll thrower's fourteen: 0 man in a suit, 1 soldier, 2 zombie (always
// available), then the reward ragdolls 3 police officer, 4 alien, 5 woman, 6 gorilla,
// 7 knight, 8 skeleton, 9 clown, 10 ninja, 11 astronaut, 12 robot, 13 chef.
inline constexpr int kThrowerRagdolls = 14;
// The roster's eleven reward slots: slot n is thrower ragdoll n + 3.
inline constexpr int kRosterRagdolls = 11;

// Out-of-range numbers give the man in a suit.
HumanoidLook throwerLook(int index);
HumanoidLook rosterLook(int slot);

enum class MenuCharacter { Man, Woman, Soldier, Zombie, Alien, Gorilla, Horse, Knight, Count };
const char* menuCharacterName(MenuCharacter c);
HumanoidLook menuLook(MenuCharacter c);  // the horse has no humanoid look: gives the man's

// The creatures thrown from the camera, in the thrower's order of fields.
enum class Creature {
    Alien,
    Monster,
    Skeleton,
    Zombie,
    Hobgoblin,
    BigTroll,
    EarthTroll,
    Crawler,
    Devil,
    GreenElf,
    Count
};
const char* creatureName(Creature c);
HumanoidLook creatureLook(Creature c);

// A humanoid ragdoll of the look, feet at the root's origin (a plain body: the game's
// components are added on top by content/ragdolls).
HumanoidParts buildCharacter(eng::Scene& scene, const HumanoidLook& look, eng::GameObject* parent = nullptr);
// The thrower's ragdoll `index` and the roster's ragdoll `slot` as game ragdolls (scored,
// sounding, flashing limbs with the head-loss rig, see content/ragdolls/GameRagdoll.h),
// feet at the root's origin, ready to be kept as templates. Returns the root.
eng::GameObject& buildThrowerRagdoll(eng::Scene& scene, int index, eng::GameObject* parent = nullptr);
eng::GameObject& buildRosterRagdoll(eng::Scene& scene, int slot, eng::GameObject* parent = nullptr);

// A menu character: a humanoid, or the four-legged horse. Returns the root.
eng::GameObject& buildMenuCharacter(eng::Scene& scene, MenuCharacter c, eng::GameObject* parent = nullptr);
// A creature: its trunk (pelvis, spine, chest) tagged "hitmebutton" so that a throw
// pushes it and the limbs follow through the joints; the limbs keep "Enemy". It weighs
// creatureMass(c): the thrower's one-step push of 70,000 to 97,397 N on each of the three
// trunk parts then sends it off at 8 to 14 m/s, landing some ten metres ahead, in view.
float creatureMass(Creature c);
HumanoidParts buildCreature(eng::Scene& scene, Creature c, eng::GameObject* parent = nullptr);

}  // namespace content::cast
