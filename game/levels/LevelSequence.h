#pragma once

namespace game {

// The level sequence of the main build: build indices 3 to 24, odd indices played, even
// ones the reward, roster and share screens between them.
inline constexpr int kFirstLevel = 3;
inline constexpr int kLastLevel = 24;

// The number a play level of the sequence shows in its title ("LEVEL 4"): build index 3
// is level 1, 5 level 2, and so on.
inline constexpr int levelNumberOf(int buildIndex) { return (buildIndex - 1) / 2; }

// "advancelevel": the direction of the last step through the sequence.
inline constexpr int kForward = 1;
inline constexpr int kBack = 0;

}  // namespace game
