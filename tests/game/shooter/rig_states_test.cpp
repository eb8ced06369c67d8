/*
 * Tests the components that turn an animated rig into loose physics, and those that change or
 * detach its parts. Rig supplies two kinematic limbs under one root, and wire hands them to the
 * component under test. The switching tests follow a fixed course: a trigger, bodies released a
 * frame or so later, and the root removed about five seconds after that.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/ragdolls/desligarrigidbodies.h"
#include "game/ragdolls/detach_parent.h"
#include "game/ragdolls/kinematicsoff.h"
#include "game/ragdolls/rigidiebodieskinematics.h"
#include "game/shooter/EnemyHealth.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using eng::Vec3;

namespace {

// A two-limb rig hanging in the air on kinematic bodies, under the root "Rig".
struct Rig {
    eng::GameObject* root = nullptr;
    std::vector<eng::Rigidbody*> bodies;
};

// The limbs are 0.5 m high with centres 0.6 m apart, which leaves a gap of 0.1 m, so they do not
// push each other when released. The returned pointers belong to the scene and are good for as
// long as it keeps the objects.
Rig rig(eng::Scene& s, Vec3 at = {0, 2, 5}) {
    Rig r;
    r.root = &s.createObject("Rig");
    r.root->transform().setPosition(at);
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& limb = s.createObject(i == 0 ? "Torso" : "Leg", r.root);
        limb.transform().setLocalPosition({0, -0.6f * static_cast<float>(i), 0});
        auto& rb = limb.addComponent<eng::Rigidbody>();
        rb.isKinematic = true;
        limb.addComponent<eng::BoxCollider>().size = {0.4f, 0.5f, 0.3f};
        r.bodies.push_back(&rb);
    }
    return r;
}

// Works for any component that has the body list and the spawn object under these names.
template <class T>
void wire(T& c, const Rig& r) {
    for (eng::Rigidbody* b : r.bodies) c.enemy_rigidibodies.emplace_back(b);
    c.spawn = r.root;
}

// True when both limbs are kinematic, so a false result proves that at least one was released.
bool kinematic(const Rig& r) { return r.bodies[0]->isKinematic && r.bodies[1]->isKinematic; }

}  // namespace

TEST(RigStatesTest, AGunsContactSwitchesTheRigOnceInTheNextFrameAndTheFirstRemovalWins) {
    Rig r;
    game::rigidiebodieskinematics* sw = nullptr;
    eng::GameObject* gun = nullptr;
    GameWorld w([&](eng::Scene& s) {
        r = rig(s);
        sw = &r.bodies[0]->gameObject().addComponent<game::rigidiebodieskinematics>();
        wire(*sw, r);
        gun = &s.createObject("Thrown gun");
        gun->setTag("Guns");
    });
    w.frames(1);
    // The contact is made by hand and passed in directly, which fixes the frame it happens in and
    // lets the test look before the next one.
    eng::Collision touch;
    touch.gameObject = gun;
    sw->onCollisionEnter(touch);
    EXPECT_TRUE(kinematic(r)) << "not in the frame of the contact";
    w.frames(1);
    EXPECT_FALSE(kinematic(r)) << "in the next one";
    w.seconds(1);
    // A second contact a second later must not restart the countdown. The checks fall at about 4.9
    // s and 5.1 s after the first; a restart would keep the rig until 6 s.
    sw->onCollisionEnter(touch);
    w.seconds(3.9f);
    EXPECT_TRUE(w.named("Rig"));
    w.seconds(0.2f);
    EXPECT_FALSE(w.named("Rig")) << "5 s after the first contact";
}

TEST(RigStatesTest, OnlyARealTouchOfAGunsObjectSwitchesTheRig) {
    for (const char* tag : {"Guns", "Enemy"}) {
        Rig r;
        GameWorld w([&](eng::Scene& s) {
            r = rig(s, {0, 1, 3});
            wire(r.bodies[0]->gameObject().addComponent<game::rigidiebodieskinematics>(), r);
            // The ball flies along +z at the height of the torso, which carries the component, and
            // covers the 3 m well within the second. The two runs differ in the tag alone.
            eng::GameObject& ball = pieces::box(s, {0, 1, 0}, tag, 2, "Ball");
            ball.getComponent<eng::Rigidbody>()->setVelocity({0, 0, 12});
        });
        w.seconds(1);
        EXPECT_EQ(kinematic(r), std::string_view(tag) != "Guns") << tag;
    }
}

TEST(RigStatesTest, KinematicsoffFollowsTheEnemysHealthAndSwitchesWhenItDies) {
    Rig r;
    game::EnemyHealth* health = nullptr;
    GameWorld w([&](eng::Scene& s) {
        r = rig(s);
        // This health has no body list and the rig has no agent, so the release and removal seen
        // below are the work of kinematicsoff.
        health = &r.root->addComponent<game::EnemyHealth>();
        wire(r.bodies[0]->gameObject().addComponent<game::kinematicsoff>(), r);
    });
    w.seconds(1);
    EXPECT_TRUE(kinematic(r)) << "a living enemy keeps its animated rig";
    EXPECT_EQ(w.find<game::kinematicsoff>().Currenthealth, 50);
    health->TakeDamage(50, {});
    w.frames(1);
    // The release comes one frame later than the death, so the first frame after the damage still
    // shows the animated rig.
    EXPECT_TRUE(kinematic(r));
    w.frames(1);
    EXPECT_FALSE(kinematic(r));
    w.seconds(4.8f);
    EXPECT_TRUE(w.named("Rig"));
    w.seconds(0.3f);
    EXPECT_FALSE(w.named("Rig"));
}

TEST(RigStatesTest, AWeightlessRigFloatsAndItsLimbsAreBouncy) {
    struct Case {
        bool box;
        float bounciness;
    };
    // Box limbs bounce fully, while a capsule limb gets slightly less.
    for (Case k : {Case{true, 1.0f}, Case{false, 0.97f}}) {
        eng::GameObject* limb = nullptr;
        eng::GameObject* other = nullptr;
        GameWorld w([&](eng::Scene& s) {
            pieces::wall(s, {0, 2, 6}, "Untagged", {6, 6, 1});
            eng::GameObject& root = s.createObject("Floater");
            root.addComponent<game::desligarrigidbodies>();
            limb = &s.createObject("Limb", &root);
            limb->transform().setPosition({0, 2, 3});
            limb->addComponent<eng::Rigidbody>().mass = 3;
            if (k.box)
                limb->addComponent<eng::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
            else
                limb->addComponent<eng::CapsuleCollider>();
            // A box outside the rig keeps the default surface.
            other = &pieces::box(s, {5, 2, 0});
        });
        w.seconds(1);
        // Under normal gravity the limb would have fallen almost 5 m in this second.
        EXPECT_NEAR(limb->transform().position().y, 2, 1e-3f) << "it floats in place";
        auto* body = limb->getComponent<eng::Rigidbody>();
        EXPECT_EQ(body->collisionDetectionMode, eng::CollisionDetectionMode::ContinuousDynamic);
        const eng::Collider& c = *limb->getComponent<eng::Collider>();
        EXPECT_EQ(c.bounciness(), k.bounciness);
        EXPECT_EQ(c.staticFriction(), 5);
        EXPECT_EQ(c.dynamicFriction(), 5);
        EXPECT_EQ(c.sharedMaterial().bounceCombine, eng::Combine::Maximum);
        EXPECT_EQ(c.sharedMaterial().frictionCombine, eng::Combine::Minimum);
        // Guards against writing the new values into a surface that other colliders share.
        EXPECT_EQ(other->getComponent<eng::Collider>()->bounciness(), 0) << "no one else's surface changes";

        // The wall's centre is 3 m away, so at 6 m/s the limb meets it within half a second, and
        // the rest of the 1.2 s shows the way back.
        body->setVelocity({0, 0, 6});
        w.seconds(1.2f);
        EXPECT_LT(body->velocity().z, -1.5f) << "it bounced back off the wall";
        EXPECT_NEAR(limb->transform().position().y, 2, 0.05f) << "and goes on floating";
    }
}

TEST(RigStatesTest, ADetachedPartKeepsItsPlaceInTheWorld) {
    GameWorld w([](eng::Scene& s) {
        eng::GameObject& root = s.createObject("Holder");
        root.transform().setPosition({1, 2, 3});
        root.transform().setRotation(eng::Quat::euler(0, 90, 0));
        eng::GameObject& part = s.createObject("Part", &root);
        part.transform().setLocalPosition({0, 0, 1});
        part.addComponent<game::detach_parent>();
    });
    w.frames(1);
    eng::GameObject* part = w.named("Part");
    EXPECT_EQ(part->transform().parent(), nullptr);
    // Turned by 90 degrees, the holder's local +z points along world +x, so the part stands at (1,
    // 2, 3) + (1, 0, 0) = (2, 2, 3). Keeping its local position instead would have moved it to (0,
    // 0, 1).
    EXPECT_LT(eng::distance(part->transform().position(), {2, 2, 3}), 1e-4f);
}
