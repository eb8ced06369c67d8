#include "content/monetization/ScreenKit.h"

#include "content/rooms/Rooms.h"
#include "content/ui/Caption.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::monetization {

namespace {

// Placed by its centre in canvas units of the 1280x720 reference. Directly on a canvas
// it keeps to the edge it is near (top band, bottom band, else the middle) and to the
// horizontal centre, so it stays in view when the screen is another shape or the banner
// strip takes the bottom of it; inside a panel it is placed from the panel's lower left.
eng::RectTransform& centred(eng::GameObject& o, eng::Vec2 centre, eng::Vec2 size) {
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = size;
    const eng::GameObject* parent = o.transform().parent();
    if (parent && parent->getComponent<eng::Canvas>()) {
        const float ay = centre.y > 520 ? 1.f : centre.y < 200 ? 0.f : 0.5f;
        rt.anchorMin = rt.anchorMax = {0.5f, ay};
        rt.anchoredPosition = {centre.x - 640, centre.y - 720 * ay};
    } else {
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
    }
    return rt;
}

}  // namespace

void buildBackdrop(eng::Scene& scene) {
    content::buildLivingRoom(scene);
    eng::GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 1.7f, -3.4f});
    cam.transform().lookAt({0, 0.9f, 2});
    cam.addComponent<eng::Camera>().fieldOfView = 60;
}

eng::GameObject& screenCanvas(eng::Scene& scene, const char* name) {
    eng::GameObject& canvas = scene.createObject(name);
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>().sortOrder = 5;
    eng::GameObject& veil = scene.createObject("Veil", &canvas);
    veil.addComponent<eng::RectTransform>().stretch();
    auto& image = veil.addComponent<eng::Image>();
    image.color = eng::Color{0.03f, 0.04f, 0.08f, 0.72f};
    return canvas;
}

eng::Image& panel(eng::Scene& scene, eng::GameObject& parent, const char* name, eng::Vec2 centre, eng::Vec2 size,
                  eng::Color color) {
    eng::GameObject& o = scene.createObject(name, &parent);
    centred(o, centre, size);
    auto& image = o.addComponent<eng::Image>();
    image.color = color;
    image.cornerRadius = 22;
    return image;
}

eng::Text& label(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& text, int size,
                 eng::Vec2 centre, eng::Vec2 box, eng::Color color, eng::TextAnchor align) {
    eng::GameObject& o = scene.createObject(name, &parent);
    centred(o, centre, box);
    return ui::addCaption(o, text, size, align, color);
}

eng::Button& pillButton(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& text,
                        eng::Vec2 centre, eng::Vec2 size, eng::Color color, eng::Text** caption) {
    eng::GameObject& o = scene.createObject(name, &parent);
    centred(o, centre, size);
    auto& image = o.addComponent<eng::Image>();
    image.color = color;
    image.cornerRadius = size.y * 0.5f;
    auto& button = o.addComponent<eng::Button>();
    eng::Text& t =
        label(scene, o, "Text", text, static_cast<int>(size.y * 0.38f), {size.x * 0.5f, size.y * 0.5f}, size);
    if (caption) *caption = &t;
    return button;
}

}  // namespace content::monetization
