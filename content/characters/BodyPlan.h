#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content {

enum class BoneShape { Capsule, Box, Sphere };

// One body of a ragdoll: where it sits under its parent bone, its collider and its
// joint to the parent. Bones keep the identity rotation at rest, so the axes below are
// the character's own: x to its right, y up, z forward.
struct BonePlan {
    std::string name;
    int parent = -1;     // index into BodyPlan::bones; -1 for the root body
    eng::Vec3 position;  // joint point, in the parent bone's space (the root: in the character's)
    BoneShape shape = BoneShape::Capsule;
    // Capsule: x radius, y full length along `axis`. Box: full size. Sphere: x radius.
    eng::Vec3 size{0.05f, 0.3f, 0};
    int axis = 1;
    eng::Vec3 center;     // collider centre in the bone's space
    float massShare = 1;  // relative; the plan's total mass is split by these
    // Joint: twist about `twistAxis` within [lowTwist, highTwist], swing within the two
    // swing limits about the axes across it. Degrees.
    eng::Vec3 twistAxis{1, 0, 0};
    eng::Vec3 swingAxis{0, 0, 1};
    float lowTwist = -20, highTwist = 20, swing1 = 20, swing2 = 20;
    std::string tag;  // overrides the plan's tag ("" = the plan's)
};

struct BodyPlan {
    std::vector<BonePlan> bones;
    float totalMass = 70;
    std::string tag = "Enemy";
    float drag = 0.05f;
    float angularDrag = 0.5f;
    bool kinematic = false;  // walking enemies: the animation moves the bodies until death

    int index(std::string_view name) const;
};

// Builds the bodies of `plan` as objects below `root` (bone i below bone parent(i)),
// each with a rigid body, its collider and a character joint to its parent's body.
// Returns the bone objects in plan order.
std::vector<eng::GameObject*> buildBodies(eng::Scene& scene, const BodyPlan& plan, eng::GameObject& root);

}  // namespace content
