#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/KitchenScenes.h"
#include "engine/core/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/SavedKeys.h"
#include "game/ragdolls/head_lost.h"
#include "game/weapons/ammoinvisibleexplosion.h"
#include "game/weapons/clickexplode.h"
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
        w.frames(1);
        blastSpeed =
            w.find<game::clickexplode>().ammotaginvisible->getComponent<game::ammoinvisibleexplosion>()->explosionforce;
    }
    // The man's chest while he is whole, else null. Looked up each time: a man lying out
    // of view for long is replaced.
    GameObject* chest() {
        for (auto* g : w.scene().findComponents<game::head_lost>(true))
            if (g->gameObject().name() == "Chest" && !g->gameObject().destroying()) return &g->gameObject();
        return nullptr;
    }
    std::vector<Rigidbody*> limbs() {
        GameObject* c = chest();
        if (!c) return {};
        std::vector<Rigidbody*> all = c->transform().root()->getComponentsInChildren<Rigidbody>();
        // The chest first: it is what a player aims at.
        std::stable_partition(all.begin(), all.end(), [&](Rigidbody* rb) { return &rb->gameObject() == c; });
        return all;
    }
    // Whether a tap at a screen point fires at him: over no canvas control, and the first
    // thing the tap's ray meets there is one of his limbs.
    bool tapMeetsHim(Vec2 point) {
        const EventSystem* ui = w.engine.system<EventSystem>();
        if (ui && ui->raycast(point)) return false;
        RaycastHit hit;
        if (!PhysicsWorld::of(w.engine)->raycast(Camera::main(w.scene())->screenPointToRay(point), hit, 150))
            return false;
        return hit.rigidbody && hit.rigidbody->gameObject().transform().root() == chest()->transform().root();
    }
    // A screen point on screen where a tap fires at him, tried at each limb's centre, the
    // chest first; none when every limb is hidden or covered.
    std::optional<Vec2> tapPoint() {
        Camera* cam = Camera::main(w.scene());
        const float width = static_cast<float>(w.engine.screen().width);
        const float height = static_cast<float>(w.engine.screen().height);
        for (Rigidbody* rb : limbs()) {
            const Vec3 s = cam->worldToScreenPoint(rb->worldCenterOfMass());
            if (s.z <= 0 || s.x < 1 || s.y < 1 || s.x > width - 1 || s.y > height - 1) continue;
            if (tapMeetsHim({s.x, s.y})) return Vec2{s.x, s.y};
        }
        return std::nullopt;
    }
    // Whether a blast pushed him in the last frame: it sets every limb in its reach off at
    // its own speed after the step, so they are read at exactly that speed.
    bool justPushed() {
        int flung = 0;
        for (Rigidbody* rb : limbs())
            if (std::abs(rb->velocity().length() - blastSpeed) < 0.01f) ++flung;
        return flung >= 2;
    }
    GameWorld w;
    float blastSpeed = 0;
};

}  // namespace

// Fifty of the strongest point explosions set off on the man one after the other, each
// tapped where a player sees him and no button is in the way: every blast flings him, no
// limb strays more than 10 cm from its joint at any step, each is back within 2 cm a
// second after the blast's last push, and none leaves the room (12 x 14 m under 4.2 m).
TEST(BlastHold, FiftyStrongestBlastsLeaveHimInOnePieceInsideTheRoom) {
    StrongestBlasts k;
    k.w.seconds(2);
    PhysicsWorld& world = *PhysicsWorld::of(k.w.engine);
    float widest = 0, widestSettled = 0;
    int blasts = 0, pushes = 0, missed = 0;
    // One frame, with every limb checked to be inside the shell, give or take a limb
    // pressed a little into a wall. False once he is no longer whole.
    auto frame = [&](int i) {
        k.w.frames(1);
        widest = std::max(widest, world.largestJointGap());
        for (Rigidbody* rb : k.limbs()) {
            const Vec3 p = rb->worldCenterOfMass();
            EXPECT_TRUE(std::abs(p.x) < 6.1f && std::abs(p.z) < 7.1f && p.y > -0.1f && p.y < 4.3f)
                << rb->gameObject().name() << " left the room in blast " << blasts << " at " << p.x << " " << p.y << " "
                << p.z << " frame " << i;
        }
        return k.chest() != nullptr && !::testing::Test::HasFailure();
    };
    EXPECT_EQ(k.blastSpeed, 45.f) << "not the strongest blast";
    while (blasts < 50 && k.chest() && !::testing::Test::HasFailure()) {
        // Out of view or behind a button, a player waits until he shows (one lying out of
        // view is put back in his place after 3 s).
        std::optional<Vec2> at = k.tapPoint();
        for (int wait = 0; !at && wait < 300 && frame(-1 - wait); ++wait) at = k.tapPoint();
        ASSERT_TRUE(at) << "no limb of his could be tapped for 5 s before blast " << blasts;
        // The blast's unseen ball pushes again at each new touch while it lasts, and the
        // gap counted as settled is read a second after the last push (the blast itself
        // goes off in the tap's first frame, which is measured too).
        int sincePush = -1;
        k.w.engine.input().pointerPressed(Input::kMouse, *at);
        bool aimed = true;
        for (int i = 0; i < 300 && (i < 77 || sincePush < 62); ++i) {
            const bool whole = frame(i);
            // The tap fires after the frame's physics step: a man flying fast may have left
            // the point by then, and the blast goes off behind him. Tapped again, not counted.
            if (i == 0) {
                k.w.engine.input().pointerReleased(Input::kMouse);
                aimed = whole && k.tapMeetsHim(*at);
            }
            if (!whole) break;
            if (k.justPushed()) {
                sincePush = 0;
                ++pushes;
            } else if (sincePush >= 0) {
                ++sincePush;
            }
            if (sincePush == 62) widestSettled = std::max(widestSettled, world.largestJointGap());
            // A blast that met him has pushed him within a step or two.
            if (i == 4 && !aimed) break;
            if (i == 4) {
                ASSERT_GE(sincePush, 0) << "blast " << blasts << " did not fling him";
            }
        }
        if (aimed)
            ++blasts;
        else
            ASSERT_LT(++missed, 10) << "taps keep missing him";
    }
    if (std::getenv("BLAST_FIGURES"))
        std::printf("blasts %d missed %d pushes %d widest %.3f settled %.3f\n", blasts, missed, pushes,
                    static_cast<double>(widest), static_cast<double>(widestSettled));
    EXPECT_EQ(blasts, 50) << "he came apart";
    EXPECT_LT(widest, 0.10f);
    EXPECT_LT(widestSettled, 0.02f);
}
