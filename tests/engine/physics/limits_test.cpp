#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/WorldImpl.h"
#include "engine/services/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// Lines of the log at or above warning level that contain `text`.
int linesWith(const Log& log, const std::string& text) {
    int n = 0;
    for (const Log::Line& l : log.lines())
        if (l.level >= LogLevel::Warning && l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace

// A field outside its sane range is refused or clamped with one log line naming it, and
// the body it belongs to lands on the floor like any other, finite.
TEST(Limits, OutOfRangeFieldsAreCorrectedOnceAndTheBodyStaysSane) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* field;  // as the log names it
        std::function<void(Rigidbody&)> spoil;
        std::function<void(Rigidbody&)> check;
        bool inWorld = false;  // spoiled once the body is in the world
    };
    const Case cases[] = {
        {"SphereCollider.radius", [](Rigidbody& b) { b.getComponent<SphereCollider>()->radius = 1e10f; },
         [](Rigidbody& b) { EXPECT_EQ(b.getComponent<SphereCollider>()->radius, detail::kMaxExtent); }},
        {"SphereCollider.radius", [](Rigidbody& b) { b.getComponent<SphereCollider>()->radius = NAN; },
         [](Rigidbody& b) { EXPECT_EQ(b.getComponent<SphereCollider>()->radius, 0.5f); }},
        // -0 used to count as the smallest mass: one push then flung it away.
        {"Rigidbody.mass", [](Rigidbody& b) { b.mass = -0.f; }, [](Rigidbody& b) { EXPECT_EQ(b.mass, 1.f); }},
        {"Rigidbody.mass", [](Rigidbody& b) { b.mass = -3; }, [](Rigidbody& b) { EXPECT_EQ(b.mass, 1.f); }},
        {"Rigidbody.mass", [](Rigidbody& b) { b.mass = 1e30f; },
         [](Rigidbody& b) { EXPECT_EQ(b.mass, detail::kMaxMass); }},
        {"Rigidbody.mass", [](Rigidbody& b) { b.mass = inf; }, [](Rigidbody& b) { EXPECT_EQ(b.mass, 1.f); }},
        {"Rigidbody.maxAngularVelocity", [](Rigidbody& b) { b.maxAngularVelocity = -1; },
         [](Rigidbody& b) { EXPECT_EQ(b.maxAngularVelocity, Rigidbody::kDefaultMaxAngularVelocity); }},
        {"Transform.scale",
         [](Rigidbody& b) {
             b.transform().setLocalScale({1, NAN, 1});
         },
         [](Rigidbody&) {}},
        {"Rigidbody.velocity",
         [](Rigidbody& b) {
             b.setVelocity({1e30f, 0, 0});
         },
         [](Rigidbody& b) { EXPECT_LE(b.speed(), detail::kMaxSpeed); }, true},
    };
    for (const Case& c : cases) {
        Rigidbody* ball = nullptr;
        PhysicsScene ps([&](Scene& s) {
            addFloor(s);
            ball = &addBall(s, {0, 3, 0}, 0.5f);
            if (!c.inWorld) c.spoil(*ball);
        });
        if (c.inWorld) c.spoil(*ball);
        ps.frames(120);
        EXPECT_EQ(linesWith(ps.engine.log(), c.field), 1) << c.field;
        EXPECT_TRUE(ball->transform().position().isFinite()) << c.field;
        EXPECT_TRUE(ball->velocity().isFinite()) << c.field;
        c.check(*ball);
    }
}

