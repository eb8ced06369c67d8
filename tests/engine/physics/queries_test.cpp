/*
 * Checks that rays and sphere overlaps find the right colliders, in the right order, and lead back
 * to the engine's own objects. Each test builds a small scene in a callback that keeps pointers to
 * its objects, then queries the physics world directly. Several queries follow a change of layer,
 * trigger setting or enabled state with no frame between, so such changes must show at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

TEST(Queries, RaycastReportsColliderBodyPointNormalAndDistance) {
    Rigidbody* ball = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        ball = &addBall(s, {0, 3, 0});
        // Kinematic, so gravity can't pull the ball away from y = 3. Its top is then at 3.5, which
        // is 6.5 below the ray's start.
        ball->isKinematic = true;
    });
    RaycastHit hit;
    ASSERT_TRUE(ps.physics->raycast({{0, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, ball->getComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, ball);
    EXPECT_EQ(hit.transform(), &ball->transform());
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    // Too short, and beside the ball: the static floor with no body.
    EXPECT_FALSE(ps.physics->raycast({{0, 10, 0}, {0, -1, 0}}, hit, 6));
    ASSERT_TRUE(ps.physics->raycast({{3, 10, 0}, {0, -1, 0}}, hit));
    // A collider with no Rigidbody still counts as a hit, so code reading a hit must allow for a
    // null body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 10.f, 1e-3f);
    // Everything along the ray, nearest first.
    auto all = ps.physics->raycastAll({{0, 10, 0}, {0, -1, 0}}, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].rigidbody, ball);
    EXPECT_EQ(all[1].rigidbody, nullptr);
}

TEST(Queries, LayerMasksAndTriggersFilterRays) {
    GameObject *ignored = nullptr, *trigger = nullptr, *floor = nullptr;
    PhysicsScene ps([&](Scene& s) {
        floor = &addFloor(s).gameObject();
        ignored = &addBox(s, {0, 2, 0}, {1, 1, 1}, "Ignored").gameObject();
        ignored->setLayer(kIgnoreRaycastLayer);
        auto& t = addBox(s, {0, 4, 0}, {1, 1, 1}, "Zone");
        t.isTrigger = true;
        trigger = &t.gameObject();
    });
    RaycastHit hit;
    Ray down{{0, 10, 0}, {0, -1, 0}};
    // From above, the ray meets the trigger at y = 4.5, the ignored box at 2.5 and the floor at 0.
    // The default mask leaves out the ignored layer, and triggers are skipped by a separate
    // setting.
    ASSERT_TRUE(ps.physics->raycast(down, hit));
    EXPECT_EQ(&hit.collider->gameObject(), floor);  // past the trigger and the ignored box
    // A mask naming every layer brings back the ignored box but not the trigger, which the mask
    // has no say in.
    ASSERT_TRUE(ps.physics->raycast(down, hit, 100, kAllLayers));
    EXPECT_EQ(&hit.collider->gameObject(), ignored);
    ps.physics->setQueriesHitTriggers(true);
    ASSERT_TRUE(ps.physics->raycast(down, hit));
    EXPECT_EQ(&hit.collider->gameObject(), trigger);
    // Rays that make no sense find nothing.
    EXPECT_FALSE(ps.physics->raycast({{0, 10, 0}, {0, 0, 0}}, hit));
    EXPECT_FALSE(ps.physics->raycast({{NAN, 10, 0}, {0, -1, 0}}, hit));
    // `hit` held the trigger before these two rays, so a failed query must not leave an old result
    // behind.
    EXPECT_EQ(hit.collider, nullptr);
}

TEST(Queries, OverlapSphereOrdersByDistanceThenByJoinOrder) {
    std::vector<Rigidbody*> b;
    PhysicsScene ps([&](Scene& s) {
        // Created out of order of distance, so that the result can't come out right by creation
        // order alone. Far's centre lies exactly 3 away, on the edge of the query sphere.
        b.push_back(&addBall(s, {3, 0, 0}, 0.5f, "Far"));
        b.push_back(&addBall(s, {1, 0, 0}, 0.5f, "Near"));
        b.push_back(&addBall(s, {0, 0, 2}, 0.5f, "MidA"));
        b.push_back(&addBall(s, {0, 2, 0}, 0.5f, "MidB"));  // as far as MidA, joined later
        b.push_back(&addBall(s, {9, 0, 0}, 0.5f, "Outside"));
        for (Rigidbody* r : b) r->useGravity = false;
    });
    auto names = [&](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(ps.physics->overlapSphere({0, 0, 0}, 3)),
              (std::vector<std::string>{"Near", "MidA", "MidB", "Far"}));
    // Touching the edge counts; a layer left out of the mask doesn't.
    b[1]->gameObject().setLayer(5);
    EXPECT_EQ(names(ps.physics->overlapSphere({0, 0, 0}, 3, kAllLayers & ~(1u << 5))),
              (std::vector<std::string>{"MidA", "MidB", "Far"}));
    // A disabled collider is gone from the world.
    b[2]->getComponent<Collider>()->setEnabled(false);
    // Near is back although it is still on layer 5: only the explicit mask of the query before
    // left it out.
    EXPECT_EQ(names(ps.physics->overlapSphere({0, 0, 0}, 3)), (std::vector<std::string>{"Near", "MidB", "Far"}));
}

TEST(Queries, SceneGravityIsPerSceneAndDefaultsToEarth) {
    PhysicsScene ps;
    EXPECT_EQ(ps.physics->gravity(), (Vec3{0, -9.81f, 0}));
    // Gravity is set while the scene is being built, so it has to belong to the scene being loaded
    // and last through its frames.
    ps.engine.scenes().add("space", [&](Scene&) { ps.physics->setGravity({0, -1.6f, 0}); });
    ps.engine.loadSceneNow("space");
    Rigidbody& b = addBall(ps.scene(), {0, 10, 0});
    // One second of free fall at 1.6 gives a speed of 1.6; there is no floor to stop the ball.
    ps.frames(60);
    EXPECT_NEAR(b.velocity().y, -1.6f, 0.05f);
    ps.engine.loadSceneNow("test");
    EXPECT_EQ(ps.physics->gravity(), (Vec3{0, -9.81f, 0}));
}

TEST(Queries, CompoundBodyLosesAChildColliderAtRunTime) {
    Rigidbody* body = nullptr;
    BoxCollider* wing = nullptr;
    PhysicsScene ps([&](Scene& s) {
        auto& o = s.createObject("Body");
        o.transform().setPosition({0, 5, 0});
        body = &o.addComponent<Rigidbody>();
        body->isKinematic = true;
        o.addComponent<SphereCollider>().radius = 0.5f;
        auto& w = s.createObject("Wing", &o);
        w.transform().setLocalPosition({3, 0, 0});
        // The wing has no Rigidbody of its own, so its collider joins the parent's body: a hit
        // names the wing as collider and the parent as body.
        wing = &w.addComponent<BoxCollider>();
    });
    RaycastHit hit;
    Ray down{{3, 10, 0}, {0, -1, 0}};
    ASSERT_TRUE(ps.physics->raycast(down, hit));
    EXPECT_EQ(hit.collider, wing);
    EXPECT_EQ(hit.rigidbody, body);
    wing->setEnabled(false);
    EXPECT_FALSE(ps.physics->raycast(down, hit));
    // Steps are taken while the wing is out, so enabling it has to put it back into a body that
    // has been simulated without it.
    ps.frames(5);
    wing->setEnabled(true);
    ASSERT_TRUE(ps.physics->raycast(down, hit));
    EXPECT_EQ(hit.collider, wing);
    ps.scene().destroy(wing->gameObject());
    ps.frames(2);
    EXPECT_FALSE(ps.physics->raycast(down, hit));
    // The sphere at the body's centre must outlive the wing: destroying one child collider takes
    // away that shape, not the whole body.
    ASSERT_TRUE(ps.physics->raycast({{0, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.rigidbody, body);
}
