/*
 * Builds a standing human-shaped ragdoll from a look: height, bulk, proportions, style and
 * clothes. The look is first reduced to a few scale factors, which both humanoidPlan() (colliders,
 * joints, masses) and Dresser (meshes) work from, so that the body and its picture grow together.
 * buildHumanoid() makes the bodies from the plan, adds a neck marker, dresses the bodies one by
 * one through a shared kit and collects the parts. findHumanoidParts() looks the parts up by path,
 * so it depends on the bone names and the hierarchy, while the dressing depends on the order of
 * the bones in the plan.
 */
#include "content/characters/Humanoid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"

namespace content {

using eng::Color;
using eng::Quat;
using eng::Vec3;
namespace meshes = eng::meshes;

namespace {

// Shares of a 98-part human: trunk 48, head 8, arms 2 x 5, legs 2 x 16.
constexpr float kPelvisMass = 14, kSpineMass = 14, kChestMass = 20, kHeadMass = 8;
constexpr float kUpperArmMass = 2.8f, kLowerArmMass = 2.2f, kUpperLegMass = 10, kLowerLegMass = 6;

// Scale factors against a figure 1.8 m tall, not lengths: s for the whole body, w for bulk, al and
// ll for arm and leg length, hs for the head. The methods turn them into metres; with factors of 1
// the thigh is 0.44, the shin 0.49 and the hip joint 0.93 above the ground.
struct Dims {
    float s, w, al, ll, hs;
    float upperLeg() const { return 0.44f * ll * s; }
    float lowerLeg() const { return 0.49f * ll * s; }  // knee to sole, the foot included
    float upperArm() const { return 0.30f * al * s; }
    float lowerArm() const { return 0.34f * al * s; }  // elbow to finger tips
    // Height of the hip joints over the soles with straight legs. The plan stands the pelvis on
    // it, so longer legs raise the whole trunk.
    float hipY() const { return upperLeg() + lowerLeg(); }
};

// The values must stay in the order of the fields of Dims, as they are filled by position. The
// lower limits keep a zero or negative look from giving flat or inverted colliders: a height of 0
// becomes s = 0.2, a figure about 0.36 m tall.
Dims dimsOf(const HumanoidLook& l) {
    return Dims{std::max(0.2f, l.height / 1.8f), std::max(0.3f, l.bulk), std::max(0.3f, l.armLength),
                std::max(0.3f, l.legLength), std::max(0.3f, l.headSize)};
}

// Scales the three colour channels and leaves alpha as it was, so a see-through colour stays
// equally see-through.
Color darker(Color c, float f = 0.7f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

// Lays the bones out at rest: upright, arms and legs straight down, each position an offset from
// the parent's joint. The index at which a bone is pushed is what identifies it later: the parent
// numbers here, the switch in buildHumanoid() and its use of bodies[2] and bones[3] all count on
// this order. A new bone is therefore safest to add at the end, with a case of its own in that
// switch.
BodyPlan humanoidPlan(const HumanoidLook& look) {
    Dims d = dimsOf(look);
    const float s = d.s, w = d.w;
    // Robots get box colliders too. Dresser::blocky() makes the same test, and the two must agree
    // or the meshes would not match the colliders.
    const bool blocky = look.style == BodyStyle::Blocky || look.style == BodyStyle::Robot;
    BodyPlan p;
    p.totalMass = look.totalMass;
    p.tag = look.tag;
    p.kinematic = look.kinematic;

    auto box = [](Vec3 size, Vec3 center) {
        BonePlan b;
        b.shape = BoneShape::Box;
        b.size = size;
        b.center = center;
        return b;
    };
    // One limb segment hanging from its joint. Both shapes are 2 x radius thick and equally long,
    // so the choice of style does not change the reach of an arm or leg. A capsule takes radius
    // and length from the first two sizes and leaves the third at 0.
    auto limb = [&](float radius, float length) {
        BonePlan b;
        if (blocky) {
            b.shape = BoneShape::Box;
            b.size = {radius * 2, length, radius * 2};
        } else {
            b.shape = BoneShape::Capsule;
            b.size = {radius, length, 0};
        }
        // The origin is the joint at the top, so the shape is moved down by half its length.
        b.center = {0, -length / 2, 0};
        return b;
    };
    // Sets the turn allowed about twistAxis, from lo to hi, and the two sideways swings. On the
    // hanging limbs, with the axis along x, a negative twist brings the lower end forward and a
    // positive one takes it back: -120 to 0 makes an elbow, 0 to 120 a knee.
    auto joint = [](BonePlan& b, Vec3 twistAxis, float lo, float hi, float sw1, float sw2) {
        b.twistAxis = twistAxis;
        b.lowTwist = lo;
        b.highTwist = hi;
        b.swing1 = sw1;
        b.swing2 = sw2;
    };

    // 0 Pelvis: the root body, at the hips.
    BonePlan pelvis = box({0.32f * w * s, 0.2f * s, 0.2f * w * s}, {0, 0, 0});
    pelvis.name = bones::kPelvis;
    // The 0.05 is taken back where the legs are attached, 0.05 below this point, so the soles come
    // out at exactly 0. With factors of 1 the pelvis is at 0.98.
    pelvis.position = {0, d.hipY() + 0.05f * s, 0};
    pelvis.massShare = kPelvisMass;
    p.bones.push_back(pelvis);

    // 1 Spine and 2 Chest bend mostly forward, a little to the side.
    BonePlan spine = box({0.29f * w * s, 0.18f * s, 0.18f * w * s}, {0, 0.09f * s, 0});
    spine.name = bones::kSpine;
    spine.parent = 0;
    // Each trunk joint lies on the top face of the box below: the pelvis reaches 0.1 above its
    // centre, the spine box is 0.18 high and the chest box 0.3. Change a box's height and the
    // offset of the next bone must change with it, or a gap or an overlap appears.
    spine.position = {0, 0.1f * s, 0};
    spine.massShare = kSpineMass;
    joint(spine, {1, 0, 0}, -25, 15, 12, 10);
    p.bones.push_back(spine);

    BonePlan chest = box({0.38f * w * s, 0.3f * s, 0.22f * w * s}, {0, 0.15f * s, 0});
    chest.name = bones::kChest;
    chest.parent = 1;
    chest.position = {0, 0.18f * s, 0};
    chest.massShare = kChestMass;
    joint(chest, {1, 0, 0}, -25, 15, 12, 10);
    p.bones.push_back(chest);

    // 3 Head on the neck point.
    BonePlan head;
    head.name = bones::kHead;
    head.parent = 2;
    // With factors of 1 the joints stand at 0.98, 1.08, 1.26 and 1.56, which puts the head's
    // centre at 1.72.
    head.position = {0, 0.3f * s, 0};
    const float headR = 0.11f * d.hs * s;
    if (blocky) {
        head.shape = BoneShape::Box;
        // The edge is a little more than the ball's diameter. Dresser::head() uses the same 2.1
        // for the visible block.
        head.size = {headR * 2.1f, headR * 2.1f, headR * 2.1f};
    } else {
        head.shape = BoneShape::Sphere;
        head.size = {headR, 0, 0};
    }
    // The centre rises with the radius, so a big head grows upward from the neck instead of
    // sinking into the chest.
    head.center = {0, 0.05f * s + headR, 0};
    head.massShare = kHeadMass;
    joint(head, {1, 0, 0}, -35, 30, 25, 20);
    p.bones.push_back(head);

    // 4..7 Arms: shoulders swing well forward and out; elbows bend forward only.
    const float armR = 0.05f * std::min(1.4f, w) * s;
    // Half the chest's width plus nine tenths of the arm's radius, so the arm lies against the
    // side of the chest with a slight overlap. With factors of 1 that is 0.19 + 0.045 = 0.235.
    const float shoulderX = 0.19f * w * s + armR * 0.9f;
    for (int side = 0; side < 2; ++side) {
        // Left comes first and lies on -x. buildHumanoid() pairs the bodies with their sides in
        // the same order.
        const float sx = side == 0 ? -1.f : 1.f;
        BonePlan upper = limb(armR, d.upperArm());
        upper.name = side == 0 ? bones::kUpperArmL : bones::kUpperArmR;
        upper.parent = 2;
        upper.position = {sx * shoulderX, 0.25f * s, 0};
        upper.massShare = kUpperArmMass;
        joint(upper, {1, 0, 0}, -80, 40, 60, 25);
        p.bones.push_back(upper);

        BonePlan lower = limb(armR * 0.9f, d.lowerArm());
        lower.name = side == 0 ? bones::kLowerArmL : bones::kLowerArmR;
        // The upper arm was pushed just above and is the last entry: 4 on the left, 6 on the
        // right.
        lower.parent = static_cast<int>(p.bones.size()) - 1;
        lower.position = {0, -d.upperArm(), 0};
        lower.massShare = kLowerArmMass;
        // A forward bend turns the forearm about -x (x right, y up, z forward).
        joint(lower, {1, 0, 0}, -120, 0, 8, 8);
        p.bones.push_back(lower);
    }

    // 8..11 Legs: hips flex forward more than back; knees bend backward only.
    const float legR = 0.075f * std::min(1.4f, w) * s;
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? -1.f : 1.f;
        BonePlan upper = limb(legR, d.upperLeg());
        upper.name = side == 0 ? bones::kUpperLegL : bones::kUpperLegR;
        upper.parent = 0;
        // The drop of 0.05 cancels the one added to the pelvis height, which puts the hip joint
        // exactly at hipY().
        upper.position = {sx * 0.095f * w * s, -0.05f * s, 0};
        upper.massShare = kUpperLegMass;
        joint(upper, {1, 0, 0}, -80, 25, 30, 10);
        p.bones.push_back(upper);

        // There is no foot bone. This segment runs down to the sole, and the shoe is a mesh on the
        // same body.
        BonePlan lower = limb(legR * 0.82f, d.lowerLeg());
        lower.name = side == 0 ? bones::kLowerLegL : bones::kLowerLegR;
        // The thigh just pushed: 8 on the left, 10 on the right.
        lower.parent = static_cast<int>(p.bones.size()) - 1;
        lower.position = {0, -d.upperLeg(), 0};
        lower.massShare = kLowerLegMass;
        joint(lower, {1, 0, 0}, 0, 120, 5, 5);
        p.bones.push_back(lower);
    }
    return p;
}

// ------------------------------------------------------------------ visuals

namespace {

// Adds the meshes of one body at a time to a kit, in that body's own space, with the joint at the
// origin; the caller does the flushing. The skeleton style is handled first in each body method
// and returns early, so clothes never show on it. The other styles share the code after that, with
// blocks in place of rounded shapes where blocky() holds.
class Dresser {
public:
    Dresser(const HumanoidLook& l) : l_(l), d_(dimsOf(l)) {}

