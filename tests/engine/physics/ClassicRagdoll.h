#pragma once

// The classic benchmark ragdoll: 11 capsules (pelvis, spine, head, upper and lower arms
// and legs) linked by 10 character joints, standing 1.7 units tall with its feet at the
// origin and its arms stretched sideways. Used by the physics tests and the benchmark;
// the game's own characters are built elsewhere.

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"

namespace ragdoll {

struct Limb {
    const char* name;
    int parent;          // index of the parent limb, -1 for the pelvis
    eng::Vec3 position;  // of the capsule's centre, ragdoll space
    float rollDeg;       // about z: arms lie along x
    float radius;
    float height;  // full length, caps included
};

struct JointShape {
    int limb;          // the joint sits on this limb, connected to its parent limb
    eng::Vec3 anchor;  // ragdoll space
    eng::Vec3 axis;    // twist axis, ragdoll space
    float lowTwist, highTwist, swing1, swing2;
};

inline constexpr int kLimbs = 11;
inline constexpr int kJoints = 10;

inline const std::array<Limb, kLimbs>& limbs() {
    static const std::array<Limb, kLimbs> table{{
        {"pelvis", -1, {0, 1.0f, 0}, 0, 0.15f, 0.50f},
        {"spine", 0, {0, 1.2f, 0}, 0, 0.15f, 0.58f},
        {"head", 1, {0, 1.6f, 0}, 0, 0.10f, 0.25f},
        {"leftUpperLeg", 0, {-0.18f, 0.65f, 0}, 0, 0.07f, 0.59f},
        {"leftLowerLeg", 3, {-0.18f, 0.2f, 0}, 0, 0.05f, 0.47f},
        {"rightUpperLeg", 0, {0.18f, 0.65f, 0}, 0, 0.07f, 0.59f},
        {"rightLowerLeg", 5, {0.18f, 0.2f, 0}, 0, 0.05f, 0.47f},
        {"leftUpperArm", 1, {-0.35f, 1.45f, 0}, 90, 0.05f, 0.43f},
        {"leftLowerArm", 7, {-0.7f, 1.45f, 0}, 90, 0.04f, 0.33f},
        {"rightUpperArm", 1, {0.35f, 1.45f, 0}, -90, 0.05f, 0.43f},
        {"rightLowerArm", 9, {0.7f, 1.45f, 0}, -90, 0.04f, 0.33f},
    }};
    return table;
}

inline const std::array<JointShape, kJoints>& joints() {
    static const std::array<JointShape, kJoints> table{{
        {1, {0, 1.15f, 0}, {0, 1, 0}, -30, 30, 20, 10},
        {2, {0, 1.45f, 0}, {0, 1, 0}, -45, 45, 40, 40},
        {3, {-0.18f, 0.9f, 0}, {0, -1, 0}, -20, 20, 60, 30},
        {4, {-0.18f, 0.425f, 0}, {0, -1, 0}, -5, 5, 5, 80},
        {5, {0.18f, 0.9f, 0}, {0, -1, 0}, -20, 20, 60, 30},
        {6, {0.18f, 0.425f, 0}, {0, -1, 0}, -5, 5, 5, 80},
        {7, {-0.2f, 1.45f, 0}, {-1, 0, 0}, -30, 30, 80, 80},
        {8, {-0.525f, 1.45f, 0}, {-1, 0, 0}, -5, 5, 5, 80},
        {9, {0.2f, 1.45f, 0}, {1, 0, 0}, -30, 30, 80, 80},
        {10, {0.525f, 1.45f, 0}, {1, 0, 0}, -5, 5, 5, 80},
    }};
    return table;
}

inline eng::Quat limbRotation(const Limb& l) { return eng::Quat::angleAxis(l.rollDeg, {0, 0, 1}); }

struct Built {
    eng::GameObject* root = nullptr;
    std::array<eng::GameObject*, kLimbs> limbs{};
    std::array<eng::Rigidbody*, kLimbs> bodies{};
    std::array<eng::CharacterJoint*, kJoints> joints{};
};

// Builds one ragdoll under a root object at `origin` turned by `rotation`, limbs nested as in a skeleton
// (spine under pelvis, head under spine, and so on), one body and capsule per limb, the
// joint on each child limb connected to its parent limb.
inline Built build(eng::Scene& scene, eng::Vec3 origin, eng::Quat rotation = {}, const std::string& name = "Ragdoll",
                   bool kinematic = false) {
    Built out;
    out.root = &scene.createObject(name);
    out.root->transform().setPosition(origin);
    out.root->transform().setRotation(rotation);
    for (int i = 0; i < kLimbs; ++i) {
        const Limb& l = limbs()[static_cast<size_t>(i)];
        eng::GameObject* parent = l.parent < 0 ? out.root : out.limbs[static_cast<size_t>(l.parent)];
        eng::GameObject& o = scene.createObject(l.name, parent);
        o.transform().setPosition(origin + rotation * l.position);
        o.transform().setRotation(rotation * limbRotation(l));
        auto& body = o.addComponent<eng::Rigidbody>();
        body.isKinematic = kinematic;
        auto& capsule = o.addComponent<eng::CapsuleCollider>();
        capsule.radius = l.radius;
        capsule.height = l.height;
        capsule.direction = 1;
        out.limbs[static_cast<size_t>(i)] = &o;
        out.bodies[static_cast<size_t>(i)] = &body;
    }
    for (int j = 0; j < kJoints; ++j) {
        const JointShape& s = joints()[static_cast<size_t>(j)];
        eng::GameObject& o = *out.limbs[static_cast<size_t>(s.limb)];
        auto& joint = o.addComponent<eng::CharacterJoint>();
        const Limb& l = limbs()[static_cast<size_t>(s.limb)];
        eng::Quat inv = limbRotation(l).inverse();
        joint.anchor = inv * (s.anchor - l.position);
        joint.axis = inv * s.axis;
        joint.swingAxis = inv * eng::Vec3{0, 0, 1};
        joint.lowTwistLimit = s.lowTwist;
        joint.highTwistLimit = s.highTwist;
        joint.swing1Limit = s.swing1;
        joint.swing2Limit = s.swing2;
        joint.connectedBody = out.bodies[static_cast<size_t>(limbs()[static_cast<size_t>(s.limb)].parent)];
        out.joints[static_cast<size_t>(j)] = &joint;
    }
    return out;
}

}  // namespace ragdoll
