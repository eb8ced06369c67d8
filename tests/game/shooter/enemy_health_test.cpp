/*
 * Covers how an enemy dies once its hit points run out. Each test builds a Walker, calls
 * TakeDamage directly so that no gun is involved, and then looks at the bones, agent, animator,
 * head tag and removal. Time is moved on through the world's frames and seconds, because the body
 * goes some while after the death.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/game/GameWorld.h"
#include "tests/game/shooter/ShooterPieces.h"

namespace {

// One walking soldier on a floor, the player's camera 8 m away.
struct Walker {
    explicit Walker(int buildIndex = -1, int health = 50)
        : world(
              [this, health](eng::Scene& s) {
                  pieces::floor(s);
                  pieces::camera(s, {0, 1.6f, 8});
                  soldier = pieces::enemy(s, {0, 0, 0}, health);
              },
              buildIndex) {
        world.frames(2);
    }
    // Must stay declared before world. Members are initialised in this order, so pointers the
    // build lambda stores while world is constructed are not reset to null afterwards.
    pieces::Enemy soldier;
    GameWorld world;
};

// Empty entries are skipped. A false result means that no listed bone is kinematic, while true
// needs just one.
bool anyKinematic(const game::EnemyHealth& h) {
    for (const auto& b : h.enemy_rigidibodies)
        if (b.get() && b->isKinematic) return true;
    return false;
}

}  // namespace

TEST(EnemyHealthTest, DamageToZeroOrBelowKillsAndLessDoesNot) {
    struct Case {
        int damage;
        bool dead;
    };
    // Starting from 50, the cases leave 1, 0 and -30: zero already counts as dead, and the health
    // is not clamped.
    for (Case k : {Case{49, false}, Case{50, true}, Case{80, true}}) {
        Walker w;
        game::EnemyHealth& h = *w.soldier.health;
        EXPECT_EQ(h.currentHealth, 50) << "the starting health when the scene starts";
        h.TakeDamage(k.damage, {});
        EXPECT_EQ(h.currentHealth, 50 - k.damage);
        EXPECT_EQ(h.isdead, k.dead) << k.damage;
        EXPECT_EQ(anyKinematic(h), !k.dead) << "the bones turn physical only at death";
        EXPECT_EQ(w.soldier.root->getComponent<eng::NavMeshAgent>()->enabled(), !k.dead);
        EXPECT_EQ(w.soldier.root->getComponent<eng::Animator>()->enabled(), !k.dead);
        EXPECT_EQ(w.soldier.head->tag(), k.dead ? "options" : "head") << "no gun counts a headshot on a corpse";
    }
}

TEST(EnemyHealthTest, TheBodyIsRemovedAfterThreeAndAHalfSecondsOrSevenInTheSceneAtIndexTwo) {
    struct Case {
        int buildIndex;
        float lingers;
    };
    // Each case looks 0.1 s before and 0.1 s after the limit, for example at 3.4 s and 3.6 s.
    for (Case k : {Case{-1, 3.5f}, Case{3, 3.5f}, Case{2, 7.0f}}) {
        Walker w(k.buildIndex);
        w.soldier.health->TakeDamage(100, {});
        w.world.seconds(k.lingers - 0.1f);
        EXPECT_TRUE(w.world.named("Soldier")) << "index " << k.buildIndex;
        w.world.seconds(0.2f);
        EXPECT_FALSE(w.world.named("Soldier")) << "index " << k.buildIndex;
    }
}

TEST(EnemyHealthTest, AnEnemyWithoutAnAgentStopsDyingBeforeItsTagsAndRemoval) {
    Walker w;
    w.world.scene().destroy(*w.soldier.root->getComponent<eng::NavMeshAgent>());
    w.world.frames(1);
    w.soldier.health->TakeDamage(60, {});
    EXPECT_TRUE(w.soldier.health->isdead);
    EXPECT_FALSE(anyKinematic(*w.soldier.health)) << "the bones still fall";
    EXPECT_EQ(w.soldier.head->tag(), "head");
    // Five seconds is well past the 3.5 s after which a complete enemy is removed in this scene.
    w.world.seconds(5);
    EXPECT_TRUE(w.world.named("Soldier"));
}
