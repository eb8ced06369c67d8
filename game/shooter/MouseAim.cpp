#include "game/shooter/MouseAim.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quat.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/player/KVSceneController.h"
#include "game/player/butoonfire.h"

namespace game {

namespace {

// "Mouse X" and "Mouse Y" read pixels times this.
constexpr float kAxisPerPixel = 0.1f;

}  // namespace

void MouseAim::reflect(eng::Reflector& r) {
    r.field("walker", walker);
    r.field("degreesPerPixel", degreesPerPixel);
    r.field("captured", captured);
    r.field("hint", hint);
}

float MouseAim::degreesPerPixelNow() const {
    const KVFPSControllerFree* w = walker.get();
    return degreesPerPixel * (w ? w->rotatespeed : 1);
}

bool MouseAim::playing() const {
    const KVFPSControllerFree* w = walker.get();
    if (!w || !w->isActiveAndEnabled()) return false;
    if (engine().time().timeScale() == 0) return false;
    if (const auto* events = engine().system<eng::EventSystem>(); events && events->blocked) return false;
    const auto* controls = scene().findComponent<KVSceneController>();
    return !controls || controls->selectControls != KVSceneController::kOnScreenControls;
}

bool MouseAim::clickInGame() const {
    const auto* events = engine().system<eng::EventSystem>();
    if (!events) return true;
    // The hold-to-fire area lies under the whole screen: a click on it is a click in the
    // game; any other widget (the pause button, a menu) keeps the click for itself.
    const eng::Graphic* under = events->raycast(engine().input().mousePosition());
    return !under || under->gameObject().getComponent<butoonfire>();
}

void MouseAim::update() {
    const bool inGame = playing();
    if (!inGame) release();
    eng::Input& input = engine().input();
    // The window drops the mouse events a touch screen makes up from fingers, so motion
    // or a button here is a mouse in the player's hand.
    if (input.axis("Mouse X") != 0 || input.axis("Mouse Y") != 0 || input.mouseHeld()) mouseSeen_ = true;
    if (input.touchCount() > 0) touched_ = true;
    const bool capturing = inGame && !captured && input.mouseDown() && clickInGame();
    if (capturing) capture();
    const bool showHint = inGame && !captured && mouseSeen_ && !touched_;
    if (eng::GameObject* h = hint.get(); h && h->activeSelf() != showHint) h->setActive(showHint);
    if (!captured) return;
    // The motion of the capturing frame is the free cursor's travel to the click (a quick
    // move and click arrive together): read as a turn, it threw the view up or aside by
    // as many degrees as the cursor had crossed pixels.
    if (capturing) return;
    // The captured mouse alone turns the view: the angles are written back every frame,
    // so the walker's own mouse look (right button held) adds nothing on top.
    KVFPSControllerFree& w = *walker.get();
    const float perPixel = degreesPerPixelNow() / kAxisPerPixel;
    yaw_ = KVFPSControllerFree::ClampAngleFPS(yaw_ + input.axis("Mouse X") * perPixel, -360, 360);
    pitch_ = eng::clamp(pitch_ + input.axis("Mouse Y") * perPixel, -kMaxPitch, kMaxPitch);
    w.rotationX = yaw_;
    w.rotationY = pitch_;
    // The view follows the mouse in the same frame; the walker's own easing toward its
    // angles would make the aim trail the hand.
    if (eng::GameObject* cam = w.cameraFPS.get())
        cam->transform().setLocalRotation(eng::Quat::angleAxis(yaw_, eng::Vec3::up()) *
                                          eng::Quat::angleAxis(pitch_, eng::Vec3::left()));
}

void MouseAim::capture() {
    captured = true;
    yaw_ = walker->rotationX;
    pitch_ = walker->rotationY;
    engine().screen().cursorLock = eng::CursorLock::Locked;
}

void MouseAim::release() {
    if (!captured) return;
    captured = false;
    engine().screen().cursorLock = eng::CursorLock::None;
}

}  // namespace game
