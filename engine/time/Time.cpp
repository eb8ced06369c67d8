/*
 * Each frame's real delta is checked, capped, scaled and banked in an accumulator, which
 * takeFixedSteps() drains in whole physics steps, so it belongs after beginFrame().
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Time::setTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) timeScale_ = scale;
}

void Time::beginFrame(float realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    unscaledDeltaTime_ = std::min(realDelta, maximumDeltaTime_);
    deltaTime_ = suspended_ ? 0.f : unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    ++frameCount_;
}

int Time::takeFixedSteps() {
    // A small tolerance keeps 50 frames of 0.02 s from owing 49 steps to rounding.
    constexpr double kEpsilon = 1e-9;
    int steps = static_cast<int>(std::floor((accumulator_ + kEpsilon) / kFixedDeltaTime));
    if (steps <= 0) return 0;
    // Only whole steps are taken off: 0.05 s owed gives 2 steps and leaves 0.01 s for later
    // frames.
    accumulator_ -= steps * static_cast<double>(kFixedDeltaTime);
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

}  // namespace eng
