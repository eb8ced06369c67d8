#pragma once

#include <string>

namespace game {

// A number as the game shows it on screen: rounded to the nearest whole number, halves to
// the even neighbour (2.5 -> "2", 3.5 -> "4"), in plain decimal with no separators.
// Works for values far beyond the range of int (a lifted time limit counts down from 1e8).
std::string shownNumber(float value);

// The damage line of the sandboxes: "DAMAGE " and the sum as shownNumber gives it.
std::string damageLine(float sum);

}  // namespace game
