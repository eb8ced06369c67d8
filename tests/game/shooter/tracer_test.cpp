/*
 * Homing projectiles and their launchers are flown through full scenes, from the tap that launches
 * them to the explosion that ends them. The homing helper builds a projectile in the template
 * store, and launcher points a launcher at it. A tap then makes live copies named "Tracer",
 * whichever flight component they carry. The tests follow a flight by counting objects by name,
 * reading positions and searching the log, so the names given to the templates matter.
 */
#include "game/shooter/Tracer.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "game/shooter/Improved_Tracer.h"
#include "game/shooter/Missile.h"
#include "game/shooter/ShootImprovedTracer.h"
#include "game/shooter/ShootObject.h"
#include "game/shooter/ShootTracer.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using eng::Vec3;

namespace {

// A projectile template tagged "Missile" with the flight component T, and its explosion.
template <class T>
T& homing(eng::Scene& s, float speed = 50, float track = 0.2f, int expire = 10) {
    // The template sits in the template store, where the name counts do not see it; that is why a
    // count of zero can mean that no projectile is in flight.
    eng::GameObject& o = s.templates().createObject("Tracer");
    o.setTag("Missile");
    // On this layer a projectile in flight does not stop the ray of a later tap.
    o.setLayer(eng::kIgnoreRaycastLayer);
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.isKinematic = true;
    o.addComponent<eng::SphereCollider>().radius = 0.1f;
    T& t = o.addComponent<T>();
    t.Speed = speed;
    t.LookSpeed = 5;
    t.TimeTillTrack = track;
    t.TimeTillExpire = expire;
    t.DistanceTillStopLooking = 0.6f;
    t.Explosion = &s.templates().createObject("Boom");
    return t;
}

// The launcher of type L beside the camera, tagged "Shooter", pointing along +z.
template <class L>
L& launcher(eng::Scene& s, eng::GameObject& projectile, int limit = 2, Vec3 at = {0, 1, 0.5f}) {
    eng::GameObject& o = s.createObject("Launcher");
    o.setTag("Shooter");
    o.transform().setPosition(at);
    L& l = o.addComponent<L>();
    // The launcher keeps just a pointer, so the template has to outlive it.
    l.Miss = &projectile;
    l.MissileLimit = limit;
    return l;
}

int logged(GameWorld& w, std::string_view fragment) {
    int n = 0;
    // Lines are counted, not occurrences: a line holding the fragment twice adds one.
    for (const auto& line : w.engine.log().lines())
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace

TEST(TracerTest, ATracerFollowsItsTargetAndTheLimitHoldsTheThirdTap) {
    eng::GameObject* target = nullptr;
    GameWorld w([&](eng::Scene& s) {
        pieces::camera(s);
        auto& t = homing<game::Tracer>(s, 20);
        launcher<game::ShootTracer>(s, t.gameObject(), 2);
        target = &pieces::box(s, {0, 1, 30}, "Enemy", 5, "Target box", {1, 1, 1});
    });
    w.frames(1);
    w.tapAt({0, 1, 30});
    w.tapAt({0, 1, 30});
    w.tapAt({0, 1, 30});
    EXPECT_EQ(w.count("Tracer"), 2) << "a third tap while two fly launches nothing";
    // The target moves aside; the tracers turn after it and blow up at it.
    target->transform().setPosition({6, 1, 20});
    ASSERT_TRUE(w.until([&] { return w.count("Tracer") == 0; }, 60 * 5));
    EXPECT_EQ(w.count("Boom"), 2);
    for (const auto& o : w.scene().objects())
        if (o->name() == "Boom") {
            // The blast happens at the box's surface, not its centre: a corner of the 1 m box is
            // 0.87 m from the centre and the ball adds 0.1, so 1.2 covers a hit on any side.
            EXPECT_LT(eng::distance(o->transform().position(), {6, 1, 20}), 1.2f);
        }
    w.tapAt({6, 1, 20});
    EXPECT_EQ(w.count("Tracer"), 1) << "free again once they exploded";
}

TEST(TracerTest, TheSpeedIsPerSecondWhateverTheFrameRateAndNothingMovesWhilePaused) {
    for (float fps : {60.f, 30.f}) {
        GameWorld w([](eng::Scene& s) {
            pieces::camera(s);
            // A tracking time of 100 keeps the missile from turning during the run, so the change
            // in z is the whole distance flown.
            auto& t = homing<game::Missile>(s, 50, 100);
            launcher<game::ShootObject>(s, t.gameObject());
            eng::GameObject& mark = s.createObject("Target");
            mark.setTag("Target");
            // The wall gives the tap a surface to land on; its near face is at z = 199.5, far
            // beyond the 30 m the missile covers here.
            pieces::wall(s, {0, 1, 200}, "Untagged", {40, 40, 1});
        });
        w.frames(1);
        w.tapAt({0, 1, 199});
        eng::GameObject* m = w.named("Tracer");
        ASSERT_TRUE(m);
        const float z0 = m->transform().position().z;
        // One second either way: 60 frames of 1/60 s or 30 frames of 1/30 s.
        for (int i = 0; i < static_cast<int>(fps); ++i) w.engine.frame(1 / fps);
        // At 30 frames a second one frame is worth 1 m, so the 0.6 m tolerance would already
        // expose one step too many or too few.
        EXPECT_NEAR(m->transform().position().z - z0, 30, 0.6f) << "50 is 30 m/s at " << fps << " frames a second";
        w.engine.time().setTimeScale(0);
        const Vec3 p = m->transform().position();
        w.frames(30);
        EXPECT_EQ(m->transform().position(), p);
        w.engine.time().setTimeScale(1);
    }
}

TEST(TracerTest, AMissileFliesStraightUntilItsTrackingTimeThenTurnsToThePointTapped) {
    GameWorld w([](eng::Scene& s) {
        pieces::camera(s);
        auto& t = homing<game::Missile>(s, 30, 1.0f);
        launcher<game::ShootObject>(s, t.gameObject());
        eng::GameObject& mark = s.createObject("Target");
        mark.setTag("Target");
        // The block is 2 m deep around z = 25, so its near face is at z = 24, exactly where the
        // tap is aimed.
        pieces::wall(s, {8, 1, 25}, "Untagged", {2, 2, 2}, "Block");
    });
    w.frames(1);
    w.tapAt({8, 1, 24});
    eng::GameObject* m = w.named("Tracer");
    ASSERT_TRUE(m);
    EXPECT_LT(eng::distance(w.named("Target")->transform().position(), {8, 1, 24}), 0.1f) << "the mark moved there";
    // This stops just short of the 1 s tracking time. The launcher stands at x = 0, so any
    // sideways movement by now would mean an early turn; the next half second leaves about 0.45 s
    // of turning.
    w.seconds(0.95f);
    EXPECT_NEAR(m->transform().position().x, 0, 1e-3f) << "straight for its first second";
    w.seconds(0.5f);
    EXPECT_GT(m->transform().position().x, 0.3f) << "then it turns";
    ASSERT_TRUE(w.until([&] { return w.count("Tracer") == 0; }, 60 * 6));
}

TEST(TracerTest, ATracerWhoseTargetIsRemovedFliesOnToWhereItWasAndEndsThere) {
    GameWorld w([](eng::Scene& s) {
        pieces::camera(s);
        // The expiry of 30 lies well beyond the wait below, so the flight has to end by reaching
        // the spot and not by running out of time.
        auto& t = homing<game::Tracer>(s, 20, 0.1f, 30);
        launcher<game::ShootTracer>(s, t.gameObject(), 1);
        pieces::box(s, {4, 1, 20}, "Enemy", 5, "Target box", {1, 1, 1});
    });
    w.frames(1);
    w.tapAt({4, 1, 20});
    w.frames(10);
    w.scene().destroy(*w.named("Target box"));
    ASSERT_TRUE(w.until([&] { return w.count("Tracer") == 0; }, 60 * 5)) << "it does not fly on for ever";
    EXPECT_LT(eng::distance(w.named("Boom")->transform().position(), {4, 1, 20}), 1.2f);
    w.tapAt({0, 1, 0});  // nothing there: no launch, no error
    EXPECT_EQ(w.count("Tracer"), 0);
}

TEST(ImprovedTracerTest, EachEndingIsLoggedAndTakesTheMarkerWithIt) {
    struct Case {
        const char* name;
        bool wall;
        int expire;
        bool removeLauncher;
        // Text searched for in the log, spelling included: it must match what the projectile
        // writes letter for letter, so correcting a word here breaks the match.
        const char* expected;
    };
    const Case cases[] = {
        {"hit", false, 10, false, "The Tracer Has Been Termniated Successfully Hitting the Specified Target: <Dummy>"},
        {"obstructed", true, 10, false,
         "The Tracer Has Been Termniated Failing to Hit the Specified Target <Dummy> Because Glass Obstructed it's "
         "Path."},
        {"late", false, 1, false, "The Tracer Has Been Termniated due to a Failure to Hit it's Target on Time"},
        {"orphan", false, 10, true, "Tracer Has Been Terminated Because It's Spawner Has Returned A Null"},
    };
    // A new world for each case keeps the endings apart, so the log and object counts can be
    // compared with exactly one.
    for (const Case& k : cases) {
        GameWorld w([&k](eng::Scene& s) {
            pieces::camera(s);
            // The launcher stands 3 m to the right: the projectile flies straight for a
            // second before it turns toward the dummy.
            auto& t = homing<game::Improved_Tracer>(s, 15, 1.0f, k.expire);
            auto& l = launcher<game::ShootImprovedTracer>(s, t.gameObject(), 2, {3, 1, 0});
            l.Target_ = &s.templates().createObject("Marker");
            // The dummy is 1 m deep around z = 25, which puts its near face at z = 24.5, the point
            // tapped below. The tap's ray runs along x = 0, while the pane covers x from 2 to 4.
            pieces::box(s, {0, 1, 25}, "Enemy", 5, "Dummy", {1, 1, 1});
            // A pane of glass in the first, straight part of the flight, beside the tap's ray.
            if (k.wall) pieces::wall(s, {3, 1, 6}, "Untagged", {2, 2, 0.2f}, "Glass");
        });
        w.frames(1);
        w.tapAt({0, 1, 24.5f});
        EXPECT_EQ(logged(w, "You Selected Dummy, A Tracking Missile Has Been Deployed."), 1) << k.name;
        ASSERT_EQ(w.count("Marker"), 1) << k.name;
        EXPECT_EQ(w.named("Marker")->transform().parent(), w.named("Dummy")) << "pinned on the tapped object";
        // The projectile is already in flight here, so it has to notice during its flight that its
        // launcher is gone.
        if (k.removeLauncher) w.scene().destroy(*w.named("Launcher"));
        ASSERT_TRUE(w.until([&] { return w.count("Tracer") == 0; }, 60 * 5)) << k.name;
        EXPECT_EQ(logged(w, k.expected), 1) << k.name;
        // The fragment stops at "Term" because the endings are spelled two ways, "Termniated" and
        // "Terminated"; this way it catches both, and a second ending of another kind would raise
        // the count.
        EXPECT_EQ(logged(w, "Tracer Has Been Term"), 1) << k.name << ": one ending, told once";
        EXPECT_EQ(w.count("Marker"), 0) << k.name;
        // The explosion appears in all four cases, also when the projectile expires or loses its
        // launcher.
        EXPECT_EQ(w.count("Boom"), 1) << k.name;
    }
}