    void pelvis(VisualKit& k) const;
    void spine(VisualKit& k) const;
    void chest(VisualKit& k) const;
    void head(VisualKit& k) const;
    void upperArm(VisualKit& k, float side) const;
    void lowerArm(VisualKit& k, float side) const;
    void upperLeg(VisualKit& k, float side) const;
    void lowerLeg(VisualKit& k, float side) const;

private:
    // Applies the height factor alone. Bulk and head size are multiplied in where they are wanted,
    // so that a heavy figure does not also get taller buttons and badges.
    float S(float v) const { return v * d_.s; }
    Vec3 S(Vec3 v) const { return v * d_.s; }
    bool blocky() const { return l_.style == BodyStyle::Blocky || l_.style == BodyStyle::Robot; }
    bool skeleton() const { return l_.style == BodyStyle::Skeleton; }
    bool gorilla() const { return l_.style == BodyStyle::Gorilla; }
    Surface cloth() const { return l_.clothSurface; }
    Surface skin() const { return l_.skinSurface; }
    // The jacket hides the shirt on the trunk, and the shirt then shows as a strip down the front.
    Color torsoColor() const { return l_.hasJacket ? l_.jacket : l_.shirt; }
    // A limb segment hanging from the joint: a capsule, or a box on block-built bodies.
    void segment(VisualKit& k, Surface s, float radius, float length, float top, Color c, Vec3 offset = {}) const {
        // `top` is how far below the joint the segment starts, and a negative value starts it
        // above the joint. With top -0.02 and length 0.3 it runs from 0.02 above to 0.28 below. In
        // the capsule case the length is kept to at least two radii, since the round ends alone
        // need that much.
        Vec3 at = offset + Vec3{0, -top - length / 2, 0};
        if (blocky())
            k.add(s, *meshes::box({radius * 2, length, radius * 2}), at, c);
        else
            k.add(s, *meshes::capsule(radius, std::max(length, radius * 2), 1, 14), at, c);
    }
    // A shaft with a knob at its lower end. The knob is centred one radius above the end but is
    // 1.7 radii thick, so it reaches 0.7 radius past it and covers the joint with the next bone.
    void bone(VisualKit& k, float length, float radius) const {
        const Color b = l_.skin;
        k.add(skin(), *meshes::capsule(radius, length, 1, 10), {0, -length / 2, 0}, b);
        k.add(skin(), *meshes::sphere(radius * 1.7f, 10), {0, -length + radius, 0}, b);
    }

