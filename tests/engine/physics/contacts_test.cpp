#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// Keeps every contact and trigger report its object receives.
class Recorder : public ComponentOf<Recorder> {
public:
    struct Hit {
        Collider* collider;
        Rigidbody* rigidbody;
        GameObject* gameObject;
        Vec3 relativeVelocity;
        std::vector<ContactPoint> contacts;
    };
    std::vector<Hit> hits;
    std::vector<Collider*> triggers;

    void onCollisionEnter(const Collision& c) override {
        hits.push_back({c.collider, c.rigidbody, c.gameObject, c.relativeVelocity, c.contacts});
    }
    void onTriggerEnter(Collider& other) override { triggers.push_back(&other); }
};

Rigidbody& floatingBall(Scene& s, Vec3 at, Vec3 velocity, const char* name) {
    Rigidbody& b = addBall(s, at, 0.5f, name);
    b.useGravity = false;
    b.setVelocity(velocity);
    return b;
}

}  // namespace

TEST(Contacts, RelativeVelocityIsTakenBeforeTheSolverAndReachesBothSides) {
    Rigidbody *a = nullptr, *b = nullptr;
    PhysicsScene ps([&](Scene& s) {
        a = &floatingBall(s, {-2, 1, 0}, {3, 0, 0}, "A");
        b = &floatingBall(s, {2, 1, 0}, {-4, 0, 0}, "B");
        a->gameObject().addComponent<Recorder>();
        b->gameObject().addComponent<Recorder>();
    });
    auto* ra = a->getComponent<Recorder>();
    auto* rb = b->getComponent<Recorder>();
    ASSERT_TRUE(ps.framesUntil([&] { return !ra->hits.empty(); }, 120));
    ASSERT_EQ(ra->hits.size(), 1u);
    ASSERT_EQ(rb->hits.size(), 1u);
    // Head-on at 3 and 4 units/s: 7 units/s, whatever the bounce did afterwards.
    EXPECT_NEAR(ra->hits[0].relativeVelocity.length(), 7.f, 1e-3f);
    EXPECT_NEAR(ra->hits[0].relativeVelocity.x, -7.f, 1e-3f);  // the other minus this one
    EXPECT_NEAR(rb->hits[0].relativeVelocity.x, 7.f, 1e-3f);
    EXPECT_EQ(ra->hits[0].rigidbody, b);
    EXPECT_EQ(ra->hits[0].gameObject, &b->gameObject());
    EXPECT_EQ(ra->hits[0].collider, b->getComponent<Collider>());
    ASSERT_FALSE(ra->hits[0].contacts.empty());
    // Normals point from the other side toward the receiver.
    EXPECT_LT(ra->hits[0].contacts[0].normal.x, -0.9f);
    EXPECT_GT(rb->hits[0].contacts[0].normal.x, 0.9f);
    EXPECT_EQ(ra->hits[0].contacts[0].thisCollider, a->getComponent<Collider>());
    EXPECT_NEAR(ra->hits[0].contacts[0].point.x, 0.f, 0.3f);
    // After the solver the balls no longer approach each other.
    EXPECT_LE(a->velocity().x - b->velocity().x, 1e-3f);
}

TEST(Contacts, StaticSideGetsTheReportWithNoBody) {
    Rigidbody* ball = nullptr;
    BoxCollider* floor = nullptr;
    PhysicsScene ps([&](Scene& s) {
        floor = &addFloor(s);
        floor->gameObject().addComponent<Recorder>();
        ball = &addBall(s, {0, 3, 0});
        ball->gameObject().addComponent<Recorder>();
    });
    auto* rf = floor->getComponent<Recorder>();
    auto* rball = ball->getComponent<Recorder>();
    ASSERT_TRUE(ps.framesUntil([&] { return !rf->hits.empty(); }, 120));
    ASSERT_EQ(rball->hits.size(), 1u);
    EXPECT_EQ(rball->hits[0].rigidbody, nullptr);
    EXPECT_EQ(rball->hits[0].gameObject, &floor->gameObject());
    // Fell 2.5 units: about sqrt(2 g h) = 7 units/s at impact.
    EXPECT_NEAR(rball->hits[0].relativeVelocity.length(), std::sqrt(2 * 9.81f * 2.5f), 0.5f);
    EXPECT_GT(rball->hits[0].contacts[0].normal.y, 0.9f);
    EXPECT_EQ(rf->hits[0].rigidbody, ball);
    // Resting on the floor afterwards reports nothing new.
    ps.frames(60);
    EXPECT_EQ(rball->hits.size(), 1u);
}

