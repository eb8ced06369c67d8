#pragma once

#include <string>
#include <vector>

#include "content/characters/BodyPlan.h"
#include "content/characters/Visuals.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content {

enum class HairStyle { None, Short, Long, Bun, Mohawk, Afro, Spiky };
enum class Headwear { None, ArmyHelmet, PoliceCap, KnightHelm, ChefHat, SpaceHelmet, Horns, Mask, Crown, Cap };
// Body kinds with their own visuals; proportions come from the fields below.
enum class BodyStyle { Human, Gorilla, Skeleton, Alien, Blocky, Robot };

// What a humanoid looks like and weighs. Colours and clothes, proportions and mass;
// buildHumanoid turns it into a ragdoll. Defaults make a plain man in shirt and jeans.
struct HumanoidLook {
    std::string name = "Man";
    BodyStyle style = BodyStyle::Human;

    eng::Color skin = eng::Color::rgb(224, 172, 138);
    eng::Color hairColor = eng::Color::rgb(60, 40, 25);
    eng::Color eyeColor = eng::Color::rgb(60, 90, 140);
    eng::Color lips = eng::Color::rgb(170, 90, 85);
    eng::Color shirt = eng::Color::rgb(235, 235, 235);
    eng::Color jacket = eng::Color::rgb(40, 45, 60);
    eng::Color tie = eng::Color::rgb(160, 25, 35);
    eng::Color trousers = eng::Color::rgb(50, 70, 110);
    eng::Color shoes = eng::Color::rgb(35, 25, 20);
    eng::Color belt = eng::Color::rgb(40, 30, 20);
    eng::Color gloves = eng::Color::rgb(30, 30, 30);
    eng::Color accent = eng::Color::rgb(230, 190, 60);  // badges, buttons, plumes, trims
    eng::Color headwearColor = eng::Color::rgb(60, 80, 50);

    HairStyle hair = HairStyle::Short;
    Headwear headwear = Headwear::None;
    bool hasJacket = false;
    bool hasTie = false;
    bool longSleeves = true;
    bool skirt = false;  // a flared skirt from the hips; legs bare below it
    bool hasGloves = false;
    bool beard = false;
    bool badge = false;  // a star on the chest (police)
    bool backpack = false;
    bool cape = false;     // in `accent`
    bool tabard = false;   // a cloth panel with a cross over armour, in `accent`
    bool torn = false;     // ragged clothes and wounds (zombies)
    bool bigEyes = false;  // large dark almond eyes (aliens)
    bool redNose = false;

    Surface clothSurface = Surface::Cloth;  // Metal for armour, Fur for animals, Stone for statues
    Surface skinSurface = Surface::Skin;

    float height = 1.8f;  // metres; every length scales with it
    float bulk = 1;       // width and girth of the torso and limbs
    float armLength = 1;
    float legLength = 1;
    float headSize = 1;
    float totalMass = 70;  // kg, split like a human body

    std::string tag = "Enemy";  // tag of every body
    bool kinematic = false;     // bodies follow the animation until switched to physics
};

// Names of the bone objects, the same on every humanoid so clips and look-ups by path
// work on all of them ("Pelvis/Spine/Chest/Head").
namespace bones {
inline constexpr const char* kPelvis = "Pelvis";
inline constexpr const char* kSpine = "Spine";
inline constexpr const char* kChest = "Chest";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kNeck = "Neck";
inline constexpr const char* kUpperArmL = "UpperArm_L";
inline constexpr const char* kLowerArmL = "LowerArm_L";
inline constexpr const char* kUpperArmR = "UpperArm_R";
inline constexpr const char* kLowerArmR = "LowerArm_R";
inline constexpr const char* kUpperLegL = "UpperLeg_L";
inline constexpr const char* kLowerLegL = "LowerLeg_L";
inline constexpr const char* kUpperLegR = "UpperLeg_R";
inline constexpr const char* kLowerLegR = "LowerLeg_R";
}  // namespace bones

// Every part of a built humanoid. The root stands with its feet at its own origin,
// facing +z; the pelvis is the root body and every other body hangs below it.
struct HumanoidParts {
    eng::GameObject* root = nullptr;
    eng::GameObject* pelvis = nullptr;
    eng::GameObject* spine = nullptr;
    eng::GameObject* chest = nullptr;
    eng::GameObject* head = nullptr;
    eng::GameObject* neck = nullptr;  // a point at the top of the chest, where the head joins (no body)
    eng::GameObject* upperArmL = nullptr;
    eng::GameObject* lowerArmL = nullptr;
    eng::GameObject* upperArmR = nullptr;
    eng::GameObject* lowerArmR = nullptr;
    eng::GameObject* upperLegL = nullptr;
    eng::GameObject* lowerLegL = nullptr;
    eng::GameObject* upperLegR = nullptr;
    eng::GameObject* lowerLegR = nullptr;
    std::vector<eng::GameObject*> limbs;  // every body, pelvis first, in build order
};

// The body plan of a humanoid of this look: twelve bodies, masses split like a human
// body's, gentle joint limits that keep the solver calm.
BodyPlan humanoidPlan(const HumanoidLook& look);

// Builds a ragdoll of the look in `scene` (a template store or the live scene), under
// `parent` if given. Visuals are child objects with renderers and no colliders.
HumanoidParts buildHumanoid(eng::Scene& scene, const HumanoidLook& look, eng::GameObject* parent = nullptr);

// Reads the parts back from a built (or copied) humanoid by its bone names.
HumanoidParts findHumanoidParts(eng::GameObject& root);

}  // namespace content