// A -0 mass on a limb was taken as 0.1 g: one blast then pulled its joint 200 m apart.
TEST(Limits, ALimbGivenNoMassKeepsItsJointThroughABlast) {
    Rigidbody *upper = nullptr, *lower = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        auto limb = [&](const char* name, float y) -> Rigidbody& {
            auto& o = s.createObject(name);
            o.transform().setPosition({0, y, 0});
            auto& cap = o.addComponent<CapsuleCollider>();
            cap.radius = 0.06f;
            cap.height = 0.45f;
            auto& rb = o.addComponent<Rigidbody>();
            rb.mass = 3;
            return rb;
        };
        upper = &limb("Upper", 1.5f);
        lower = &limb("Lower", 1.05f);
        lower->mass = -0.f;
        auto& j = lower->gameObject().addComponent<CharacterJoint>();
        j.anchor = {0, 0.225f, 0};
        j.connectedBody = upper;
    });
    ps.frames(2);
    lower->setVelocity({60, 0, 0});
    lower->addTorque({90, 90, 90}, ForceMode::Impulse);
    float widest = 0;
    for (int i = 0; i < 120; ++i) {
        ps.frames(1);
        widest = std::max(widest, ps.physics->largestJointGap());
    }
    EXPECT_EQ(lower->mass, 1.f);
    EXPECT_LT(widest, 0.1f);
}

// A body whose pose or velocity keeps going non-finite is put back once, then held still
// for good: two log lines in all, not one every step.
TEST(Limits, ABodyThatKeepsBlowingUpIsStoppedForGoodAndLoggedOnce) {
    Rigidbody* ball = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        ball = &addBall(s, {0, 3, 0});
    });
    ps.frames(5);
    const Vec3 before = ball->transform().position();
    for (int i = 0; i < 200; ++i) {
        // What a broken constraint or a bad value inside Bullet would do to it.
        if (btRigidBody* b = ball->state()->body.get())
            if (!b->isStaticOrKinematicObject()) b->setLinearVelocity(btVector3(NAN, 0, 0));
        ps.frames(1);
        ASSERT_TRUE(ball->transform().position().isFinite()) << i;
    }
    EXPECT_EQ(linesWith(ps.engine.log(), "non-finite"), 2);
    EXPECT_EQ(linesWith(ps.engine.log(), "held still for good"), 1);
    EXPECT_LT(distance(ball->transform().position(), before), 0.5f);
    // The rest of the world goes on.
    Rigidbody* other = nullptr;
    auto& o = ps.scene().createObject("Other");
    o.transform().setPosition({3, 3, 0});
    o.addComponent<SphereCollider>();
    other = &o.addComponent<Rigidbody>();
    ps.frames(90);
    EXPECT_NEAR(other->transform().position().y, 0.5f, 0.05f);
}

// A body that left the world through a hole in the floor is removed below the scene's
// floor limit, or put back where it started when the scene says so; one line each time.
TEST(Limits, BodiesBelowTheFloorLimitAreRemovedOrPutBack) {
    for (bool putBack : {false, true}) {
        Rigidbody* ball = nullptr;
        PhysicsScene ps([&](Scene& s) {
            ball = &addBall(s, {2, 1, 0}, 0.2f, "Pot");
            if (putBack) PhysicsWorld::of(s.engine())->setFallLimit(-10, true);
        });
        EXPECT_EQ(ps.physics->fallLimit(), putBack ? -10.f : PhysicsWorld::kDefaultFallLimit);
        if (!putBack) {
            // About 4.6 s to fall 101 m.
            ps.frames(60 * 5);
            EXPECT_EQ(ps.scene().find("Pot"), nullptr);
            EXPECT_EQ(ps.physics->bodyCount(), 0);
            EXPECT_EQ(linesWith(ps.engine.log(), "'Pot' fell below the floor limit (y -100) and was removed"), 1);
            continue;
        }
        ps.frames(60 * 2);  // 1.5 s to fall 11 m
        EXPECT_EQ(linesWith(ps.engine.log(), "'Pot' fell below the floor limit (y -10) and was put back"), 1);
        EXPECT_GT(ball->transform().position().y, -10.f);
        EXPECT_NEAR(ball->transform().position().x, 2.f, 1e-4f);
    }
    // Each scene starts from the default.
    PhysicsScene fresh;
    EXPECT_EQ(fresh.physics->fallLimit(), PhysicsWorld::kDefaultFallLimit);
}