TEST(Contacts, ChildColliderReportsToItsOwnObjectAndToTheBodyObject) {
    Rigidbody* body = nullptr;
    GameObject* child = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        auto& o = s.createObject("Body");
        o.transform().setPosition({0, 2, 0});
        body = &o.addComponent<Rigidbody>();
        o.addComponent<Recorder>();
        child = &s.createObject("Foot", &o);
        child->transform().setLocalPosition({0, -0.5f, 0});
        child->addComponent<BoxCollider>().size = {1, 0.2f, 1};
        child->addComponent<Recorder>();
    });
    ASSERT_TRUE(ps.framesUntil([&] { return !body->getComponent<Recorder>()->hits.empty(); }, 120));
    EXPECT_EQ(child->getComponent<Recorder>()->hits.size(), 1u);
    EXPECT_EQ(child->getComponent<BoxCollider>()->attachedRigidbody(), body);
    // The compound body lands on its foot, which sits 0.5 below the body's origin.
    ps.frames(60);
    EXPECT_NEAR(body->transform().position().y, 0.6f, 0.05f);
}

// A fast stone thrown at a thin limb from many directions never passes through it.
TEST(Contacts, FastSmallStoneDoesNotTunnelThroughAThinLimb) {
    int hitsReported = 0;
    for (int trial = 0; trial < 24; ++trial) {
        float angle = -60.f + 5.f * static_cast<float>(trial);  // degrees about y
        float lift = 0.1f * static_cast<float>(trial % 5) - 0.2f;
        Rigidbody *stone = nullptr, *limb = nullptr;
        Vec3 dir = Quat::angleAxis(angle, Vec3::up()) * Vec3::forward();
        PhysicsScene ps([&](Scene& s) {
            auto& l = s.createObject("Limb");
            l.transform().setPosition({0, 1, 0});
            auto& cap = l.addComponent<CapsuleCollider>();
            cap.radius = 0.1f;
            cap.height = 1.0f;
            limb = &l.addComponent<Rigidbody>();
            limb->useGravity = false;
            limb->mass = 3;
            stone = &addBall(s, Vec3{0, 1 + lift, 0} - dir * 6.f, 0.1f, "Stone");
            stone->useGravity = false;
            stone->mass = 0.2f;
            stone->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
            stone->setVelocity(dir * 110.f);
            stone->gameObject().addComponent<Recorder>();
        });
        ps.frames(12);  // the stone would be 15 units further without the limb
        auto* rec = stone->getComponent<Recorder>();
        ASSERT_FALSE(rec->hits.empty()) << "trial " << trial;
        hitsReported += rec->hits[0].rigidbody == limb;
        EXPECT_NEAR(rec->hits[0].relativeVelocity.length(), 110.f, 1.f) << "trial " << trial;
        // Still on the near side of the limb, or slowed by it: never 110 units/s beyond.
        float along = dot(stone->transform().position() - Vec3{0, 1, 0}, dir);
        EXPECT_TRUE(along < 0.5f || dot(stone->velocity(), dir) < 100.f) << "trial " << trial;
        EXPECT_GT(limb->speed(), 0.5f) << "trial " << trial;
    }
    EXPECT_EQ(hitsReported, 24);
}

