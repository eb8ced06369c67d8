/*
 * Checks the ragdoll builders as they leave their templates, without stepping the physics. Each
 * test builds into the template store of a fresh CastScene and reads bodies, joints, tags and
 * bounds straight from the returned parts. The numbering test needs no scene, since it only
 * compares the names that the look functions return for thrower and roster indices.
 */
#include "content/characters/Humanoid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/characters/Cast.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/characters/CastScene.h"

using namespace content;

namespace {

// Joins the thrower looks and the creature looks into one list. Both loops run up to a count from
// the cast, so a look added there is tested without a change here, as long as Count stays the last
// enumerator.
std::vector<HumanoidLook> everyHumanoidLook() {
    std::vector<HumanoidLook> out;
    for (int i = 0; i < cast::kThrowerRagdolls; ++i) out.push_back(cast::throwerLook(i));
    for (int i = 0; i < static_cast<int>(cast::Creature::Count); ++i)
        out.push_back(cast::creatureLook(static_cast<cast::Creature>(i)));
    return out;
}

}  // namespace

// The plan every caller builds on: twelve bodies in a pelvis-rooted tree, each with one
// collider and a joint to its parent's body, masses that add up to the look's, feet on
// the ground and the head at the look's height; visuals without colliders, ahead of
// the child bones so a limb's first renderer is its own.
TEST(HumanoidTest, EveryLookBuildsTheSameSoundRagdoll) {
    CastScene t;
    for (const HumanoidLook& look : everyHumanoidLook()) {
        SCOPED_TRACE(look.name);
        HumanoidParts p = buildHumanoid(t.store(), look);
        ASSERT_EQ(p.limbs.size(), 12u);
        ASSERT_NE(p.neck, nullptr);
        EXPECT_EQ(p.pelvis->transform().parent(), p.root);
        // The extremes start far outside the size of a figure, so the first visual measured
        // replaces both.
        float mass = 0, lowest = 1e9f, highest = -1e9f;
        for (auto* limb : p.limbs) {
            auto* rb = limb->getComponent<eng::Rigidbody>();
            ASSERT_NE(rb, nullptr) << limb->name();
            mass += rb->mass;
            std::vector<eng::Collider*> colliders;
            limb->getComponents(colliders);
            EXPECT_EQ(colliders.size(), 1u) << limb->name();
            auto* joint = limb->getComponent<eng::CharacterJoint>();
            // The pelvis is the root of the joint tree and has nothing to hang from; each other
            // limb must be joined to the body of its direct transform parent, not to a more
            // distant one.
            if (limb == p.pelvis) {
                EXPECT_EQ(joint, nullptr);
            } else {
                ASSERT_NE(joint, nullptr) << limb->name();
                EXPECT_EQ(joint->connectedBody.get(), limb->transform().parent()->getComponent<eng::Rigidbody>());
                EXPECT_LE(joint->lowTwistLimit, joint->highTwistLimit);
            }
            ASSERT_GT(limb->transform().childCount(), 0u);
            EXPECT_NE(limb->transform().child(0).getComponent<eng::MeshRenderer>(), nullptr) << limb->name();
            for (auto* child : limb->transform().children())
                if (child->getComponent<eng::MeshRenderer>()) {
                    EXPECT_EQ(child->getComponent<eng::Collider>(), nullptr) << child->path();
                    // Opposite corners of the mesh's own bounds are taken through the child's
                    // transform, so its position and scale count towards the measured height.
                    eng::Vec3 lo =
                        child->transform().transformPoint(child->getComponent<eng::MeshRenderer>()->mesh->boundsMin());
                    eng::Vec3 hi =
                        child->transform().transformPoint(child->getComponent<eng::MeshRenderer>()->mesh->boundsMax());
                    lowest = std::min(lowest, lo.y);
                    highest = std::max(highest, hi.y);
                }
        }
        // The tolerance is a thousandth of the total, to absorb rounding in the sum: a look of 80
        // kg may be off by 0.08 kg.
        EXPECT_NEAR(mass, look.totalMass, look.totalMass * 1e-3f);
        EXPECT_NEAR(lowest, 0, 0.05f) << "feet off the ground";
        // For a look 1.8 m tall, the highest visual must lie between 1.62 m and 2.43 m.
        EXPECT_GT(highest, look.height * 0.9f);
        EXPECT_LT(highest, look.height * 1.35f);  // hats and helmets on top
        // Each figure goes before the next is built, so the looks do not pile up in the shared
        // store.
        t.store().destroy(*p.root);
    }
}

TEST(HumanoidTest, CreaturesArePushedByTheirTrunk) {
    CastScene t;
    for (int i = 0; i < static_cast<int>(cast::Creature::Count); ++i) {
        HumanoidParts p = cast::buildCreature(t.store(), static_cast<cast::Creature>(i));
        for (auto* limb : p.limbs) {
            // Pelvis, spine and chest carry the tag for being pushed; head, arms and legs must all
            // carry the enemy tag instead.
            bool trunk = limb == p.pelvis || limb == p.spine || limb == p.chest;
            EXPECT_EQ(limb->tag(), trunk ? "hitmebutton" : "Enemy")
                << cast::creatureName(static_cast<cast::Creature>(i)) << " " << limb->name();
        }
    }
}

TEST(CastTest, ThrowerAndRosterNumbering) {
    std::set<std::string> names;
    // The set drops repeated names, so two throwers sharing one would bring the count below 14.
    for (int i = 0; i < cast::kThrowerRagdolls; ++i) names.insert(cast::throwerLook(i).name);
    EXPECT_EQ(names.size(), 14u) << "every thrower ragdoll is a different character";
    EXPECT_EQ(cast::throwerLook(3).name, "Police officer");
    EXPECT_EQ(cast::throwerLook(5).name, "Woman");
    // A roster slot is the thrower index less 3: slot 0 is thrower 3, the police officer, and slot
    // 2 is thrower 5, the woman.
    for (int slot = 0; slot < cast::kRosterRagdolls; ++slot)
        EXPECT_EQ(cast::rosterLook(slot).name, cast::throwerLook(slot + 3).name);
    // Indices outside 0..13 fall back to the man in the suit. Roster slot 11 maps to thrower 14
    // and so gets the same fallback.
    for (int bad : {-1, 14, 99}) EXPECT_EQ(cast::throwerLook(bad).name, "Man in suit");
    EXPECT_EQ(cast::rosterLook(11).name, "Man in suit");
}

TEST(CastTest, TheHorseStandsOnFourHooves) {
    CastScene t;
    HorseParts h = buildHorse(t.store());
    ASSERT_EQ(h.legs.size(), 8u);
    ASSERT_EQ(h.limbs.size(), 12u);
    for (int leg = 0; leg < 4; ++leg) {
        // The legs are stored in pairs with the lower part second, so leg 0 reads entry 1 and leg
        // 3 reads entry 7.
        eng::GameObject* lower = h.legs[static_cast<size_t>(leg * 2 + 1)];
        auto* rb = lower->getComponent<eng::Rigidbody>();
        ASSERT_NE(rb, nullptr);
        // The bottom of the lower leg's capsule touches the ground.
        EXPECT_NEAR(lower->transform().position().y - 0.6f, 0, 0.02f) << lower->name();
    }
}
