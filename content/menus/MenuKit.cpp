/*
 * Makes the scene objects and the skin that menu scenes are assembled from. Widgets follow one
 * path: a child object is created under its parent, gets a RectTransform from a Place, then an
 * image or a caption. A button is a small stack of such children over a transparent root. The
 * camera rig is separate and comes with its mouse look, crosshair and blur switched off, ready for
 * other code to enable.
 */
#include "content/menus/MenuKit.h"

#include <memory>

#include "content/ui/Caption.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Crosshair.h"
#include "engine/render/MouseLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::menus {

namespace {

eng::RectTransform& placeRect(eng::GameObject& o, const Place& p) {
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.place(p.anchor, p.position, p.size);
    return rt;
}

// Multiplies only red, green and blue; alpha is replaced, not scaled. Nothing is capped here, so a
// k above 1 can push a channel past 1.
eng::Color scaled(eng::Color c, float k, float alpha) { return {c.r * k, c.g * k, c.b * k, alpha}; }

}  // namespace

eng::GameObject& canvas(eng::Scene& scene, const char* name, int sortOrder) {
    eng::GameObject& o = scene.createObject(name);
    o.addComponent<eng::Canvas>().sortOrder = sortOrder;
    return o;
}

eng::Button& button(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& label,
                    const Place& place, eng::Color color, int fontSize) {
    eng::GameObject& o = scene.createObject(name, &parent);
    placeRect(o, place);
    auto& bg = o.addComponent<eng::Image>();
    bg.color = scaled(color, 1, 0.94f);
    // Three tenths of the shorter side, so the rounding follows the button's size: 240 by 74 gives
    // 22.2. Rim and face copy this value to keep their corners matched.
    bg.cornerRadius = std::min(place.size.x, place.size.y) * 0.3f;
    auto& b = o.addComponent<eng::Button>();
    // A darker rim under the face gives the button its raised look.
    eng::GameObject& rim = scene.createObject("Rim", &o);
    auto& rimRect = rim.addComponent<eng::RectTransform>();
    // The -6 and 6 cancel out in size, so the rim stays as tall as the button but sits 6 units off
    // it, which leaves a strip showing past the face.
    rimRect.stretch(0, -6, 0, 6);
    auto& rimImage = rim.addComponent<eng::Image>();
    rimImage.color = scaled(color, 0.55f, 0.94f);
    rimImage.cornerRadius = bg.cornerRadius;
    rimImage.raycastTarget = false;
    // Puts the rim ahead of its siblings; the face and then the label are created after it, and
    // that order keeps the label on top.
    rim.transform().setSiblingIndex(0);
    eng::GameObject& face = scene.createObject("Face", &o);
    face.addComponent<eng::RectTransform>().stretch();
    auto& faceImage = face.addComponent<eng::Image>();
    faceImage.color = scaled(color, 1, 1);
    faceImage.cornerRadius = bg.cornerRadius;
    faceImage.raycastTarget = false;
    // The root image turns fully transparent, leaving the face and rim to show the colour. Those
    // two have raycastTarget off, so they don't take presses in place of the button itself.
    bg.color = eng::Color{0, 0, 0, 0};

    eng::GameObject& t = scene.createObject("Label", &o);
    t.addComponent<eng::RectTransform>().stretch(10, 4, 10, 4);
    ui::addCaption(t, label, fontSize, eng::TextAnchor::MiddleCenter);
    // The button's state changes go to the face, because a tint on the transparent root would not
    // be seen.
    b.targetGraphic = &faceImage;
    return b;
}

eng::Text& text(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& words,
                const Place& place, int fontSize, eng::TextAnchor align, eng::Color color) {
    eng::GameObject& o = scene.createObject(name, &parent);
    placeRect(o, place);
    return ui::addCaption(o, words, fontSize, align, color);
}

eng::GameObject& panel(eng::Scene& scene, eng::GameObject& parent, const char* name, const Place& place,
                       eng::Color color) {
    eng::GameObject& o = scene.createObject(name, &parent);
    placeRect(o, place);
    auto& img = o.addComponent<eng::Image>();
    img.color = color;
    img.cornerRadius = 24;
    return o;
}

game::GuiSkinPtr menuSkin(eng::Color button) {
    auto skin = std::make_shared<eng::GuiSkin>();
    skin->fontSize = 28;
    skin->bold = true;
    skin->buttonNormal = scaled(button, 1, 1);  // opaque: nothing of the scene's controls shows through
    // Brightens by a fifth and caps each channel at 1: a red of 236/255 would reach 1.11 and is
    // held at 1.
    skin->buttonHover = eng::Color{std::min(1.f, button.r * 1.2f), std::min(1.f, button.g * 1.2f),
                                   std::min(1.f, button.b * 1.2f), 0.97f};
    skin->buttonActive = scaled(button, 0.7f, 1);
    skin->buttonBorder = eng::Color{1, 1, 1, 0.55f};
    skin->cornerRadius = 22;
    return skin;
}

eng::GameObject& menuCamera(eng::Scene& scene, eng::Vec3 eye, eng::Vec3 target, float fieldOfView) {
    eng::GameObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(eye);
    player.addComponent<eng::MouseLook>().setEnabled(false);
    eng::GameObject& cam = scene.createObject("Main Camera", &player);
    cam.setTag("MainCamera");
    // Must come after the player has been moved to the eye, since the direction to the target is
    // worked out from where the camera stands. Only the camera turns; the player object keeps its
    // own rotation.
    cam.transform().lookAt(target);
    cam.addComponent<eng::Camera>().fieldOfView = fieldOfView;
    cam.addComponent<eng::MouseLook>().setEnabled(false);
    cam.addComponent<eng::Crosshair>().setEnabled(false);
    cam.addComponent<eng::BlurEffect>().setEnabled(false);
    return cam;
}

}  // namespace content::menus