// A swept stone's contact carries the speed from when it was predicted, with the sign of
// "the other minus this" on both sides, whichever of the two bodies Bullet puts first in
// the pair (the one that joined the world first). A stone added first used to trail the
// limb it struck at a small gap, its hit never reported.
TEST(Contacts, SweptContactKeepsItsSignWhicheverBodyComesFirst) {
    for (bool stoneFirst : {true, false}) {
        Rigidbody *stone = nullptr, *limb = nullptr;
        auto makeLimb = [&](Scene& s) {
            auto& l = s.createObject("Limb");
            l.transform().setPosition({0, 1, 0});
            auto& cap = l.addComponent<CapsuleCollider>();
            cap.radius = 0.1f;
            cap.height = 1.0f;
            limb = &l.addComponent<Rigidbody>();
            limb->useGravity = false;
            limb->mass = 3;
            l.addComponent<Recorder>();
        };
        auto makeStone = [&](Scene& s) {
            stone = &addBall(s, {0, 1, -6}, 0.1f, "Stone");
            stone->useGravity = false;
            stone->mass = 0.2f;
            stone->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
            stone->setVelocity({0, 0, 110});
            stone->gameObject().addComponent<Recorder>();
        };
        PhysicsScene ps([&](Scene& s) {
            if (stoneFirst) makeStone(s);
            makeLimb(s);
            if (!stoneFirst) makeStone(s);
        });
        ps.frames(12);
        auto* rs = stone->getComponent<Recorder>();
        auto* rl = limb->getComponent<Recorder>();
        ASSERT_EQ(rs->hits.size(), 1u) << "stone first " << stoneFirst;
        ASSERT_EQ(rl->hits.size(), 1u) << "stone first " << stoneFirst;
        EXPECT_NEAR(rs->hits[0].relativeVelocity.z, -110.f, 1.f) << "stone first " << stoneFirst;
        EXPECT_NEAR(rl->hits[0].relativeVelocity.z, 110.f, 1.f) << "stone first " << stoneFirst;
    }
}

// Dropped, or thrown down fast enough to be swept (the solver's predicted contact used to
// stop a swept box at the floor and leave it a third of its bounce).
TEST(Contacts, BouncinessOneCombinedByMaximumReboundsAtFullSpeed) {
    struct Case {
        float bounciness;
        Combine mode;
        float expectedRatio;
        float thrownAt;  // downward speed given at the start
    };
    const Case cases[] = {{1, Combine::Maximum, 1.f, 0},   {1, Combine::Average, 0.5f, 0},
                          {0, Combine::Average, 0.f, 0},   {1, Combine::Maximum, 1.f, 30},
                          {1, Combine::Average, 0.5f, 30}, {0, Combine::Average, 0.f, 30}};
    for (const Case& c : cases) {
        Rigidbody* box = nullptr;
        float impact = 0;
        PhysicsScene ps([&](Scene& s) {
            addFloor(s);
            auto& o = s.createObject("Box");
            o.transform().setPosition({0, 3, 0});
            auto& col = o.addComponent<BoxCollider>();
            col.material = std::make_shared<PhysicMaterial>();
            col.material->bounciness = c.bounciness;
            col.material->bounceCombine = c.mode;
            box = &o.addComponent<Rigidbody>();
            o.addComponent<Recorder>();
        });
        auto* rec = box->getComponent<Recorder>();
        if (c.thrownAt > 0) box->setVelocity({0, -c.thrownAt, 0});
        ASSERT_TRUE(ps.framesUntil([&] { return !rec->hits.empty(); }, 120));
        impact = rec->hits[0].relativeVelocity.length();
        float rebound = 0;
        for (int i = 0; i < 6; ++i) {
            ps.frames(1);
            rebound = std::max(rebound, box->velocity().y);
        }
        EXPECT_NEAR(rebound / impact, c.expectedRatio, 0.08f)
            << "bounciness " << c.bounciness << " thrown at " << c.thrownAt;
    }
}

