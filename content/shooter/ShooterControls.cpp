/*
 * Builds the press and drag controls and the labels of the shooter HUD. Each function creates an
 * object under the given parent, sizes its rectangle, adds the images and behaviours, and returns
 * what the scene goes on to wire up or restyle.
 */
#include "content/shooter/ShooterControls.h"

#include "content/ui/Caption.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/player/Thumbpad.h"
#include "game/player/butoonfire.h"
#include "game/shooter/FireAreaTrigger.h"

namespace content::shooter {

namespace {
constexpr float kPadSize = 220;  // canvas units
constexpr float kKnobSize = 90;
// Serves as the ring's width and height, and its half as the corner radius, which turns the square
// into a circle.
constexpr float kFireRing = 170;
}  // namespace

game::butoonfire& buildFireArea(eng::Scene& scene, eng::GameObject& canvas) {
    eng::GameObject& area = scene.createObject("FireArea", &canvas);
    area.transform().setSiblingIndex(0);  // under everything else of the canvas
    area.addComponent<eng::RectTransform>().stretch();
    area.addComponent<eng::Image>().color = eng::Color{1, 1, 1, 0};
    auto& fire = area.addComponent<game::butoonfire>();
    area.addComponent<game::FireAreaTrigger>().area = &fire;
    return fire;
}

eng::GameObject& buildFireHint(eng::Scene& scene, eng::GameObject& aimStick) {
    eng::GameObject& ring = scene.createObject("FireRing", &aimStick);
    auto& rt = ring.addComponent<eng::RectTransform>();
    rt.place({0.5f, 1}, {0, 40}, {kFireRing, kFireRing});
    // Set after place, which puts the pivot at the anchor. With the pivot at the bottom middle,
    // the ring's lower edge lies 40 units above the stick's top edge.
    rt.pivot = {0.5f, 0};
    auto& img = ring.addComponent<eng::Image>();
    img.color = eng::Color{0.9f, 0.2f, 0.15f, 0.35f};
    img.cornerRadius = kFireRing / 2;
    img.raycastTarget = false;
    eng::Text& label = hudText(scene, ring, "FireLabel", {0.5f, 0.5f}, {0, 0}, {kFireRing, 60}, 34);
    label.text = "FIRE";
    label.alignment = eng::TextAnchor::MiddleCenter;
    return ring;
}

game::Thumbpad& buildThumbpad(eng::Scene& scene, eng::GameObject& canvas, const char* name, eng::Vec2 anchor,
                              eng::Vec2 position) {
    eng::GameObject& pad = scene.createObject(name, &canvas);
    pad.addComponent<eng::RectTransform>().place(anchor, position, {kPadSize, kPadSize});
    pad.getComponent<eng::RectTransform>()->pivot = {0.5f, 0.5f};
    auto& ring = pad.addComponent<eng::Image>();
    ring.color = eng::Color{1, 1, 1, 0.2f};
    ring.cornerRadius = kPadSize / 2;

    eng::GameObject& knob = scene.createObject("Knob", &pad);
    auto& krt = knob.addComponent<eng::RectTransform>();
    krt.place({0.5f, 0.5f}, {0, 0}, {kKnobSize, kKnobSize});
    krt.pivot = {0.5f, 0.5f};
    auto& dot = knob.addComponent<eng::Image>();
    dot.color = eng::Color{1, 1, 1, 0.55f};
    dot.cornerRadius = kKnobSize / 2;
    // Presses on the knob go through to the pad's own image, whose object holds the ScrollRect
    // that handles the drag.
    dot.raycastTarget = false;

    auto& scroll = pad.addComponent<eng::ScrollRect>();
    // The knob is the scrolled content: dragging the pad moves it, and the change event below
    // makes the Thumbpad, given the same rectangle, read the new place.
    scroll.content = &krt;
    auto& stick = pad.addComponent<game::Thumbpad>();
    stick.joystickArea = &krt;
    scroll.onValueChanged.add(&stick, &game::Thumbpad::OnValueChanged);
    return stick;
}

// The text starts empty and aligned upper left, for callers to change. The pivot stays at the
// anchor, so anchor {1, 1} with position {-28, -20} sets the label's top right corner 28 units in
// and 20 down.
eng::Text& hudText(eng::Scene& scene, eng::GameObject& canvas, const char* name, eng::Vec2 anchor, eng::Vec2 position,
                   eng::Vec2 size, int fontSize) {
    eng::GameObject& o = scene.createObject(name, &canvas);
    o.addComponent<eng::RectTransform>().place(anchor, position, size);
    return ui::addCaption(o, "", fontSize, eng::TextAnchor::UpperLeft);
}

}  // namespace content::shooter
