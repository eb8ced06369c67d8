#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/scenes/KitchenScenes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/SavedKeys.h"
#include "game/ragdolls/head_lost.h"
#include "tests/game/GameWorld.h"

using namespace eng;

namespace {

// The kitchen sandbox with the point explosion at its top level and the power slider at
// its strongest step, as a player who bought every upgrade has it.
struct StrongestBlasts {
    StrongestBlasts()
        : w(content::scenes::buildKitchenSandbox, -1, {}, [](GameWorld& ww) {
              content::scenes::registerKitchenScenes(ww.engine);
              game::set(ww.prefs(), game::kExplosionLevel, 5);
              game::set(ww.prefs(), game::kExplosionSliderValue, 5);
          }) {
        w.engine.loadSceneNow(content::scenes::kKitchenSandbox);
        w.frames(1);
        w.scene().findPath("Weapons UI/ExplosionButton")->getComponent<Button>()->press();
    }
    // The man's chest while he is whole, else null.
    GameObject* chest() {
        for (auto* g : w.scene().findComponents<game::head_lost>(true))
            if (g->gameObject().name() == "Chest" && !g->gameObject().destroying()) return &g->gameObject();
        return nullptr;
    }
    GameWorld w;
};

}  // namespace

// Fifty of the strongest point explosions set off on the man one after the other: no
// limb strays more than 10 cm from its joint at any step, each is back within 2 cm a
// second after the blast, and none leaves the room (12 x 14 m under 4.2 m).
TEST(BlastHold, FiftyStrongestBlastsLeaveHimInOnePieceInsideTheRoom) {
    StrongestBlasts k;
    k.w.seconds(2);
    PhysicsWorld& world = *PhysicsWorld::of(k.w.engine);
    float widest = 0, widestSettled = 0;
    int blasts = 0;
    for (; blasts < 50 && k.chest(); ++blasts) {
        k.w.tapAt(k.chest()->transform().position());
        for (int i = 0; i < 75 && k.chest(); ++i) {
            k.w.frames(1);
            widest = std::max(widest, world.largestJointGap());
            if (i == 60) widestSettled = std::max(widestSettled, world.largestJointGap());
            // Looked up each frame: a man lying out of view for long is replaced.
            GameObject* chest = k.chest();
            if (!chest) break;
            for (Rigidbody* rb : chest->transform().root()->getComponentsInChildren<Rigidbody>()) {
                const Vec3 p = rb->worldCenterOfMass();
                // Inside the shell, give or take a limb pressed a little into a wall.
                ASSERT_TRUE(std::abs(p.x) < 6.1f && std::abs(p.z) < 7.1f && p.y > -0.1f && p.y < 4.3f)
                    << rb->gameObject().name() << " left the room in blast " << blasts << " at " << p.x << " " << p.y
                    << " " << p.z << " frame " << i;
            }
        }
    }
    if (std::getenv("BLAST_FIGURES"))
        std::printf("blasts %d widest %.3f settled %.3f\n", blasts, static_cast<double>(widest),
                    static_cast<double>(widestSettled));
    EXPECT_EQ(blasts, 50) << "he came apart";
    EXPECT_LT(widest, 0.10f);
    EXPECT_LT(widestSettled, 0.02f);
}
