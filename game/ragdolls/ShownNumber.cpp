/*
 * Formats floats as whole numbers for the screen; infinities and NaN come out as "0".
 */
#include "game/ragdolls/ShownNumber.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string shownNumber(float value) {
    if (!std::isfinite(value)) return "0";
    double r = std::nearbyint(static_cast<double>(value));  // default rounding: halves to even
    if (r == 0) r = 0;                                      // no "-0" for -0.4
    // The largest float has 39 digits, so sign and terminator fit as well.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}

std::string damageLine(float sum) { return "DAMAGE " + shownNumber(sum); }

}  // namespace game