TEST(Contacts, FrictionCombineModesSetHowFarABoxSlides) {
    struct Case {
        Combine mode;
        float mu;  // box 0.2 against floor 0.6
    };
    const Case cases[] = {
        {Combine::Average, 0.4f}, {Combine::Minimum, 0.2f}, {Combine::Maximum, 0.6f}, {Combine::Multiply, 0.12f}};
    for (const Case& c : cases) {
        Rigidbody* box = nullptr;
        PhysicsScene ps([&](Scene& s) {
            auto& floor = addFloor(s);
            floor.material = std::make_shared<PhysicMaterial>();
            floor.material->dynamicFriction = 0.6f;
            auto& o = s.createObject("Box");
            o.transform().setPosition({0, 0.25f, 0});
            auto& col = o.addComponent<BoxCollider>();
            col.size = {1, 0.5f, 1};
            col.material = std::make_shared<PhysicMaterial>();
            col.material->dynamicFriction = 0.2f;
            col.material->frictionCombine = c.mode;
            box = &o.addComponent<Rigidbody>();
            box->angularDrag = 0;
        });
        ps.frames(6);
        box->setVelocity({4, 0, 0});
        ps.frames(300);
        float expected = 16.f / (2 * c.mu * 9.81f);
        EXPECT_NEAR(box->transform().position().x, expected, expected * 0.15f) << "mu " << c.mu;
    }
}

TEST(Contacts, TriggerReportsOncePerEnteringCollider) {
    BoxCollider* trigger = nullptr;
    std::vector<Rigidbody*> balls;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        trigger = &addBox(s, {0, 1, 0}, {6, 2, 6}, "Zone");
        trigger->isTrigger = true;
        trigger->gameObject().addComponent<Recorder>();
        for (int i = 0; i < 3; ++i) {
            balls.push_back(&addBall(s, {-2.f + 2.f * static_cast<float>(i), 4.f + static_cast<float>(i), 0}, 0.3f));
            balls.back()->gameObject().addComponent<Recorder>();
        }
    });
    ps.frames(180);  // they fall in and rest inside the volume
    auto* rec = trigger->getComponent<Recorder>();
    ASSERT_EQ(rec->triggers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rec->triggers[i]->attachedRigidbody(), balls[i]);
        EXPECT_EQ(balls[i]->getComponent<Recorder>()->triggers.size(), 1u);
        EXPECT_EQ(balls[i]->getComponent<Recorder>()->triggers[0], trigger);
        // The trigger pushed nothing: the balls lie on the floor inside it.
        EXPECT_NEAR(balls[i]->transform().position().y, 0.3f, 0.05f);
    }
    // Out and back in again: a new entry.
    balls[0]->transform().setPosition({20, 0.3f, 0});
    ps.frames(5);
    balls[0]->transform().setPosition({-2, 0.3f, 0});
    ps.frames(5);
    EXPECT_EQ(rec->triggers.size(), 4u);
}

namespace {
// Removes its own object, and the other one, on the first contact; pushes a new body.
class Destroyer : public ComponentOf<Destroyer> {
public:
    void onCollisionEnter(const Collision& c) override {
        ++calls;
        scene().destroy(gameObject());
        scene().destroy(*c.gameObject);
        auto& spawned = scene().createObject("Spawned");
        spawned.transform().setPosition({0, 5, 0});
        spawned.addComponent<SphereCollider>();
        spawned.addComponent<Rigidbody>().setVelocity({0, 1, 0});
    }
    int calls = 0;
};
}  // namespace