    const HumanoidLook& l_;
    Dims d_;
};

void Dresser::pelvis(VisualKit& k) const {
    const float w = d_.w;
    if (skeleton()) {
        k.add(skin(), *meshes::box(S({0.26f * w, 0.1f, 0.12f})), S({0, -0.02f, 0}), l_.skin);
        // A piece of backbone that reaches past the spine's joint at 0.1, so the column does not
        // break off above the hips.
        k.add(skin(), *meshes::cylinder(S(0.018f), S(0.12f), 8), S({0, 0.08f, -0.02f}), l_.skin);
        return;
    }
    if (blocky()) {
        k.add(cloth(), *meshes::box(S({0.34f * w, 0.2f, 0.2f * w})), {}, l_.trousers);
        return;
    }
    k.add(cloth(), *meshes::box(S({0.33f * w, 0.2f, 0.21f * w})), {}, l_.trousers);
    // Two flattened balls round off the hips where the thighs begin, so that no hard box edge
    // shows when a leg swings.
    k.add(cloth(), *meshes::sphere(S(0.1f), 12), S({-0.085f * w, -0.07f, 0}), l_.trousers, Quat::identity(),
          Vec3{1.0f * w, 0.8f, 1.05f * w});
    k.add(cloth(), *meshes::sphere(S(0.1f), 12), S({0.085f * w, -0.07f, 0}), l_.trousers, Quat::identity(),
          Vec3{1.0f * w, 0.8f, 1.05f * w});
    // The belt is a centimetre wider and deeper than the trousers box, at w = 1. Pieces laid over
    // others need such a margin, because faces at the same depth would flicker through each other.
    if (!gorilla()) k.add(Surface::Gloss, *meshes::box(S({0.34f * w, 0.04f, 0.22f * w})), S({0, 0.085f, 0}), l_.belt);
    if (!gorilla() && l_.clothSurface != Surface::Metal)
        k.add(Surface::Metal, *meshes::box(S({0.05f, 0.035f, 0.01f})), S({0, 0.085f, 0.112f * w}), l_.accent);
    // The skirt belongs to the pelvis and does not follow the legs. It takes the trousers' colour,
    // and the leg methods show bare skin when it is on.
    if (l_.skirt) {
        k.add(Surface::Cloth, *meshes::cone(S(0.28f * w), S(0.55f), 20), S({0, -0.06f, 0}), l_.trousers);
    }
}

void Dresser::spine(VisualKit& k) const {
    const float w = d_.w;
    if (skeleton()) {
        // Three vertebrae at 0.03, 0.09 and 0.15, evenly spread over the 0.18 of the spine
        // segment.
        for (int i = 0; i < 3; ++i)
            k.add(skin(), *meshes::box(S({0.05f, 0.045f, 0.05f})),
                  S({0, 0.03f + 0.06f * static_cast<float>(i), -0.03f}), l_.skin);
        return;
    }
    if (blocky()) {
        k.add(cloth(), *meshes::box(S({0.33f * w, 0.19f, 0.2f * w})), S({0, 0.09f, 0}), torsoColor());
        return;
    }
    const Color c = torsoColor();
    // The axis argument of the capsule is 0 here, which lays it across the body; the limbs use 1
    // for upright, and 2 runs front to back.
    k.add(cloth(), *meshes::capsule(S(0.105f * w), S(0.34f * w), 0, 16), S({0, 0.09f, 0}), c, Quat::identity(),
          Vec3{1, 1.0f, 0.95f});
    k.add(cloth(), *meshes::box(S({0.28f * w, 0.2f, 0.2f * w})), S({0, 0.09f, 0}), c);
    if (l_.hasJacket) {
        // Layers from the inside out: the shirt strip at 0.105 and the tie at 0.113, so the tie
        // stays in front.
        k.add(Surface::Cloth, *meshes::box(S({0.07f, 0.2f, 0.01f})), S({0, 0.09f, 0.105f * w}), l_.shirt);
        // The tie is drawn inside the jacket branch, here and in chest(), so without a jacket it
        // does not show.
        if (l_.hasTie) k.add(Surface::Gloss, *meshes::box(S({0.045f, 0.2f, 0.012f})), S({0, 0.1f, 0.113f * w}), l_.tie);
        for (int i = 0; i < 2; ++i)
            k.add(Surface::Gloss, *meshes::sphere(S(0.011f), 8),
                  S({0.05f, 0.04f + 0.08f * static_cast<float>(i), 0.108f * w}), darker(l_.jacket, 0.5f));
    }
    // Carries the chest's tabard on down over the belly. It is a separate piece because the spine
    // bends on its own.
    if (l_.tabard)
        k.add(Surface::Cloth, *meshes::box(S({0.22f * w, 0.22f, 0.01f})), S({0, 0.08f, 0.112f * w}), l_.accent);
    if (l_.torn) {
        k.add(skin(), *meshes::box(S({0.12f, 0.08f, 0.01f})), S({0.05f, 0.06f, 0.105f * w}), l_.skin);
        k.add(Surface::Gloss, *meshes::box(S({0.05f, 0.04f, 0.012f})), S({0.06f, 0.05f, 0.108f * w}),
              Color::rgb(110, 10, 12));
    }
}

void Dresser::chest(VisualKit& k) const {
    const float w = d_.w;
    if (skeleton()) {
        // Ribs: flattened rings round a breastbone, the backbone behind.
        k.add(skin(), *meshes::box(S({0.05f, 0.3f, 0.05f})), S({0, 0.15f, -0.06f}), l_.skin);
        k.add(skin(), *meshes::box(S({0.035f, 0.2f, 0.02f})), S({0, 0.17f, 0.09f}), l_.skin);
        // Each rib is three thin capsules: one across the front and one along each side. The
        // middle rib is the widest at 0.13, the first and last are 0.114, and they climb from y
        // 0.06 to 0.24.
        for (int i = 0; i < 5; ++i) {
            float y = 0.06f + 0.045f * static_cast<float>(i);
            float r = 0.13f - 0.008f * static_cast<float>(std::abs(i - 2));
            k.add(skin(), *meshes::capsule(S(0.014f), S(r * 2 * w), 0, 8), S({0, y, 0.07f}), l_.skin);
            k.add(skin(), *meshes::capsule(S(0.014f), S(0.13f), 2, 8), S({-r * w + S(0.01f), y, 0.01f}), l_.skin);
            k.add(skin(), *meshes::capsule(S(0.014f), S(0.13f), 2, 8), S({r * w - S(0.01f), y, 0.01f}), l_.skin);
        }
        k.add(skin(), *meshes::capsule(S(0.02f), S(0.4f * w), 0, 8), S({0, 0.29f, 0}), l_.skin);
        return;
    }
    const Color c = torsoColor();
    if (blocky()) {
        k.add(cloth(), *meshes::box(S({0.4f * w, 0.31f, 0.22f * w})), S({0, 0.15f, 0}), c);
        // The panel and its two lamps sit in front of the chest box, whose face is at 0.11 when w
        // is 1: panel at 0.112, lamps at 0.118.
        if (l_.style == BodyStyle::Robot) {
            k.add(Surface::Gloss, *meshes::box(S({0.16f, 0.1f, 0.01f})), S({0, 0.17f, 0.112f * w}),
                  Color::rgb(20, 30, 40));
            k.add(Surface::Gloss, *meshes::box(S({0.03f, 0.03f, 0.012f})), S({-0.04f, 0.17f, 0.118f * w}), l_.accent);
            k.add(Surface::Gloss, *meshes::box(S({0.03f, 0.03f, 0.012f})), S({0.04f, 0.17f, 0.118f * w}),
                  Color::rgb(60, 220, 90));
        }
        // Block-built bodies stop here, so badge, backpack, cape, tabard and wounds on the chest
        // apply to the rounded styles.
        return;
    }
    // Rounded torso: a box with shoulders as a capsule across the top.
    k.add(cloth(), *meshes::box(S({0.36f * w, 0.26f, 0.21f * w})), S({0, 0.13f, 0}), c);
    // The shoulders widen with bulk but thicken only up to 1.3, which keeps a heavy figure's
    // shoulders from swallowing its neck.
    k.add(cloth(), *meshes::capsule(S(0.085f * std::min(w, 1.3f)), S(0.46f * w), 0, 16), S({0, 0.24f, 0}), c,
          Quat::identity(), Vec3{1, 0.9f, 1.15f * w});
    if (gorilla()) {
        k.add(cloth(), *meshes::sphere(S(0.2f), 16), S({0, 0.16f, 0.01f}), c, Quat::identity(),
              Vec3{1.1f * w, 1.0f, 0.75f * w});
        k.add(skin(), *meshes::sphere(S(0.12f), 14), S({0, 0.13f, 0.06f * w}), darker(c, 0.75f), Quat::identity(),
              Vec3{1.3f, 1.0f, 0.6f});
        // A gorilla leaves before the clothing below, so its chest stays bare whatever the look
        // asks for.
        return;
    }
    // One millimetre in front of the torso box, whose half depth is 0.105 x w. The details below
    // are stacked from here: shirt at 0, lapels at 0.002, tie at 0.008, tabard at 0.012 and its
    // cross at 0.014. Keep that order when adding one, or it disappears behind its neighbour.
    const float front = 0.106f * w;
    if (l_.hasJacket) {
        // Open jacket: the shirt shows in a V with the tie down its middle.
        k.add(Surface::Cloth, *meshes::box(S({0.1f, 0.27f, 0.01f})), S({0, 0.14f, front}), l_.shirt);
        // The two lapels lean 18 degrees in opposite directions, which forms the V that leaves the
        // shirt open between them.
        k.add(Surface::Cloth, *meshes::box(S({0.06f, 0.18f, 0.012f})), S({-0.055f, 0.17f, front + 0.002f}),
              darker(l_.jacket, 0.85f), Quat::euler(0, 0, -18));
        k.add(Surface::Cloth, *meshes::box(S({0.06f, 0.18f, 0.012f})), S({0.055f, 0.17f, front + 0.002f}),
              darker(l_.jacket, 0.85f), Quat::euler(0, 0, 18));
        k.add(Surface::Cloth, *meshes::box(S({0.13f, 0.03f, 0.14f})), S({0, 0.29f, 0.03f}), l_.shirt);
        if (l_.hasTie) {
            k.add(Surface::Gloss, *meshes::box(S({0.04f, 0.25f, 0.012f})), S({0, 0.14f, front + 0.008f}), l_.tie);
            k.add(Surface::Gloss, *meshes::box(S({0.035f, 0.03f, 0.02f})), S({0, 0.275f, front + 0.008f}),
                  darker(l_.tie, 0.8f));
        }
        k.add(Surface::Cloth, *meshes::box(S({0.06f, 0.012f, 0.01f})), S({-0.11f * w, 0.2f, front + 0.003f}), l_.shirt);
    } else if (l_.clothSurface == Surface::Cloth) {
        // A shirt's collar and buttons; bare bodies (fur, skin, stone) have none.
        k.add(Surface::Cloth, *meshes::box(S({0.14f, 0.03f, 0.15f})), S({0, 0.29f, 0.025f}), darker(l_.shirt, 0.9f));
        for (int i = 0; i < 3; ++i)
            k.add(Surface::Gloss, *meshes::sphere(S(0.009f), 6),
                  S({0, 0.08f + 0.07f * static_cast<float>(i), front + 0.002f}), darker(l_.shirt, 0.6f));
    }
    // A separate test, not part of the choice above, so armour can come on top of a jacket. The
    // plates take the jacket's colour even when hasJacket is off.
    if (l_.clothSurface == Surface::Metal) {
        // Armour: a breastplate ridge and round pauldrons.
        k.add(Surface::Metal, *meshes::box(S({0.04f, 0.24f, 0.03f})), S({0, 0.14f, front}), darker(l_.jacket, 0.9f));
        k.add(Surface::Metal, *meshes::sphere(S(0.085f), 14), S({-0.21f * w, 0.25f, 0}), l_.jacket, Quat::identity(),
              Vec3{1.2f, 0.8f, 1.1f});
        k.add(Surface::Metal, *meshes::sphere(S(0.085f), 14), S({0.21f * w, 0.25f, 0}), l_.jacket, Quat::identity(),
              Vec3{1.2f, 0.8f, 1.1f});
    }
    if (l_.tabard) {
        k.add(Surface::Cloth, *meshes::box(S({0.24f * w, 0.26f, 0.012f})), S({0, 0.13f, front + 0.012f}), l_.accent);
        // Two crossed bars form a white cross, two millimetres in front of the tabard.
        k.add(Surface::Cloth, *meshes::box(S({0.04f, 0.2f, 0.014f})), S({0, 0.14f, front + 0.014f}), Color::white());
        k.add(Surface::Cloth, *meshes::box(S({0.16f, 0.04f, 0.014f})), S({0, 0.17f, front + 0.014f}), Color::white());
    }
    if (l_.badge) {
        // A cylinder stands upright by default, so it is turned 90 degrees about x to face its
        // six-sided end forward.
        k.add(Surface::Metal, *meshes::cylinder(S(0.025f), S(0.01f), 6), S({-0.09f * w, 0.2f, front + 0.01f}),
              l_.accent, Quat::euler(90, 0, 0));
        k.add(Surface::Gloss, *meshes::box(S({0.06f, 0.02f, 0.01f})), S({0.09f * w, 0.21f, front + 0.004f}),
              Color::rgb(220, 220, 220));
    }
    if (l_.backpack) {
        // The distance behind the back grows with bulk, so the pack rests on a broad back instead
        // of sinking into it.
        k.add(Surface::Cloth, *meshes::box(S({0.28f, 0.32f, 0.13f})), S({0, 0.12f, -0.16f * w}),
              darker(l_.jacket, 0.8f));
        k.add(Surface::Cloth, *meshes::box(S({0.2f, 0.1f, 0.05f})), S({0, 0.02f, -0.245f * w}),
              darker(l_.jacket, 0.7f));
    }
    if (l_.cape) {
        // A stiff board fixed to the chest, with no bone of its own. It reaches from about 0.3
        // above the chest's joint to 0.45 below it, so it swings with the chest and not with the
        // legs.
        k.add(Surface::Cloth, *meshes::box(S({0.44f * w, 0.75f, 0.02f})), S({0, -0.08f, -0.125f * w}), l_.accent,
              Quat::euler(-6, 0, 0));
    }
    if (l_.torn) {
        k.add(skin(), *meshes::box(S({0.1f, 0.12f, 0.01f})), S({-0.07f, 0.12f, front + 0.002f}), l_.skin);
        // The dark red is set 4 mm further out than the skin patch it lies on, so it reads as a
        // wound inside the tear.
        k.add(Surface::Gloss, *meshes::box(S({0.04f, 0.07f, 0.012f})), S({-0.06f, 0.1f, front + 0.006f}),
              Color::rgb(120, 10, 10));
        k.add(Surface::Gloss, *meshes::box(S({0.08f, 0.03f, 0.012f})), S({0.08f, 0.2f, front + 0.004f}),
              Color::rgb(90, 15, 12));
    }
}

void Dresser::head(VisualKit& k) const {
    const float hs = d_.hs;
    // The same radius and centre as the head collider in humanoidPlan(). Change one and the other
    // must follow, or the visible head no longer matches what gets hit.
    const float r = 0.11f * hs;
    const Vec3 c = S(Vec3{0, 0.05f + r, 0});  // head centre
    // Turns an offset from the head's centre into the body's space, scaled by both height and head
    // size, so the features stay on the surface of a bigger head. Pieces placed with it usually
    // have hs in their size as well.
    auto at = [&](float x, float y, float z) { return c + S(Vec3{x, y, z}) * hs; };
    const Color dark = Color::rgb(25, 20, 20);

    if (skeleton()) {
        k.add(skin(), *meshes::cylinder(S(0.022f), S(0.07f), 8), S({0, 0.03f, -0.01f}), l_.skin);
        k.add(skin(), *meshes::sphere(S(r), 16), c + S(Vec3{0, 0.015f, 0}), l_.skin, Quat::identity(),
              {0.92f, 1.0f, 1.05f});
        k.add(skin(), *meshes::box(S(Vec3{0.13f, 0.05f, 0.1f} * hs)), at(0, -0.085f, 0.035f), l_.skin);
        k.add(Surface::Gloss, *meshes::sphere(S(0.028f * hs), 10), at(-0.042f, 0.01f, 0.088f), dark);
        k.add(Surface::Gloss, *meshes::sphere(S(0.028f * hs), 10), at(0.042f, 0.01f, 0.088f), dark);
        k.add(Surface::Gloss, *meshes::box(S(Vec3{0.025f, 0.03f, 0.02f} * hs)), at(0, -0.03f, 0.1f), dark);
        // Five teeth, 2 cm apart, from x -0.04 to 0.04.
        for (int i = -2; i <= 2; ++i)
            k.add(Surface::Gloss, *meshes::box(S(Vec3{0.012f, 0.018f, 0.01f} * hs)),
                  at(0.02f * static_cast<float>(i), -0.075f, 0.087f), Color::rgb(240, 235, 220));
        // Skeletons end here, before hair and headwear, so neither is drawn on them.
        return;
    }

    if (blocky()) {
        const float e = r * 2.1f;
        k.add(skin(), *meshes::box(S({e, e, e})), c, l_.skin);
        // Depth of the front face. c is already scaled, so just the half edge goes through S().
        const float f = c.z + S(e / 2);
        // Lays a flat rectangle on the front of the block. Position and size follow the height but
        // not hs, so on an enlarged block head the features keep their size.
        auto face = [&](float x, float y, float wdt, float hgt, Color col) {
            k.add(Surface::Gloss, *meshes::box(S({wdt, hgt, 0.012f})), {c.x + S(x), c.y + S(y), f}, col);
        };
        if (l_.style == BodyStyle::Robot) {
            face(0, 0.02f, 0.17f, 0.05f, Color::rgb(15, 20, 25));
            face(-0.045f, 0.02f, 0.04f, 0.03f, l_.eyeColor);
            face(0.045f, 0.02f, 0.04f, 0.03f, l_.eyeColor);
            face(0, -0.06f, 0.1f, 0.02f, Color::rgb(80, 90, 100));
            k.add(Surface::Metal, *meshes::cylinder(S(0.008f), S(0.12f), 6), c + S(Vec3{0, e / 2 + 0.06f, 0}),
                  l_.accent);
            k.add(Surface::Gloss, *meshes::sphere(S(0.022f), 8), c + S(Vec3{0, e / 2 + 0.13f, 0}),
                  Color::rgb(230, 40, 30));
        } else {
            face(-0.055f, 0.015f, 0.05f, 0.035f, Color::white());
            face(0.055f, 0.015f, 0.05f, 0.035f, Color::white());
            // Both pupils are moved 0.01 toward +x from the middle of the whites at -0.055 and
            // 0.055, which gives a sideways glance.
            face(-0.045f, 0.015f, 0.025f, 0.036f, l_.eyeColor);
            face(0.065f, 0.015f, 0.025f, 0.036f, l_.eyeColor);
            face(0, -0.06f, 0.09f, 0.025f, l_.lips);
            if (l_.hair != HairStyle::None)
                k.add(cloth() == Surface::Metal ? Surface::Cloth : Surface::Fur,
                      *meshes::box(S({e + 0.01f, 0.06f, e + 0.01f})), c + S(Vec3{0, e / 2 - 0.025f, 0}), l_.hairColor);
        }
        // Block heads handle headwear here and return, and know just horns, cap and crown. The
        // last two share one flat slab, and the other kinds leave the head bare.
        if (l_.headwear == Headwear::Horns) {
            k.add(Surface::Gloss, *meshes::box(S({0.04f, 0.09f, 0.04f})), c + S(Vec3{-0.08f, e / 2 + 0.045f, 0}),
                  l_.headwearColor);
            k.add(Surface::Gloss, *meshes::box(S({0.04f, 0.09f, 0.04f})), c + S(Vec3{0.08f, e / 2 + 0.045f, 0}),
                  l_.headwearColor);
        }
        if (l_.headwear == Headwear::Cap || l_.headwear == Headwear::Crown)
            k.add(Surface::Cloth, *meshes::box(S({e + 0.02f, 0.05f, e + 0.02f})), c + S(Vec3{0, e / 2 + 0.02f, 0}),
                  l_.headwearColor);
        return;
    }

    // Neck, head, ears.
    k.add(skin(), *meshes::cylinder(S(0.05f * std::min(d_.w, 1.5f)), S(0.1f), 12), S({0, 0.04f, -0.005f}), l_.skin);
    const bool alien = l_.style == BodyStyle::Alien;
    // An alien has a taller skull, with a narrow chin added below and no ears.
    Vec3 headScale = alien ? Vec3{0.95f, 1.15f, 1.0f} : Vec3{0.9f, 1.05f, 1.0f};
    k.add(skin(), *meshes::sphere(S(r), 20), c, l_.skin, Quat::identity(), headScale);
    if (alien) {
        k.add(skin(), *meshes::sphere(S(r * 0.62f), 14), at(0, -0.06f, 0.02f), l_.skin, Quat::identity(),
              {0.8f, 1.0f, 1.0f});
    } else {
        k.add(skin(), *meshes::sphere(S(0.024f * hs), 8), at(-0.098f, 0, 0), l_.skin, Quat::identity(),
              {0.5f, 1, 0.8f});
        k.add(skin(), *meshes::sphere(S(0.024f * hs), 8), at(0.098f, 0, 0), l_.skin, Quat::identity(), {0.5f, 1, 0.8f});
    }

    // Face.
    if (l_.bigEyes) {
        k.add(Surface::Gloss, *meshes::sphere(S(0.032f * hs), 12), at(-0.042f, 0.005f, 0.09f), Color::rgb(10, 10, 15),
              Quat::euler(0, 0, -25), {1.5f, 0.8f, 0.5f});
        k.add(Surface::Gloss, *meshes::sphere(S(0.032f * hs), 12), at(0.042f, 0.005f, 0.09f), Color::rgb(10, 10, 15),
              Quat::euler(0, 0, 25), {1.5f, 0.8f, 0.5f});
        k.add(Surface::Gloss, *meshes::box(S(Vec3{0.03f, 0.004f, 0.01f} * hs)), at(0, -0.075f, 0.085f),
              darker(l_.skin, 0.5f));
    } else if (gorilla()) {
        k.add(skin(), *meshes::sphere(S(0.07f * hs), 12), at(0, -0.04f, 0.075f), l_.lips, Quat::identity(),
              {1.2f, 0.8f, 0.8f});
        k.add(skin(), *meshes::box(S(Vec3{0.17f, 0.03f, 0.05f} * hs)), at(0, 0.045f, 0.085f), darker(l_.skin, 0.8f));
        k.add(Surface::Gloss, *meshes::sphere(S(0.013f * hs), 8), at(-0.035f, 0.02f, 0.1f), Color::rgb(30, 20, 10));
        k.add(Surface::Gloss, *meshes::sphere(S(0.013f * hs), 8), at(0.035f, 0.02f, 0.1f), Color::rgb(30, 20, 10));
        k.add(Surface::Gloss, *meshes::sphere(S(0.009f * hs), 6), at(-0.015f, -0.03f, 0.13f), dark);
        k.add(Surface::Gloss, *meshes::sphere(S(0.009f * hs), 6), at(0.015f, -0.03f, 0.13f), dark);
    } else {
        for (float sx : {-1.f, 1.f}) {
            // Eyeball, iris and pupil are balls set one in front of the other. Their front points
            // lie at 0.107, 0.1145 and 0.118, so each pokes through the one behind it. Move one in
            // depth and the next may be hidden.
            k.add(Surface::Gloss, *meshes::sphere(S(0.019f * hs), 10), at(sx * 0.038f, 0.015f, 0.088f), Color::white());
            k.add(Surface::Gloss, *meshes::sphere(S(0.0105f * hs), 8), at(sx * 0.038f, 0.015f, 0.104f), l_.eyeColor);
            k.add(Surface::Gloss, *meshes::sphere(S(0.005f * hs), 6), at(sx * 0.038f, 0.015f, 0.113f), dark);
            k.add(Surface::Cloth, *meshes::box(S(Vec3{0.04f, 0.008f, 0.012f} * hs)), at(sx * 0.038f, 0.042f, 0.098f),
                  darker(l_.hairColor, 0.8f));
        }
        if (l_.redNose)
            k.add(Surface::Gloss, *meshes::sphere(S(0.025f * hs), 10), at(0, -0.012f, 0.115f), Color::rgb(230, 20, 20));
        else
            k.add(skin(), *meshes::sphere(S(0.017f * hs), 8), at(0, -0.01f, 0.106f), darker(l_.skin, 0.93f),
                  Quat::identity(), {0.8f, 1.3f, 1.0f});
        k.add(Surface::Gloss, *meshes::box(S(Vec3{0.045f, 0.009f, 0.012f} * hs)), at(0, -0.048f, 0.093f), l_.lips);
        if (l_.beard)
            k.add(Surface::Fur, *meshes::sphere(S(0.085f * hs), 12), at(0, -0.06f, 0.035f), l_.hairColor,
                  Quat::identity(), {1.0f, 0.75f, 0.85f});
        if (l_.torn) {
            k.add(Surface::Gloss, *meshes::box(S(Vec3{0.03f, 0.04f, 0.01f} * hs)), at(0.06f, 0.05f, 0.075f),
                  Color::rgb(110, 10, 12));
            // This ball of 0.022 swallows the left eyeball of 0.019, but iris and pupil still
            // stick out of it, which leaves a bloodshot eye.
            k.add(Surface::Gloss, *meshes::sphere(S(0.022f * hs), 8), at(-0.038f, 0.016f, 0.09f),
                  Color::rgb(40, 10, 10));
        }
    }

    // Hair.
    const Surface hairSurface = Surface::Fur;
    // The cap-like styles are balls slightly larger than the skull, moved up and back. For short
    // hair the front reaches about 0.105 against the skull's 0.11, so the face stays clear at eye
    // level and the hair comes through above the brow. Hair is drawn under headwear too, so a hat
    // has to be large enough to cover it.
    switch (l_.hair) {
        case HairStyle::None: break;
        case HairStyle::Short:
            k.add(hairSurface, *meshes::sphere(S(r * 1.07f), 18), at(0, 0.03f, -0.015f), l_.hairColor, Quat::identity(),
                  {0.93f, 0.85f, 1.02f});
            break;
        case HairStyle::Spiky:
            k.add(hairSurface, *meshes::sphere(S(r * 1.06f), 16), at(0, 0.03f, -0.015f), l_.hairColor, Quat::identity(),
                  {0.93f, 0.85f, 1.0f});
            // Five spikes in a row, from x -0.06 to 0.06, turned in steps of 10 degrees from -20
            // to 20.
            for (int i = 0; i < 5; ++i)
                k.add(hairSurface, *meshes::cone(S(0.03f), S(0.08f), 8),
                      at(-0.06f + 0.03f * static_cast<float>(i), 0.12f, -0.01f), l_.hairColor,
                      Quat::euler(0, 0, -20.f + 10.f * static_cast<float>(i)));
            break;
        case HairStyle::Long:
            k.add(hairSurface, *meshes::sphere(S(r * 1.08f), 18), at(0, 0.025f, -0.02f), l_.hairColor, Quat::identity(),
                  {0.96f, 0.9f, 1.03f});
            // A sheet behind the neck and two strands beside the face. They are part of the head's
            // body and turn stiffly with it.
            k.add(hairSurface, *meshes::box(S(Vec3{0.2f, 0.26f, 0.07f} * hs)), at(0, -0.08f, -0.07f), l_.hairColor);
            k.add(hairSurface, *meshes::box(S(Vec3{0.04f, 0.2f, 0.08f} * hs)), at(-0.095f, -0.04f, 0.0f), l_.hairColor);
            k.add(hairSurface, *meshes::box(S(Vec3{0.04f, 0.2f, 0.08f} * hs)), at(0.095f, -0.04f, 0.0f), l_.hairColor);
            break;
        case HairStyle::Bun:
            k.add(hairSurface, *meshes::sphere(S(r * 1.07f), 18), at(0, 0.03f, -0.015f), l_.hairColor, Quat::identity(),
                  {0.94f, 0.86f, 1.02f});
            k.add(hairSurface, *meshes::sphere(S(0.05f * hs), 12), at(0, 0.08f, -0.1f), l_.hairColor);
            break;
        case HairStyle::Mohawk:
            k.add(hairSurface, *meshes::box(S(Vec3{0.03f, 0.08f, 0.2f} * hs)), at(0, 0.11f, -0.01f), l_.hairColor);
            break;
        case HairStyle::Afro:
            // Big but set back, so the face shows in front of it.
            k.add(hairSurface, *meshes::sphere(S(r * 1.4f), 18), at(0, 0.08f, -0.07f), l_.hairColor);
            break;
    }

    // Headwear.
    const Color hw = l_.headwearColor;
    switch (l_.headwear) {
        case Headwear::None: break;
        case Headwear::ArmyHelmet:
            // Sits high enough that the eyes show under the rim.
            k.add(Surface::Cloth, *meshes::sphere(S(r * 1.16f), 18), at(0, 0.075f, -0.01f), hw, Quat::identity(),
                  {1.0f, 0.62f, 1.05f});
            k.add(Surface::Cloth, *meshes::cylinder(S(r * 1.2f), S(0.014f), 20), at(0, 0.05f, -0.005f),
                  darker(hw, 0.85f));
            break;
        case Headwear::PoliceCap:
            k.add(Surface::Cloth, *meshes::cylinder(S(r * 1.04f), S(0.055f), 20), at(0, 0.085f, 0), hw);
            k.add(Surface::Cloth, *meshes::cylinder(S(r * 1.12f), S(0.03f), 20), at(0, 0.125f, -0.005f), hw);
            k.add(Surface::Gloss, *meshes::box(S(Vec3{0.15f, 0.012f, 0.07f} * hs)), at(0, 0.06f, 0.1f),
                  Color::rgb(15, 15, 20), Quat::euler(-12, 0, 0));
            k.add(Surface::Metal, *meshes::box(S(Vec3{0.03f, 0.03f, 0.01f} * hs)), at(0, 0.095f, 0.117f), l_.accent);
            break;
        case Headwear::KnightHelm:
            // The closed cylinder, with a radius of 0.1265, hides the whole face, whose pupils
            // reach 0.118. The eye slit and the breathing line are therefore dark bars laid on the
            // outside.
            k.add(Surface::Metal, *meshes::cylinder(S(r * 1.15f), S(0.27f * hs), 20), at(0, 0.015f, 0), hw);
            k.add(Surface::Metal, *meshes::sphere(S(r * 1.15f), 18), at(0, 0.14f, 0), hw, Quat::identity(),
                  {1, 0.45f, 1});
            k.add(Surface::Gloss, *meshes::box(S(Vec3{0.17f, 0.018f, 0.02f} * hs)), at(0, 0.02f, 0.125f),
                  Color::rgb(10, 10, 10));
            k.add(Surface::Gloss, *meshes::box(S(Vec3{0.018f, 0.1f, 0.02f} * hs)), at(0, -0.04f, 0.125f),
                  darker(hw, 0.6f));
            k.add(Surface::Cloth, *meshes::box(S(Vec3{0.025f, 0.1f, 0.16f} * hs)), at(0, 0.22f, -0.02f), l_.accent);
            break;
        case Headwear::ChefHat:
            k.add(Surface::Cloth, *meshes::cylinder(S(r * 0.95f), S(0.14f), 18), at(0, 0.14f, 0), hw);
            k.add(Surface::Cloth, *meshes::sphere(S(r * 1.15f), 16), at(0, 0.24f, 0), hw, Quat::identity(),
                  {1, 0.6f, 1});
            break;
        case Headwear::SpaceHelmet:
            k.add(Surface::Gloss, *meshes::sphere(S(r * 1.55f), 20), at(0, 0.0f, -0.01f), hw);
            // The visor is a flattened ball set forward. Its front comes to about 0.192 while the
            // helmet ends near 0.16, so it bulges out by some 3 cm.
            k.add(Surface::Metal, *meshes::sphere(S(r * 1.3f), 18), at(0, 0.0f, 0.085f), l_.accent, Quat::identity(),
                  {0.9f, 0.7f, 0.75f});
            k.add(Surface::Cloth, *meshes::cylinder(S(r * 1.2f), S(0.05f), 18), at(0, -0.12f, 0), darker(hw, 0.8f));
            break;
        case Headwear::Horns:
            k.add(Surface::Gloss, *meshes::cone(S(0.03f * hs), S(0.12f * hs), 10), at(-0.065f, 0.12f, 0.02f), hw,
                  Quat::euler(0, 0, 25));
            k.add(Surface::Gloss, *meshes::cone(S(0.03f * hs), S(0.12f * hs), 10), at(0.065f, 0.12f, 0.02f), hw,
                  Quat::euler(0, 0, -25));
            break;
        case Headwear::Mask:
            // A little larger than the skull in all three directions, so the cloth covers it
            // completely, eyeballs included. That is why the eyes are drawn again further out.
            k.add(Surface::Cloth, *meshes::sphere(S(r * 1.04f), 18), c, hw, Quat::identity(), {0.92f, 1.07f, 1.0f});
            // The slit of skin round the eyes, and the eyes in it, in front of the cloth.
            k.add(skin(), *meshes::box(S(Vec3{0.13f, 0.035f, 0.03f} * hs)), at(0, 0.015f, 0.1f), l_.skin);
            for (float sx : {-1.f, 1.f}) {
                k.add(Surface::Gloss, *meshes::sphere(S(0.012f * hs), 8), at(sx * 0.035f, 0.015f, 0.113f),
                      Color::white());
                k.add(Surface::Gloss, *meshes::sphere(S(0.006f * hs), 6), at(sx * 0.035f, 0.015f, 0.123f), dark);
            }
            k.add(Surface::Cloth, *meshes::box(S(Vec3{0.21f, 0.025f, 0.2f} * hs)), at(0, 0.055f, 0), l_.accent);
            break;
        case Headwear::Crown:
            k.add(Surface::Metal, *meshes::cylinder(S(r * 0.85f), S(0.06f), 10), at(0, 0.115f, 0), hw);
            for (int i = 0; i < 5; ++i) {
                // The spikes stand 72 degrees apart, starting at the front, as sin 0 = 0 and cos 0
                // = 1 point to +z. Their circle of 0.085 lies just inside the band's radius of
                // 0.0935.
                float a = static_cast<float>(i) * 72.f * 3.14159265f / 180.f;
                k.add(Surface::Metal, *meshes::cone(S(0.018f), S(0.05f), 6),
                      at(std::sin(a) * 0.085f, 0.16f, std::cos(a) * 0.085f), hw);
            }
            break;
        case Headwear::Cap:
            k.add(Surface::Cloth, *meshes::sphere(S(r * 1.1f), 16), at(0, 0.035f, -0.005f), hw, Quat::identity(),
                  {0.95f, 0.7f, 1.0f});
            k.add(Surface::Cloth, *meshes::box(S(Vec3{0.15f, 0.012f, 0.09f} * hs)), at(0, 0.05f, 0.1f), hw);
            break;
    }
}

// Both arms are dressed alike: the pieces hang straight down from the joint, so `side` has no
// effect. The mesh is slightly thicker than the collider, 0.055 against 0.05.
void Dresser::upperArm(VisualKit& k, float side) const {
    const float len = d_.upperArm();
    const float r = 0.055f * std::min(1.4f, d_.w) * d_.s;
    (void)side;
    if (skeleton()) {
        bone(k, len, S(0.018f));
        return;
    }
    const Color sleeve = l_.hasJacket ? l_.jacket : l_.shirt;
    if (l_.longSleeves || l_.hasJacket || gorilla()) {
        // On rounded bodies the sleeve starts 0.4 radius above the shoulder joint and ends 0.2
        // radius below the elbow, so neither joint opens when the arm bends. A block sleeve keeps
        // the plain length.
        segment(k, cloth(), r, len + (blocky() ? 0 : r * 0.6f), -r * 0.4f, sleeve);
    } else {
        segment(k, cloth(), r * 1.05f, len * 0.45f, -r * 0.4f, sleeve);
        segment(k, skin(), r * 0.88f, len * 0.6f, len * 0.4f, l_.skin);
    }
    if (l_.clothSurface == Surface::Metal && !blocky())
        k.add(Surface::Metal, *meshes::cylinder(r * 1.12f, S(0.03f), 14), {0, -len * 0.55f, 0},
              darker(l_.jacket, 0.8f));
}

void Dresser::lowerArm(VisualKit& k, float side) const {
    (void)side;
    // The collider is one shape from elbow to finger tips. Here 74 percent of it becomes forearm
    // and the rest is left for the hand: 0.34 gives about 0.25 and 0.09.
    const float len = d_.lowerArm();
    const float r = 0.048f * std::min(1.4f, d_.w) * d_.s;
    const float forearm = len * 0.74f;
    const Color hand = l_.hasGloves ? l_.gloves : l_.skin;
    // Gloves on an armoured figure are metal too, on others they are cloth; bare hands take the
    // skin's surface.
    const Surface handSurface =
        l_.hasGloves ? (l_.clothSurface == Surface::Metal ? Surface::Metal : Surface::Cloth) : skin();
    if (skeleton()) {
        bone(k, forearm, S(0.015f));
        k.add(skin(), *meshes::box(S({0.06f, 0.08f, 0.025f})), {0, -forearm - S(0.04f), 0}, l_.skin);
        return;
    }
    const Color sleeve = l_.hasJacket ? l_.jacket : l_.shirt;
    // The same condition as in upperArm(). The two must stay alike, or a long sleeve would stop at
    // the elbow.
    if (l_.longSleeves || l_.hasJacket || gorilla())
        segment(k, cloth(), r, forearm, 0, sleeve);
    else
        segment(k, skin(), r * 0.85f, forearm, 0, l_.skin);
    // The shirt's cuff, a narrow ring showing below the end of the jacket's sleeve.
    if (l_.hasJacket && !blocky())
        k.add(Surface::Cloth, *meshes::cylinder(r * 0.92f, S(0.025f), 12), {0, -forearm - S(0.005f), 0}, l_.shirt);
    if (blocky()) {
        k.add(handSurface, *meshes::box({r * 1.8f, S(0.09f), r * 1.8f}), {0, -forearm - S(0.045f), 0}, hand);
    } else {
        // A gorilla's hands are half as large again. The hand's centre is lowered by the same
        // factor, so it still starts at the wrist.
        const float hand_s = gorilla() ? 1.5f : 1.0f;
        k.add(handSurface, *meshes::sphere(S(0.045f) * hand_s, 12), {0, -forearm - S(0.045f) * hand_s, 0.005f}, hand,
              Quat::identity(), {0.75f, 1.25f, 0.5f});
        // The thumb: a small stretched ball on the forward side of the hand.
        k.add(handSurface, *meshes::sphere(S(0.015f) * hand_s, 8), {0, -forearm - S(0.02f), S(0.035f)}, hand,
              Quat::identity(), {1, 1.8f, 1});
    }
}

void Dresser::upperLeg(VisualKit& k, float side) const {
    (void)side;
    const float len = d_.upperLeg();
    const float r = 0.078f * std::min(1.4f, d_.w) * d_.s;
    if (skeleton()) {
        bone(k, len, S(0.022f));
        return;
    }
    if (l_.skirt) {
        segment(k, skin(), r * 0.85f, len, 0, l_.skin);
    } else {
        // On rounded bodies the extra half radius is all above the joint, so the trouser leg
        // reaches up into the hip and still ends exactly at the knee.
        segment(k, cloth(), r, len + (blocky() ? 0 : r * 0.5f), -r * 0.5f, l_.trousers);
    }
    // A knee plate: a ball at the lower end of the thigh, pushed forward by 0.45 radius so that it
    // shows in front of the leg.
    if (l_.clothSurface == Surface::Metal && !blocky())
        k.add(Surface::Metal, *meshes::sphere(r * 0.85f, 12), {0, -len, r * 0.45f}, darker(l_.trousers, 0.85f));
}

void Dresser::lowerLeg(VisualKit& k, float side) const {
    (void)side;
    const float len = d_.lowerLeg();
    const float r = 0.064f * std::min(1.4f, d_.w) * d_.s;
    // The last 7 cm above the sole are left to the shoe. With factors of 1 the shin is 0.42 of the
    // 0.49.
    const float shin = len - S(0.07f);
    const Color shoe = l_.shoes;
    if (skeleton()) {
        bone(k, shin, S(0.018f));
        // The foot is 0.04 high and centred 0.02 above the end of the segment, so it stands level
        // with the sole.
        k.add(skin(), *meshes::box(S({0.07f, 0.04f, 0.18f})), {0, -len + S(0.02f), S(0.04f)}, l_.skin);
        return;
    }
    if (l_.skirt)
        segment(k, skin(), r * 0.82f, shin, 0, l_.skin);
    else
        segment(k, cloth(), r, shin, 0, l_.trousers);
    if (blocky()) {
        k.add(Surface::Gloss, *meshes::box({r * 2.1f, S(0.07f), r * 2.6f}), {0, -len + S(0.035f), S(0.02f)}, shoe);
        return;
    }
    // Armour decides first, then the gorilla, whose feet are bare skin; the rest wear shiny shoes.
    // A gorilla in metal therefore gets metal feet.
    const Surface shoeSurface = l_.clothSurface == Surface::Metal ? Surface::Metal
                                : gorilla()                       ? skin()
                                                                  : Surface::Gloss;
    // Centred 4.5 cm forward of the leg, so at w = 1 the heel reaches 7.5 cm behind it and the toe
    // 16.5 cm in front.
    k.add(shoeSurface, *meshes::box(S({0.1f, 0.07f, 0.24f}) * std::min(1.3f, d_.w)), {0, -len + S(0.035f), S(0.045f)},
          shoe);
    k.add(shoeSurface, *meshes::sphere(S(0.052f) * std::min(1.3f, d_.w), 12), {0, -len + S(0.04f), S(0.15f)}, shoe,
          Quat::identity(), {1, 0.7f, 1});
}

}  // namespace

// The plan is kept after the bodies are made, since the neck marker needs the head's position from
// it. The new root hangs under `parent` and carries the look's name, while the bones keep fixed
// names for the lookup at the end.
HumanoidParts buildHumanoid(eng::Scene& scene, const HumanoidLook& look, eng::GameObject* parent) {
    BodyPlan plan = humanoidPlan(look);
    eng::GameObject& root = scene.createObject(look.name, parent);
    std::vector<eng::GameObject*> bodies = buildBodies(scene, plan, root);

    // The neck point: where the head joins the chest; loose heads are cut here.
    eng::GameObject& neck = scene.createObject(bones::kNeck, bodies[2]);
    // Entry 3 is the head, whose position is given in the chest's space. The marker is a child of
    // the chest, so the same offset puts it right on the head's joint, and it stays there if the
    // head comes off.
    neck.transform().setLocalPosition(plan.bones[3].position);

    // Keeps a reference to `look`, which is fine here because both end with this call.
    Dresser dress(look);
    VisualKit kit;
    const float sides[] = {-1, 1};
    // The case numbers are the indices of the plan. Upper and lower segments alternate, so halving
    // the distance from the first of a kind gives the side: for body 6, (6 - 4) / 2 = 1, the right
    // arm.
    for (size_t i = 0; i < bodies.size(); ++i) {
        switch (i) {
            case 0: dress.pelvis(kit); break;
            case 1: dress.spine(kit); break;
            case 2: dress.chest(kit); break;
            case 3: dress.head(kit); break;
            case 4:
            case 6: dress.upperArm(kit, sides[(i - 4) / 2]); break;
            case 5:
            case 7: dress.lowerArm(kit, sides[(i - 5) / 2]); break;
            case 8:
            case 10: dress.upperLeg(kit, sides[(i - 8) / 2]); break;
            case 9:
            case 11: dress.lowerLeg(kit, sides[(i - 9) / 2]); break;
            default: break;
        }
        // Flushed once per body, so that the pieces gathered in this round hang on this body and
        // move with it.
        kit.flush(scene, *bodies[i]);
    }
    return findHumanoidParts(root);
}

// Looks the parts up by their path below the root, so the names here have to match those in
// `bones` and the nesting has to match the plan's parents. A part that has been moved out from
// under its parent is not found, nor are those below it.
HumanoidParts findHumanoidParts(eng::GameObject& root) {
    HumanoidParts p;
    p.root = &root;
    auto& t = root.transform();
    p.pelvis = t.find("Pelvis");
    p.spine = t.find("Pelvis/Spine");
    p.chest = t.find("Pelvis/Spine/Chest");
    p.head = t.find("Pelvis/Spine/Chest/Head");
    p.neck = t.find("Pelvis/Spine/Chest/Neck");
    p.upperArmL = t.find("Pelvis/Spine/Chest/UpperArm_L");
    p.lowerArmL = t.find("Pelvis/Spine/Chest/UpperArm_L/LowerArm_L");
    p.upperArmR = t.find("Pelvis/Spine/Chest/UpperArm_R");
    p.lowerArmR = t.find("Pelvis/Spine/Chest/UpperArm_R/LowerArm_R");
    p.upperLegL = t.find("Pelvis/UpperLeg_L");
    p.lowerLegL = t.find("Pelvis/UpperLeg_L/LowerLeg_L");
    p.upperLegR = t.find("Pelvis/UpperLeg_R");
    p.lowerLegR = t.find("Pelvis/UpperLeg_R/LowerLeg_R");
    // The neck is left out, being a marker and not a body. Parts that were not found are skipped,
    // so the list can be shorter than twelve and its indices are then no longer those of the plan.
    for (auto* o : {p.pelvis, p.spine, p.chest, p.head, p.upperArmL, p.lowerArmL, p.upperArmR, p.lowerArmR, p.upperLegL,
                    p.lowerLegL, p.upperLegR, p.lowerLegR})
        if (o) p.limbs.push_back(o);
    return p;
}

}  // namespace content
