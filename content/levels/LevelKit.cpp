/*
 * Makes the game objects and components that level scenes are assembled from, and hands back
 * references so the caller can wire clicks, texts and sounds. Buttons and pictures build their
 * text through the same caption helper, so those texts share one placement rule. The layout for a
 * phone held upright is recorded separately: the helpers register rectangles with a single
 * PortraitLayout on the canvas object, which therefore needs its Canvas first.
 */
#include "content/levels/LevelKit.h"

#include "content/sounds/Sounds.h"
#include "content/ui/Caption.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/PortraitLayout.h"

namespace content::levels {

// Higher orders draw on top: the level HUD passes 4 and the bedroom's reward offer 8, so the offer
// covers the HUD.
eng::GameObject& levelCanvas(eng::Scene& scene, const char* name, int sortOrder) {
    eng::GameObject& o = scene.createObject(name);
    o.addComponent<eng::Canvas>().sortOrder = sortOrder;
    return o;
}

eng::Text& caption(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& text, int size,
                   eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 box, eng::TextAnchor align, eng::Color color) {
    eng::GameObject& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.place(anchor, position, box);
    // With the pivot equal to the anchor, the position is the offset between matching points of
    // box and parent. Anchor {0, 1} at {24, -18} puts the box's top left corner 24 units right of
    // and 18 below the parent's.
    rt.pivot = anchor;
    return ui::addCaption(o, text, size, align, color);
}

eng::Button& button(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& title,
                    eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, eng::Color color, int fontSize) {
    eng::GameObject& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.place(anchor, position, size);
    rt.pivot = anchor;
    auto& bg = o.addComponent<eng::Image>();
    bg.color = color;
    bg.cornerRadius = 14;
    auto& b = o.addComponent<eng::Button>();
    // Centred anchor and pivot keep the title in the middle when the button takes another size
    // upright. buildBedroomLevel looks this child up by the name "Title", so renaming it breaks
    // that level.
    caption(scene, o, "Title", title, fontSize, {0.5f, 0.5f}, {0, 0}, size);
    return b;
}

eng::GameObject& picture(eng::Scene& scene, eng::GameObject& canvas, const char* name, const std::string& title,
                         const std::string& line, eng::Color tint) {
    eng::GameObject& o = scene.createObject(name, &canvas);
    o.addComponent<eng::RectTransform>().stretch();
    auto& bg = o.addComponent<eng::Image>();
    bg.color = tint;
    // Otherwise the full-screen image would take the presses meant for widgets under it.
    bg.raycastTarget = false;
    // The two boxes meet without overlapping: the title spans -30 to 110 about the centre, the
    // line -90 to -30. Upright they span -40 to 180 and -150 to -50.
    eng::Text& big = caption(scene, o, "Title", title, 96, {0.5f, 0.5f}, {0, 40}, {1200, 140});
    eng::Text& small = caption(scene, o, "Line", line, 30, {0.5f, 0.5f}, {0, -60}, {1100, 60},
                               eng::TextAnchor::MiddleCenter, eng::Color::rgb(255, 235, 170));
    // Held upright both wrap inside the screen.
    placeUpright(canvas, big.gameObject(), {0.5f, 0.5f}, {0, 70}, {620, 220});
    placeUpright(canvas, small.gameObject(), {0.5f, 0.5f}, {0, -100}, {600, 100});
    o.setActive(false);
    return o;
}

eng::AudioSource& switchedSound(eng::GameObject& object, const char* clip, float volume) {
    auto& s = object.addComponent<eng::AudioSource>();
    s.clip = sounds::get(clip);
    s.volume = volume;
    // This is what turns enabling the source into playing it, so it works together with the
    // disabled start below.
    s.playOnAwake = true;
    s.setEnabled(false);
    return s;
}

eng::GameObject& marker(eng::Scene& scene, const char* name, eng::Vec3 at, eng::Quat turn) {
    eng::GameObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    o.transform().setRotation(turn);
    return o;
}

namespace {

// Finds the canvas's layout or creates it on first use, so all upright placements of one canvas
// gather in one component. The Canvas is looked up only at creation and must already be on the
// object.
game::PortraitLayout& portraitLayout(eng::GameObject& canvasObject) {
    auto* layout = canvasObject.getComponent<game::PortraitLayout>();
    if (!layout) {
        layout = &canvasObject.addComponent<game::PortraitLayout>();
        layout->canvas = canvasObject.getComponent<eng::Canvas>();
    }
    return *layout;
}

}  // namespace

eng::GameObject& uprightPlate(eng::Scene& scene, eng::GameObject& canvasObject, const char* name, eng::Vec2 position,
                              eng::Vec2 size) {
    eng::GameObject& o = scene.createObject(name, &canvasObject);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.place({0, 1}, position, size);
    auto& plate = o.addComponent<eng::Image>();
    plate.color = eng::Color{0.04f, 0.05f, 0.08f, 0.55f};
    plate.cornerRadius = 12;
    plate.raycastTarget = false;
    // Registered with the same rectangle it was built with, since the plate has no wide-screen
    // place to return to.
    portraitLayout(canvasObject).addUprightOnly(rt, {{0, 1}, position, size});
    return o;
}

// Pass the canvas object even when the widget sits deeper, as picture does for its texts. A widget
// without a RectTransform is skipped silently.
void placeUpright(eng::GameObject& canvasObject, eng::GameObject& widget, eng::Vec2 anchor, eng::Vec2 position,
                  eng::Vec2 size) {
    if (auto* rt = widget.getComponent<eng::RectTransform>())
        portraitLayout(canvasObject).add(*rt, {anchor, position, size});
}

}  // namespace content::levels
