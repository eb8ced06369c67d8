#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// Notes where an object is while the frame is drawn, and where it is when the frame ends.
class PoseProbe : public EngineSystem {
public:
    explicit PoseProbe(Engine& e) : engine(e) {}
    void render() override {
        if (GameObject* o = engine.scene().find("Ball")) drawn.push_back(o->transform().position());
        fractions.push_back(engine.time().stepFraction());
    }
    void endFrame() override {
        if (GameObject* o = engine.scene().find("Ball")) after.push_back(o->transform().position());
    }
    Engine& engine;
    std::vector<Vec3> drawn, after;
    std::vector<float> fractions;
};

}  // namespace

// A body gliding at constant speed is drawn between its last two steps, as far along as
// the frame is into the next step: evenly spaced pictures at any frame rate, while the
// game reads the step's pose outside drawing.
TEST(Interpolation, AGlidingBodyIsDrawnBetweenStepsInProportionToTheTimeLeftOver) {
    const float speed = 3;
    for (float fps : {30.f, 60.f, 75.f, 144.f}) {
        PhysicsScene ps([&](Scene& s) {
            Rigidbody& b = addBall(s, {0, 5, 0}, 0.2f);
            b.useGravity = false;
            b.angularDrag = 0;
            b.setVelocity({speed, 0, 0});
        });
        auto& probe = ps.engine.addSystem<PoseProbe>(ps.engine);
        const float frame = 1 / fps;
        for (int i = 0; i < 90; ++i) ps.engine.frame(frame);
        ASSERT_EQ(probe.drawn.size(), probe.after.size());
        for (size_t i = 10; i < probe.drawn.size(); ++i) {
            // The step's pose lags the frame's time by the fraction left over; the
            // picture is one step behind that, the fraction of the way to it.
            const float stepPose = probe.after[i].x;
            const float expected = stepPose - speed * Time::kFixedDeltaTime * (1 - probe.fractions[i]);
            EXPECT_NEAR(probe.drawn[i].x, expected, 1e-4f) << fps << " fps, frame " << i;
            // Evenly spaced: each picture one frame's travel past the one before.
            EXPECT_NEAR(probe.drawn[i].x - probe.drawn[i - 1].x, speed * frame, 1e-4f) << fps << " fps, frame " << i;
            // Outside drawing the object holds a step's pose: whole steps of travel.
            const float steps = stepPose / (speed * Time::kFixedDeltaTime);
            EXPECT_NEAR(steps, std::round(steps), 1e-3f) << fps << " fps, frame " << i;
        }
    }
}

// A body placed by code between steps is drawn where it was put, not swept from its old
// place.
TEST(Interpolation, ABodyMovedByCodeIsDrawnWhereItWasPut) {
    PhysicsScene ps([&](Scene& s) {
        Rigidbody& b = addBall(s, {0, 5, 0}, 0.2f);
        b.useGravity = false;
        b.setVelocity({3, 0, 0});
    });
    auto& probe = ps.engine.addSystem<PoseProbe>(ps.engine);
    ps.frames(20);
    ps.scene().find("Ball")->transform().setPosition({10, 5, 0});
    ps.frames(1);
    // There, or at most a step's travel past it: never between the old place and the new.
    EXPECT_GE(probe.drawn.back().x, 10 - 1e-4f);
    EXPECT_LE(probe.drawn.back().x, 10.06f + 1e-4f);
    ps.frames(1);
    EXPECT_GE(probe.drawn.back().x, 10 - 1e-4f);
}

namespace {

// Notes the turn of the object named "Spinner" while drawn and when the frame ends.
class TurnProbe : public EngineSystem {
public:
    explicit TurnProbe(Engine& e) : engine(e) {}
    void render() override {
        if (GameObject* o = engine.scene().find("Spinner")) drawn.push_back(o->transform().rotation());
        fractions.push_back(engine.time().stepFraction());
    }
    void endFrame() override {
        if (GameObject* o = engine.scene().find("Spinner")) after.push_back(o->transform().rotation());
    }
    Engine& engine;
    std::vector<Quat> drawn, after;
    std::vector<float> fractions;
};

}  // namespace

// Putting the step's pose back after drawing must not look like a move by code: the
// body would be woken every step (a body at rest would never sleep) and drawn without
// its in-between pose. A spinning body under a turned parent, as ragdoll limbs are, so
// the rotation put back goes through the rounding of the parent's frame.
TEST(Interpolation, PuttingTheStepPoseBackIsNoMoveByCode) {
    PhysicsScene ps([&](Scene& s) {
        auto& holder = s.createObject("Holder");
        holder.transform().setEulerAngles({11, 23, 7});
        auto& o = s.createObject("Spinner", &holder);
        o.transform().setEulerAngles({17, 41, 3});
        o.addComponent<BoxCollider>().size = {0.5f, 0.3f, 0.4f};
        auto& rb = o.addComponent<Rigidbody>();
        rb.useGravity = false;
        rb.angularDrag = 0;
        rb.setAngularVelocity({0.7f, 1.3f, 0.4f});
    });
    auto& probe = ps.engine.addSystem<TurnProbe>(ps.engine);
    ps.frames(240);
    ASSERT_EQ(probe.drawn.size(), probe.after.size());
    int notBetween = 0;
    for (size_t i = 10; i < probe.drawn.size(); ++i)
        if (probe.fractions[i] < 0.9f && std::abs(dot(probe.drawn[i], probe.after[i])) > 1 - 1e-7f) ++notBetween;
    EXPECT_EQ(notBetween, 0) << "frames drawn at the step's pose, as after a move by code";
}
