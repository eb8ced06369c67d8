#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Scene;
class Slider;
}  // namespace eng

namespace content::ui {

// How a slider bar looks: a rounded track, and inside it, `inset` in from its sides (x)
// and from its top and bottom (y), the rounded fill that grows with the value.
struct BarLook {
    eng::Color track;
    float trackRadius;
    eng::Vec2 inset;
    eng::Color fill;
    float fillRadius;
};

// Makes `o` a slider bar: the track on `o`, its "Fill Area" and "Fill" below it, and the
// slider, whose fill is that fill. Its range and handle are the caller's.
eng::Slider& addSliderBar(eng::Scene& scene, eng::GameObject& o, const BarLook& look);

// Gives the bar a white knob of `size` and corner `radius`, sliding in a "Handle Slide
// Area" `inset` in from the bar's sides; the knob is what a press on the slider lights.
// The knob's height adds to the slide area's, which the knob spans.
void addSliderKnob(eng::Scene& scene, eng::Slider& slider, float inset, eng::Vec2 size, float radius);

}  // namespace content::ui
