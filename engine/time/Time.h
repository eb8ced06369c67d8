#pragma once

#include <algorithm>
#include <cstdint>

namespace eng {

// The engine's clock. Real time is what passed on the wall clock (capped per frame);
// scaled time is real time times the global time scale, which survives scene changes.
// Physics steps are a fixed 0.02 s of scaled time each.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    // Scaled time of this frame; inside the physics pass, the fixed step.
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }

    float timeScale() const { return timeScale_; }
    // Negative or non-finite scales are ignored (a scale of 0 freezes the game).
    void setTimeScale(float scale);

    // The game suspended from outside, as a phone pauses an app under a full-screen
    // advert: no scaled time passes and the engine runs none of the scene's hooks. The
    // time scale is left as the game set it, so the game resumes at that scale.
    void setSuspended(bool on) { suspended_ = on; }
    bool suspended() const { return suspended_; }

    // Scaled seconds since the engine started (the fixed-step clock inside the physics pass).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    // Scaled seconds since start as of this frame, whatever pass is running.
    double frameTime() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double timeSinceSceneLoad() const { return time_ - sceneLoadTime_; }
    uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Longest real time one frame may account for; a longer stall is cut to this.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s; }

    // Driven by the engine's frame.
    void beginFrame(float realDelta);
    // How many physics steps this frame owes, consuming them from the accumulator.
    int takeFixedSteps();
    // How far this frame is into the next physics step, 0 to 1: the part of a step's time
    // left in the accumulator. Rendered poses are placed that far between the last two
    // steps.
    float stepFraction() const { return static_cast<float>(std::min(1.0, accumulator_ / kFixedDeltaTime)); }
    void beginFixedStep() { inFixedStep_ = true; }
    void endFixedStep() {
        fixedTime_ += kFixedDeltaTime;
        inFixedStep_ = false;
    }
    void sceneLoaded() { sceneLoadTime_ = time_; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 0.1f;
    double time_ = 0;
    double fixedTime_ = 0;
    double unscaledTime_ = 0;
    double sceneLoadTime_ = 0;
    double accumulator_ = 0;
    uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    bool suspended_ = false;
};

}  // namespace eng
