#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// Shows a slider's value in a text, every frame after the widgets moved: the value times
// `factor`, rounded to the nearest whole number (halves to the even neighbour), then
// `suffix` ("%" for the volume shown as a percentage).
class SliderReadout : public eng::ComponentOf<SliderReadout> {
public:
    eng::Handle<eng::Slider> slider;
    eng::Handle<eng::Text> readout;
    float factor = 1;
    std::string suffix;

    void reflect(eng::Reflector& r) override;
    void lateUpdate() override;

    static std::string format(float value, float factor, const std::string& suffix);
};

}  // namespace game
