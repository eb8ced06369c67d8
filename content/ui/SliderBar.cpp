/*
 * Builds a slider from plain objects: a track image on the caller's object, a fill nested in an
 * inset area, and optionally a knob in a slide area of its own. The slider component holds
 * pointers to the fill and handle rectangles. The bar comes first, because the knob is attached to
 * the slider it returns.
 */
#include "content/ui/SliderBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace content::ui {

eng::Slider& addSliderBar(eng::Scene& scene, eng::GameObject& o, const BarLook& look) {
    auto& track = o.addComponent<eng::Image>();
    track.color = look.track;
    track.cornerRadius = look.trackRadius;

    eng::GameObject& fillArea = scene.createObject("Fill Area", &o);
    fillArea.addComponent<eng::RectTransform>().stretch(look.inset.x, look.inset.y, look.inset.x, look.inset.y);
    eng::GameObject& fill = scene.createObject("Fill", &fillArea);
    auto& fillRect = fill.addComponent<eng::RectTransform>();
    fillRect.stretch();
    auto& fillImage = fill.addComponent<eng::Image>();
    fillImage.color = look.fill;
    fillImage.cornerRadius = look.fillRadius;
    // Presses pass through the fill to the track, on the object that carries the slider.
    fillImage.raycastTarget = false;

    auto& slider = o.addComponent<eng::Slider>();
    slider.fillRect = &fillRect;
    return slider;
}

void addSliderKnob(eng::Scene& scene, eng::Slider& slider, float inset, eng::Vec2 size, float radius) {
    eng::GameObject& area = scene.createObject("Handle Slide Area", &slider.gameObject());
    area.addComponent<eng::RectTransform>().stretch(inset, 0, inset, 0);
    eng::GameObject& handle = scene.createObject("Handle", &area);
    auto& handleRect = handle.addComponent<eng::RectTransform>();
    // The area is as tall as the bar, so a size.y of 10 on a 20-high bar gives a knob 30 high.
    handleRect.sizeDelta = size;
    auto& knob = handle.addComponent<eng::Image>();
    knob.color = eng::Color::white();
    knob.cornerRadius = radius;
    slider.handleRect = &handleRect;
    slider.targetGraphic = &knob;
}

}  // namespace content::ui
