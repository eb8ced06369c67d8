/*
 * Runs coroutines and delayed calls on one small component and counts, frame by frame, how far
 * they got. Waiter's routines raise counters and note the frame in which a wait ended; Fixture
 * builds a scene holding one Waiter. Each test starts work through that component, advances whole
 * frames, then compares the counters, or the scheduler's own counts once the component may be
 * gone. Together they fix a difference: deactivating the object ends its routines, while its
 * scheduled calls carry on.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/TestScene.h"

using namespace eng;

namespace {

// Counts how far its routines got and when each step happened.
class Waiter : public ComponentOf<Waiter> {
public:
    int scaledDone = 0, realDone = 0, framesWaited = 0, calls = 0, repeats = 0;
    // These stay 0 until the wait ends, so a test subtracts its start frame only when it expects
    // the wait to finish.
    uint64_t scaledFrame = 0, realFrame = 0;

    Routine scaled(float s) {
        co_await Wait::seconds(s);
        ++scaledDone;
        scaledFrame = engine().time().frameCount();
    }
    Routine real(float s) {
        co_await Wait::realSeconds(s);
        ++realDone;
        realFrame = engine().time().frameCount();
    }
    // Has no end of its own: it runs until stopped by name, by deactivation or by destruction. The
    // count rises after the wait, so starting it adds nothing until a frame has run.
    Routine everyFrame() {
        for (;;) {
            co_await Wait::frame();
            ++framesWaited;
        }
    }
    void once() { ++calls; }
    void tick() { ++repeats; }
};

struct Fixture {
    TestScene t{[](Scene& s) { s.createObject("w").addComponent<Waiter>(); }};
    // Passing true includes inactive objects, so the component is found whatever state its object
    // is in.
    Waiter& w() { return *t.scene().findComponent<Waiter>(true); }
};

TEST(RoutineTest, WaitsInScaledAndRealTimeAtEachScale) {
    // A one-second wait ends after 60 frames of real time at scale 1, after 200 at 0.3,
    // and never at 0; a real-time wait always ends after 60.
    struct Case {
        float scale;
        int scaledFramesOrNever;
    };
    for (Case c : {Case{1.f, 60}, Case{0.3f, 200}, Case{0.f, -1}}) {
        Fixture f;
        f.t.engine.time().setTimeScale(c.scale);
        Waiter& w = f.w();
        uint64_t startFrame = f.t.engine.time().frameCount();
        w.startRoutine(w.scaled(1.f));
        w.startRoutine(w.real(1.f));
        // At scale 0.3 a frame adds 0.3/60 = 0.005 s of scaled time, so one second takes 200
        // frames; 300 leaves room for a late or second finish to show.
        f.t.frames(300);
        EXPECT_EQ(w.realDone, 1) << c.scale;
        EXPECT_EQ(w.realFrame - startFrame, 60u) << c.scale;
        if (c.scaledFramesOrNever < 0) {
            EXPECT_EQ(w.scaledDone, 0) << c.scale;
        } else {
            EXPECT_EQ(w.scaledDone, 1) << c.scale;
            EXPECT_EQ(w.scaledFrame - startFrame, static_cast<uint64_t>(c.scaledFramesOrNever)) << c.scale;
        }
    }
}

TEST(RoutineTest, FrameWaitResumesOncePerFrameAndSeveralRunTogether) {
    Fixture f;
    Waiter& w = f.w();
    w.startRoutine(w.everyFrame(), "a");
    w.startRoutine(w.everyFrame(), "b");
    f.t.frames(5);
    // Two routines over five frames give 10; after "a" is stopped, "b" alone adds 5 more, giving
    // 15.
    EXPECT_EQ(w.framesWaited, 10);
    w.stopRoutine("a");
    f.t.frames(5);
    EXPECT_EQ(w.framesWaited, 15);
    EXPECT_TRUE(w.isRunning("b"));
    EXPECT_FALSE(w.isRunning("a"));
}

TEST(RoutineTest, DeactivationStopsRoutinesForGoodAndDestructionToo) {
    Fixture f;
    Waiter& w = f.w();
    w.startRoutine(w.everyFrame());
    w.startRoutine(w.scaled(0.5f));
    f.t.frames(2);
    w.gameObject().setActive(false);
    w.gameObject().setActive(true);  // back before the wait is over: still stopped
    // The half-second wait needed only 30 frames, so 60 would have let it finish had it survived.
    f.t.frames(60);
    EXPECT_EQ(w.framesWaited, 2);
    EXPECT_EQ(w.scaledDone, 0);
    EXPECT_EQ(f.t.scene().scheduler().routineCount(), 0u);

    w.startRoutine(w.everyFrame());
    f.t.frames(1);
    f.t.scene().destroy(w.gameObject());
    f.t.frames(3);
    EXPECT_EQ(f.t.scene().scheduler().routineCount(), 0u);
}

TEST(RoutineTest, NoRoutineStartsOnAnInactiveObject) {
    Fixture f;
    Waiter& w = f.w();
    w.gameObject().setActive(false);
    w.startRoutine(w.everyFrame());
    EXPECT_EQ(f.t.scene().scheduler().routineCount(), 0u);
}

TEST(ScheduledCallTest, OnceAndRepeatingInScaledTime) {
    struct Case {
        float scale;
        int onceAfterFrames;  // -1: never within the run
        // Calls fall at 0, 0.25, 0.5 and so on: two seconds at scale 1 hold 9 with both ends, 0.6
        // s at scale 0.3 hold 3, and at scale 0 only the undelayed first one comes.
        int repeatsIn120Frames;
    };
    // invoke(once, 0.5) and invokeRepeating(tick, 0, 0.25) over two seconds of frames.
    for (Case c : {Case{1.f, 30, 9}, Case{0.3f, 100, 3}, Case{0.f, -1, 1}}) {
        Fixture f;
        f.t.engine.time().setTimeScale(c.scale);
        Waiter& w = f.w();
        w.invoke(&Waiter::once, 0.5f);
        w.invokeRepeating(&Waiter::tick, 0.f, 0.25f);
        int firedAt = -1;
        for (int i = 1; i <= 120; ++i) {
            f.t.frames(1);
            // Keeps the first frame after which the call had run; if it never runs, firedAt stays
            // -1 and matches the table's "never".
            if (w.calls == 1 && firedAt < 0) firedAt = i;
        }
        EXPECT_EQ(firedAt, c.onceAfterFrames) << c.scale;
        EXPECT_EQ(w.calls, c.onceAfterFrames < 0 ? 0 : 1) << c.scale;
        EXPECT_EQ(w.repeats, c.repeatsIn120Frames) << c.scale;
        EXPECT_TRUE(w.isInvoking(&Waiter::tick));
        EXPECT_EQ(w.isInvoking(&Waiter::once), c.onceAfterFrames < 0);
    }
}

TEST(ScheduledCallTest, CancelAndDeathEndCalls) {
    Fixture f;
    Waiter& w = f.w();
    w.invokeRepeating(&Waiter::tick, 0.f, 0.1f);
    f.t.frames(1);
    EXPECT_EQ(w.repeats, 1);
    w.cancelInvoke(&Waiter::tick);
    // A 0.1 s period is 6 frames, so an uncancelled call would have repeated about five times
    // here.
    f.t.frames(30);
    EXPECT_EQ(w.repeats, 1);

    w.invokeRepeating(&Waiter::tick, 0.f, 0.1f);
    // Destroys the component alone and leaves its object in place; that must be enough to drop the
    // call.
    f.t.scene().destroy(w);
    f.t.frames(30);
    EXPECT_EQ(f.t.scene().scheduler().callCount(), 0u);
}

TEST(ScheduledCallTest, CallsGoOnWhileTheObjectIsInactive) {
    Fixture f;
    Waiter& w = f.w();
    w.invoke(&Waiter::once, 0.1f);
    w.gameObject().setActive(false);
    f.t.frames(10);
    EXPECT_EQ(w.calls, 1);
}

}  // namespace
