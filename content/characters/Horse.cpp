/*
 * Builds a horse ragdoll in two passes: horsePlan() lists the bones with their colliders, mass
 * shares and joint limits, and buildHorse() turns that list into bodies and hangs the visible
 * meshes on them. The passes are tied together by index: 0 hips, 1 torso, 2 neck, 3 head, then an
 * upper and a lower segment for each leg from 4 on. A bone added or moved in the plan therefore
 * needs the same change in the builder. One VisualKit gathers the pieces of a body and is flushed
 * onto it before the next body's pieces are added.
 */
#include "content/characters/Horse.h"

#include "content/characters/Visuals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"

namespace content {

using eng::Color;
using eng::Quat;
namespace meshes = eng::meshes;

namespace {
constexpr float kBackHeight = 1.3f;  // height of the hips body; the legs hang 1.1 m to the ground
// The legs are attached 0.2 m below the hips, and 1.3 - 0.2 - 0.5 - 0.6 = 0 puts the hooves on the
// ground. Change one of these lengths and kBackHeight has to follow.
constexpr float kUpperLeg = 0.5f, kLowerLeg = 0.6f;
// The row order matters: horsePlan() takes the first two rows as front legs and the even rows as
// left ones.
const char* const kLegNames[4][2] = {{"FrontUpperLeg_L", "FrontLowerLeg_L"},
                                     {"FrontUpperLeg_R", "FrontLowerLeg_R"},
                                     {"HindUpperLeg_L", "HindLowerLeg_L"},
                                     {"HindUpperLeg_R", "HindLowerLeg_R"}};
}  // namespace

BodyPlan horsePlan(const HorseLook& look) {
    BodyPlan p;
    p.totalMass = look.totalMass;
    p.tag = look.tag;
    p.angularDrag = 0.8f;

    BonePlan hips;
    hips.name = "Hips";
    hips.position = {0, kBackHeight, -0.45f};
    hips.shape = BoneShape::Box;
    hips.size = {0.5f, 0.55f, 0.75f};
    hips.center = {0, 0.05f, 0};
    // Over the whole horse the shares add up to 97: 30 + 30 + 6 + 5 and four legs of 6.5.
    hips.massShare = 30;
    p.bones.push_back(hips);

    BonePlan torso;
    torso.name = "Torso";
    torso.parent = 0;
    // Positions are offsets from the parent's joint, so this one lies at z -0.45 + 0.7 = 0.25 from
    // the root, level with the hips.
    torso.position = {0, 0, 0.7f};
    torso.shape = BoneShape::Box;
    torso.size = {0.52f, 0.6f, 0.7f};
    torso.center = {0, 0.05f, 0.05f};
    torso.massShare = 30;
    torso.lowTwist = -12;
    torso.highTwist = 12;
    torso.swing1 = 10;
    torso.swing2 = 8;
    p.bones.push_back(torso);

    BonePlan neck;
    neck.name = "Neck";
    neck.parent = 1;
    neck.position = {0, 0.2f, 0.38f};
    neck.shape = BoneShape::Box;
    neck.size = {0.24f, 0.6f, 0.32f};
    neck.center = {0, 0.25f, 0.14f};
    neck.massShare = 6;
    neck.lowTwist = -30;
    neck.highTwist = 25;
    neck.swing1 = 20;
    neck.swing2 = 15;
    p.bones.push_back(neck);

    BonePlan head;
    head.name = "Head";
    head.parent = 2;
    head.position = {0, 0.55f, 0.26f};
    head.shape = BoneShape::Box;
    head.size = {0.22f, 0.24f, 0.58f};
    head.center = {0, -0.05f, 0.2f};
    head.massShare = 5;
    head.lowTwist = -30;
    head.highTwist = 30;
    head.swing1 = 20;
    head.swing2 = 15;
    p.bones.push_back(head);

    for (int leg = 0; leg < 4; ++leg) {
        const bool front = leg < 2;
        const float sx = (leg % 2 == 0) ? -1.f : 1.f;
        BonePlan upper;
        upper.name = kLegNames[leg][0];
        // Front legs hang from the torso and hind legs from the hips, so the two pairs move apart
        // when the back bends.
        upper.parent = front ? 1 : 0;
        upper.position = {sx * 0.17f, -0.2f, front ? 0.2f : -0.15f};
        upper.shape = BoneShape::Capsule;
        upper.size = {0.075f, kUpperLeg, 0};
        // The joint is at the top of the segment, so the capsule is moved down by half its length
        // to hang from it.
        upper.center = {0, -kUpperLeg / 2, 0};
        upper.massShare = 4;
        upper.lowTwist = front ? -40 : -30;
        // The hind range is the front range mirrored: -40 to 30 in front, -30 to 40 behind.
        upper.highTwist = front ? 30 : 40;
        upper.swing1 = 12;
        upper.swing2 = 8;
        p.bones.push_back(upper);

        BonePlan lower;
        lower.name = kLegNames[leg][1];
        // The upper segment was pushed just above, so it is the last entry: 4 for the first leg, 6
        // for the second.
        lower.parent = static_cast<int>(p.bones.size()) - 1;
        lower.position = {0, -kUpperLeg, 0};
        lower.shape = BoneShape::Capsule;
        lower.size = {0.055f, kLowerLeg, 0};
        lower.center = {0, -kLowerLeg / 2, 0};
        lower.massShare = 2.5f;
        // Front knees fold backward, hocks forward.
        lower.lowTwist = front ? 0 : -100;
        lower.highTwist = front ? 100 : 0;
        lower.swing1 = 5;
        lower.swing2 = 5;
        p.bones.push_back(lower);
    }
    return p;
}

HorseParts buildHorse(eng::Scene& scene, const HorseLook& look, eng::GameObject* parent) {
    BodyPlan plan = horsePlan(look);
    eng::GameObject& root = scene.createObject("Horse", parent);
    std::vector<eng::GameObject*> b = buildBodies(scene, plan, root);
    const Color coat = look.coat;
    const Color dark = Color(coat.r * 0.8f, coat.g * 0.8f, coat.b * 0.8f);

    VisualKit k;
    // Hindquarters: a rounded rump and the tail.
    k.add(Surface::Fur, *meshes::capsule(0.3f, 0.9f, 2, 20), {0, 0.05f, 0.05f}, coat, Quat::identity(),
          {0.9f, 1.0f, 1});
    k.add(Surface::Fur, *meshes::sphere(0.29f, 16), {0, 0.1f, -0.25f}, coat, Quat::identity(), {1.0f, 1.0f, 0.9f});
    k.add(Surface::Fur, *meshes::capsule(0.06f, 0.6f, 1, 10), {0, -0.1f, -0.58f}, look.mane, Quat::euler(-25, 0, 0));
    k.add(Surface::Fur, *meshes::sphere(0.09f, 10), {0, -0.38f, -0.66f}, look.mane, Quat::identity(), {1, 2.2f, 1});
    // Has to come before the torso's pieces are added, or they would end up on the hips.
    k.flush(scene, *b[0]);

    // Barrel and chest, with a saddle blanket.
    k.add(Surface::Fur, *meshes::capsule(0.3f, 0.9f, 2, 20), {0, 0.05f, 0.0f}, coat, Quat::identity(),
          {0.88f, 1.0f, 1});
    k.add(Surface::Fur, *meshes::sphere(0.28f, 16), {0, 0.05f, 0.3f}, coat, Quat::identity(), {0.9f, 1.05f, 0.8f});
    k.add(Surface::Cloth, *meshes::box({0.56f, 0.35f, 0.5f}), {0, 0.22f, -0.25f}, look.blanket);
    k.add(Surface::Gloss, *meshes::box({0.3f, 0.08f, 0.4f}), {0, 0.38f, -0.25f}, Color::rgb(90, 50, 25));
    k.flush(scene, *b[1]);

    // Neck rising forward, with the mane along its top.
    k.add(Surface::Fur, *meshes::capsule(0.15f, 0.75f, 1, 16), {0, 0.25f, 0.14f}, coat, Quat::euler(35, 0, 0),
          {0.85f, 1, 1.1f});
    k.add(Surface::Fur, *meshes::box({0.07f, 0.7f, 0.1f}), {0, 0.32f, 0.02f}, look.mane, Quat::euler(35, 0, 0));
    k.flush(scene, *b[2]);

    // Head: skull and a long muzzle sloping down, ears, eyes, nostrils, blaze, bridle.
    k.add(Surface::Fur, *meshes::sphere(0.14f, 16), {0, 0.02f, 0}, coat, Quat::identity(), {0.85f, 1.0f, 1.0f});
    k.add(Surface::Fur, *meshes::capsule(0.1f, 0.55f, 2, 14), {0, -0.08f, 0.22f}, coat, Quat::euler(25, 0, 0),
          {1.0f, 1.05f, 1});
    k.add(Surface::Fur, *meshes::sphere(0.1f, 12), {0, -0.17f, 0.43f}, dark, Quat::identity(), {1.0f, 0.85f, 0.9f});
    k.add(Surface::Cloth, *meshes::box({0.06f, 0.02f, 0.4f}), {0, 0.035f, 0.22f}, look.blaze, Quat::euler(25, 0, 0));
    for (float sx : {-1.f, 1.f}) {
        k.add(Surface::Fur, *meshes::cone(0.04f, 0.13f, 8), {sx * 0.07f, 0.16f, -0.03f}, coat,
              Quat::euler(-10, 0, sx * -12));
        k.add(Surface::Gloss, *meshes::sphere(0.025f, 8), {sx * 0.11f, 0.03f, 0.08f}, Color::rgb(20, 15, 10));
        k.add(Surface::Gloss, *meshes::sphere(0.018f, 8), {sx * 0.04f, -0.17f, 0.52f}, Color::rgb(20, 15, 12));
        k.add(Surface::Gloss, *meshes::box({0.012f, 0.03f, 0.3f}), {sx * 0.105f, -0.09f, 0.25f}, Color::rgb(60, 35, 20),
              Quat::euler(25, 0, 0));
    }
    k.add(Surface::Fur, *meshes::box({0.06f, 0.08f, 0.12f}), {0, 0.13f, 0.08f}, look.mane);
    k.flush(scene, *b[3]);

    for (int leg = 0; leg < 4; ++leg) {
        // Follows the push order of the plan: leg 2, the hind left, is b[8] and b[9].
        eng::GameObject* upper = b[4 + leg * 2];
        eng::GameObject* lower = b[5 + leg * 2];
        // The mesh is 0.12 m longer than the collider and centred like it, so it runs 6 cm past
        // both joints and hides the gap when the leg bends.
        k.add(Surface::Fur, *meshes::capsule(0.085f, kUpperLeg + 0.12f, 1, 12), {0, -kUpperLeg / 2, 0}, coat);
        k.flush(scene, *upper);
        k.add(Surface::Fur, *meshes::capsule(0.055f, kLowerLeg - 0.05f, 1, 10), {0, -kLowerLeg / 2 + 0.04f, 0}, coat);
        k.add(Surface::Fur, *meshes::cylinder(0.065f, 0.08f, 12), {0, -kLowerLeg + 0.12f, 0}, look.blaze);
        // The hoof is 0.08 high and centred 0.04 above the end of the leg, so its underside is
        // level with the ground.
        k.add(Surface::Gloss, *meshes::cylinder(0.07f, 0.08f, 12), {0, -kLowerLeg + 0.04f, 0.01f}, look.hooves);
        k.flush(scene, *lower);
    }

    HorseParts parts;
    parts.root = &root;
    parts.hips = b[0];
    parts.torso = b[1];
    parts.neck = b[2];
    parts.head = b[3];
    // Holds the eight leg segments, while limbs below holds the twelve bodies with the trunk and
    // head first.
    parts.legs.assign(b.begin() + 4, b.end());
    parts.limbs = b;
    return parts;
}

}  // namespace content