TEST(Contacts, CallbacksMayDestroyObjectsAndAddBodies) {
    Rigidbody* a = nullptr;
    PhysicsScene ps([&](Scene& s) {
        a = &floatingBall(s, {-2, 1, 0}, {5, 0, 0}, "A");
        floatingBall(s, {2, 1, 0}, {-5, 0, 0}, "B");
        floatingBall(s, {0, 1, 2}, {0, 0, -5}, "C");
        a->gameObject().addComponent<Destroyer>();
    });
    EXPECT_EQ(ps.physics->bodyCount(), 3);
    ps.frames(60);
    EXPECT_EQ(ps.scene().find("A"), nullptr);
    GameObject* spawned = ps.scene().find("Spawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(ps.physics->bodyCount(), 2);              // C and the spawned one
    EXPECT_LT(spawned->transform().position().y, 5.f);  // it falls: it is simulated
}

// An animated (kinematic) enemy limb walking into a trigger carried by a player object
// with no body of its own.
TEST(Contacts, KinematicBodyEnteringAStaticTriggerIsReported) {
    Rigidbody* limb = nullptr;
    BoxCollider* zone = nullptr;
    PhysicsScene ps([&](Scene& s) {
        auto& player = s.createObject("Player");
        player.transform().setPosition({5, 1, 0});
        auto& volume = s.createObject("Volume", &player);
        zone = &volume.addComponent<BoxCollider>();
        zone->isTrigger = true;
        player.addComponent<Recorder>();
        volume.addComponent<Recorder>();
        limb = &addBall(s, {0, 1, 0}, 0.3f, "EnemyLimb");
        limb->isKinematic = true;
    });
    for (int i = 0; i < 60; ++i) {
        limb->transform().setPosition(limb->transform().position() + Vec3{0.1f, 0, 0});
        ps.frames(1);
    }
    auto* rec = zone->getComponent<Recorder>();
    ASSERT_EQ(rec->triggers.size(), 1u);
    EXPECT_EQ(rec->triggers[0]->attachedRigidbody(), limb);
    // The player object has no body: the trigger's own object is told, not its parent.
    EXPECT_TRUE(zone->gameObject().transform().parent()->getComponent<Recorder>()->triggers.empty());
}

TEST(Contacts, EachColliderOfACompoundBodyEntersATriggerOnce) {
    BoxCollider* zone = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        zone = &addBox(s, {0, 1, 0}, {8, 2, 8}, "Zone");
        zone->isTrigger = true;
        zone->gameObject().addComponent<Recorder>();
        auto& body = s.createObject("Dumbbell");
        body.transform().setPosition({0, 4, 0});
        body.addComponent<Rigidbody>();
        for (float x : {-1.5f, 1.5f}) {
            auto& end = s.createObject("End", &body);
            end.transform().setLocalPosition({x, x > 0 ? 0.6f : 0.f, 0});  // one end lower: enters first
            end.addComponent<SphereCollider>().radius = 0.3f;
        }
    });
    ps.frames(180);
    auto* rec = zone->getComponent<Recorder>();
    ASSERT_EQ(rec->triggers.size(), 2u);
    EXPECT_NE(rec->triggers[0], rec->triggers[1]);
}

TEST(Contacts, FlagsAndMaterialsWrittenAtRunTimeApply) {
    Rigidbody* ball = nullptr;
    BoxCollider* shelf = nullptr;
    BoxCollider* floor = nullptr;
    PhysicsScene ps([&](Scene& s) {
        floor = &addFloor(s);
        shelf = &addBox(s, {0, 2, 0}, {4, 0.2f, 4}, "Shelf");
        ball = &addBall(s, {0, 3, 0});
    });
    ps.frames(60);
    EXPECT_NEAR(ball->transform().position().y, 2.6f, 0.05f);  // resting on the shelf
    shelf->isTrigger = true;
    // A bouncy material given to the floor at run time takes part in the next contact.
    floor->material = std::make_shared<PhysicMaterial>();
    floor->material->bounciness = 1;
    floor->material->bounceCombine = Combine::Maximum;
    ball->wakeUp();
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
        ps.frames(1);
        float y = ball->transform().position().y;
        if (y < 0.7f) landed = true;
        if (landed) highest = std::max(highest, y);
    }
    EXPECT_TRUE(landed);       // fell through the shelf, now a trigger
    EXPECT_GT(highest, 1.5f);  // and bounced off the floor
}

