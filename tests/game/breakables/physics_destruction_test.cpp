#include "game/breakables/physics_destruction.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/GameWorld.h"
#include "tests/game/breakables/BreakablePieces.h"

namespace {

// A 40 kg statue on the floor, and something flying into its side.
struct StatueHit {
    const char* selfTag;
    const char* otherTag;
    float speed;  // m/s of the thing thrown at it
    float mass;   // kg of the thing thrown at it
    bool breaks;
};

struct Statue {
    TestBreakable parts;
    game::physics_destruction* breaker = nullptr;
    eng::SphereCollider* head = nullptr;
    eng::AudioSource* audio = nullptr;
};

Statue buildStatue(eng::Scene& s, const char* tag) {
    Statue st;
    st.parts = testBreakable(s, {0, 0.3f, 0}, 40);
    if (*tag) st.parts.intact->setTag(tag);
    st.head = &st.parts.intact->addComponent<eng::SphereCollider>();
    st.head->isTrigger = true;
    st.head->center = {0, 0.5f, 0};
    // The sound sits beside the intact object, which is switched off before it plays.
    st.audio = &s.createObject("Statue sound").addComponent<eng::AudioSource>();
    st.audio->playOnAwake = false;
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = "stone_break";
    clip->samples.assign(2000, 0.1f);
    st.audio->clip = clip;
    st.breaker = &st.parts.intact->addComponent<game::physics_destruction>();
    st.breaker->object_ok = st.parts.intact;
    st.breaker->object_ok_boxcolliders = {st.parts.collider};
    st.breaker->object_cell_fractures.assign(st.parts.cells.begin(), st.parts.cells.end());
    st.breaker->cubeaudio = st.audio;
    st.breaker->headtrigger_collider = st.head;
    return st;
}

}  // namespace

// What breaks a statue: a ragdoll limb ("Enemy"), a thrown prop ("Ammo") or the keeper's
// ("Back") at any speed, anything when it leaves the statue moving at 1 m/s or more;
// a statue tagged "Low" minds only its own speed.
TEST(PhysicsDestructionTest, BreaksOnTaggedTouchesOrOnItsOwnSpeed) {
    const StatueHit cases[] = {
        {"", "Enemy", 1, 1, true},   {"", "Ammo", 1, 1, true}, {"", "Back", 1, 1, true},      {"", "", 1, 1, false},
        {"", "Finish", 1, 1, false}, {"", "", 12, 20, true},   {"Low", "Enemy", 1, 1, false}, {"Low", "", 12, 20, true},
    };
    for (const StatueHit& c : cases) {
        Statue st;
        GameWorld w([&](eng::Scene& s) {
            pieces::floor(s);
            st = buildStatue(s, c.selfTag);
            flyingBall(s, {-1.5f, 0.3f, 0}, {c.speed, 0, 0}, c.mass, c.otherTag, 0.15f);
        });
        w.seconds(1.5f);
        SCOPED_TRACE(std::string("statue '") + c.selfTag + "', hit by '" + c.otherTag + "' at " +
                     std::to_string(c.speed));
        EXPECT_EQ(broken(st.parts), c.breaks);
        EXPECT_EQ(st.parts.intact->activeSelf(), !c.breaks);
    }
}

TEST(PhysicsDestructionTest, TheBreakFreesTheCellsWithNewMassesAndPlaysTheSound) {
    Statue st;
    GameWorld w([&](eng::Scene& s) {
        pieces::floor(s);
        st = buildStatue(s, "");
        flyingBall(s, {-1.5f, 0.3f, 0}, {2, 0, 0}, 1, "Enemy", 0.15f);
    });
    ASSERT_TRUE(w.until([&] { return broken(st.parts); }, 120));
    EXPECT_FALSE(st.head->enabled());
    EXPECT_FALSE(st.parts.collider->enabled());
    for (eng::GameObject* cell : st.parts.cells) {
        EXPECT_EQ(cell->transform().parent(), nullptr) << "cells leave the intact object";
        auto* rb = cell->getComponent<eng::Rigidbody>();
        EXPECT_GE(rb->mass, game::physics_destruction::kMinCellMass);
        EXPECT_LE(rb->mass, game::physics_destruction::kMaxCellMass);
        EXPECT_NE(rb->mass, 2.f) << "a new mass is drawn";
        EXPECT_EQ(rb->drag, 0.f);
        EXPECT_EQ(rb->angularDrag, 0.f);
        EXPECT_EQ(rb->collisionDetectionMode, eng::CollisionDetectionMode::ContinuousDynamic);
    }
    ASSERT_EQ(w.plays("stone_break"), 1);
    EXPECT_GE(st.audio->pitch, game::physics_destruction::kMinPitch);
    EXPECT_LE(st.audio->pitch, game::physics_destruction::kMaxPitch);
    EXPECT_NE(st.audio->pitch, 1.f);
    // The cells fall where the statue stood, and lie on the floor.
    w.seconds(2);
    for (eng::GameObject* cell : st.parts.cells) {
        eng::Vec3 p = cell->transform().position();
        EXPECT_GT(p.y, 0) << "on the floor, not through it";
        EXPECT_LT(std::abs(p.x) + std::abs(p.z), 3) << "near where the statue stood";
    }
}
