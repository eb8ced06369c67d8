#pragma once

namespace eng {

// What a delayed routine waits for at a `co_await`.
struct Wait {
    enum class Kind { Frame, ScaledSeconds, RealSeconds };
    Kind kind = Kind::Frame;
    float duration = 0;

    // Until the next frame's routine pass.
    static constexpr Wait frame() { return {Kind::Frame, 0}; }
    // Seconds of scaled time: never ends while the time scale is 0.
    static constexpr Wait seconds(float s) { return {Kind::ScaledSeconds, s}; }
    // Seconds of real time: runs on while the game is frozen.
    static constexpr Wait realSeconds(float s) { return {Kind::RealSeconds, s}; }
};

}  // namespace eng
