/*
 * Polls the slider in lateUpdate and rewrites the text each time, so no change callback is
 * involved.
 */
#include "game/menus/SliderReadout.h"

#include <cmath>

namespace game {

void SliderReadout::reflect(eng::Reflector& r) {
    r.field("slider", slider);
    r.field("readout", readout);
    r.field("factor", factor);
    r.field("suffix", suffix);
}

// With factor 100 and suffix "%", 0.347 becomes 34.7 and then "35%"; with factor 1, 2.5 becomes
// "2".
std::string SliderReadout::format(float value, float factor, const std::string& suffix) {
    // nearbyint rounds halves to even under the default rounding mode.
    return std::to_string(static_cast<long>(std::nearbyint(value * factor))) + suffix;
}

void SliderReadout::lateUpdate() {
    eng::Slider* s = slider.get();
    eng::Text* t = readout.get();
    if (s && t) t->text = format(s->value(), factor, suffix);
}

}  // namespace game