// Fast bodies of every kind are swept without asking for it: a stone, a pot-sized box and
// a limb-sized capsule, at blast and throw speeds, against a 0.3 m wall from several
// angles. None ends up inside or beyond it.
TEST(Contacts, FastBodiesNeverPassThroughAThinWall) {
    struct Case {
        const char* what;
        float speed;
        std::function<void(GameObject&)> shape;
    };
    const Case cases[] = {
        {"stone", 110, [](GameObject& o) { o.addComponent<SphereCollider>().radius = 0.1f; }},
        {"pot", 60,
         [](GameObject& o) {
             o.addComponent<BoxCollider>().size = {0.3f, 0.2f, 0.3f};
         }},
        {"forearm", 100,
         [](GameObject& o) {
             auto& c = o.addComponent<CapsuleCollider>();
             c.radius = 0.04f;
             c.height = 0.33f;
         }},
    };
    for (const Case& c : cases)
        for (float angle : {0.f, 25.f, 60.f}) {
            Rigidbody* body = nullptr;
            Vec3 dir = Quat::angleAxis(angle, Vec3::up()) * Vec3::forward();
            PhysicsScene ps([&](Scene& s) {
                addBox(s, {0, 1.5f, 3}, {20, 3, 0.3f}, "Wall");  // faces at z 2.85 and 3.15
                auto& o = s.createObject(c.what);
                o.transform().setPosition(Vec3{0, 1.5f, 3} - dir * 2.f);
                c.shape(o);
                body = &o.addComponent<Rigidbody>();
                body->useGravity = false;  // the mode stays Discrete: no content opts in
                body->setVelocity(dir * c.speed);
            });
            float farthest = -1e9f;
            for (int i = 0; i < 30; ++i) {
                ps.frames(1);
                farthest = std::max(farthest, body->transform().position().z);
            }
            EXPECT_LT(farthest, 2.85f) << c.what << " at " << angle;
        }
}

// Whenever a limb turned or slowed a swept stone, the stone and the limb are told of the
// hit exactly once: also when the stone only grazed the limb's top and the solver turned
// it away before the two ever touched.
TEST(Contacts, AStoneTurnedByALimbAlwaysReportsTheHit) {
    for (float over : {0.f, 0.1f, 0.15f, 0.18f, 0.2f, 0.22f, 0.25f}) {
        Rigidbody *stone = nullptr, *limb = nullptr;
        PhysicsScene ps([&](Scene& s) {
            auto& l = s.createObject("Limb");
            l.transform().setPosition({0, 1, 0});
            auto& cap = l.addComponent<CapsuleCollider>();
            cap.radius = 0.12f;
            cap.height = 0.6f;
            cap.direction = 0;  // lying across the stone's path
            limb = &l.addComponent<Rigidbody>();
            limb->useGravity = false;
            limb->mass = 10;
            l.addComponent<Recorder>();
            stone = &addBall(s, {0, 1 + over, -4}, 0.1f, "Stone");
            stone->useGravity = false;
            stone->mass = 0.5f;
            stone->setVelocity({0, -0.05f * 56, 56});
            stone->gameObject().addComponent<Recorder>();
        });
        ps.frames(20);
        const bool turned = distance(stone->velocity(), Vec3{0, -0.05f * 56, 56}) > 1;
        const size_t hits = stone->getComponent<Recorder>()->hits.size();
        EXPECT_EQ(hits, turned ? 1u : 0u) << "over " << over;
        EXPECT_EQ(limb->getComponent<Recorder>()->hits.size(), hits) << "over " << over;
        if (hits) {
            EXPECT_NEAR(stone->getComponent<Recorder>()->hits[0].relativeVelocity.length(), 56, 1) << over;
        }
    }
}

// Two bodies whose colliders sit off their centres (each a compound to Bullet) meet once:
// a swept stone's predicted hit is not told again when the real contact is already going
// on, which Bullet's compound-compound pair does not list among its manifolds.
TEST(Contacts, OffsetCollidersMeetingFastReportOneHit) {
    for (int variant = 0; variant < 4; ++variant) {
        const bool stoneOffset = variant & 1, limbOffset = variant & 2;
        Rigidbody *stone = nullptr, *limb = nullptr;
        PhysicsScene ps([&](Scene& s) {
            auto& l = s.createObject("Limb");
            l.transform().setPosition({0, 1, 0});
            limb = &l.addComponent<Rigidbody>();
            limb->useGravity = false;
            limb->mass = 3;
            l.addComponent<Recorder>();
            auto& lc = s.createObject("LimbShape", &l);
            lc.transform().setLocalPosition({0, limbOffset ? 0.2f : 0.f, 0});
            auto& cap = lc.addComponent<CapsuleCollider>();
            cap.radius = 0.1f;
            cap.height = 1.0f;
            auto& st = s.createObject("Stone");
            st.transform().setPosition({0, 1.2f, stoneOffset ? -6.1f : -6.f});
            stone = &st.addComponent<Rigidbody>();
            stone->useGravity = false;
            stone->mass = 0.2f;
            stone->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
            st.addComponent<Recorder>();
            auto& sc = s.createObject("StoneShape", &st);
            sc.transform().setLocalPosition({0, 0, stoneOffset ? 0.1f : 0.f});
            sc.addComponent<SphereCollider>().radius = 0.1f;
            stone->setVelocity({0, 0, 110});
        });
        ps.frames(12);
        EXPECT_EQ(stone->getComponent<Recorder>()->hits.size(), 1u);
        EXPECT_EQ(limb->getComponent<Recorder>()->hits.size(), 1u);
    }
}

// A fast stone stopped by its predicted contact with a body of several colliders (a pan:
// its dish and its handle) is told which collider it struck, not the body's first, and
// bounces off it as that collider's material says; and a pan thrown at a stone tells
// which of its own colliders met it, and bounces by that one's material too.
TEST(Contacts, APredictedHitNamesTheColliderStruck) {
    for (bool stoneThrown : {true, false}) {
        Rigidbody *stone = nullptr, *pan = nullptr;
        BoxCollider* dish = nullptr;
        PhysicsScene ps([&](Scene& s) {
            auto& p = s.createObject("Pan");
            p.transform().setPosition({0, 1, stoneThrown ? 0.f : -6.f});
            pan = &p.addComponent<Rigidbody>();
            pan->useGravity = false;
            pan->mass = 1;
            auto& h = s.createObject("Handle", &p);
            h.transform().setLocalPosition({0.3f, 0, 0});
            h.addComponent<BoxCollider>().size = {0.4f, 0.1f, 0.1f};
            auto& d = s.createObject("Dish", &p);
            d.transform().setLocalPosition({-0.3f, 0, 0});
            dish = &d.addComponent<BoxCollider>();
            dish->size = {0.4f, 0.1f, 0.4f};
            dish->material = std::make_shared<PhysicMaterial>();
            dish->material->bounciness = 1;
            dish->material->bounceCombine = Combine::Maximum;
            pan->gameObject().addComponent<Recorder>();
            // In the path of the pan's centre, which its sweep follows.
            stone = &addBall(s, {-0.2f, 1, stoneThrown ? -6.f : 0.f}, 0.1f, "Stone");
            stone->useGravity = false;
            stone->mass = 0.2f;
            stone->gameObject().addComponent<Recorder>();
            Rigidbody* thrown = stoneThrown ? stone : pan;
            thrown->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
            thrown->setVelocity({0, 0, 110});
        });
        float parting = 0;  // the stone's speed away from the pan, after the hit
        for (int i = 0; i < 12; ++i) {
            ps.frames(1);
            const float apart = pan->velocity().z - stone->velocity().z;
            parting = std::max(parting, stoneThrown ? apart : -apart);
        }
        // Fully bouncy: they part as fast as they met.
        EXPECT_NEAR(parting, 110.f, 10.f) << stoneThrown;
        const auto& hits = stone->getComponent<Recorder>()->hits;
        ASSERT_EQ(hits.size(), 1u) << stoneThrown;
        EXPECT_EQ(hits[0].collider, dish) << stoneThrown;
        const auto& panHits = pan->getComponent<Recorder>()->hits;
        ASSERT_EQ(panHits.size(), 1u) << stoneThrown;
        ASSERT_FALSE(panHits[0].contacts.empty());
        EXPECT_EQ(panHits[0].contacts[0].thisCollider, dish) << stoneThrown;
    }
}
