/*
 * Assembles a first-person walker: a controls object, a player body with a camera on it, and a
 * canvas with two touch sticks. The parts are built first and then joined in the walking
 * component, which is given the camera, the body controller and both sticks. The sticks are made
 * whichever controls are chosen; the choice itself is only recorded on the scene controller. The
 * caller gets pointers to all the main parts, to adjust them further.
 */
#include "content/player/WalkerRig.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/JoystickFree.h"
#include "game/player/JoystickFreeAim.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/player/KVSceneController.h"

namespace content::player {

namespace {

constexpr float kStickSize = 230;  // canvas units of the 1280x720 reference layout
constexpr float kKnobSize = 96;
// With a ring radius of 230 / 2 = 115, this leaves 60 units between the ring and the screen edges.
constexpr float kStickInset = 175;  // from the screen edge to the stick's centre

// A round stick with its knob, centred `inset` from the bottom corner on `side` (0 left,
// 1 right). The pivot is the centre: the deflection is measured from it.
template <class Stick>
Stick& buildStick(eng::Scene& scene, eng::GameObject& canvas, const char* name, float side) {
    eng::GameObject& o = scene.createObject(name, &canvas);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.anchorMin = rt.anchorMax = {side, 0};
    rt.pivot = {0.5f, 0.5f};
    // The offset counts from the chosen corner, so the right stick needs a negative x to move
    // inwards.
    rt.anchoredPosition = {side == 0 ? kStickInset : -kStickInset, kStickInset};
    rt.sizeDelta = {kStickSize, kStickSize};
    auto& ring = o.addComponent<eng::Image>();
    ring.color = eng::Color{1, 1, 1, 0.22f};
    // Half the side as corner radius turns the square image into a circle; the knob does the same.
    ring.cornerRadius = kStickSize * 0.5f;

    eng::GameObject& knob = scene.createObject("Knob", &o);
    auto& krt = knob.addComponent<eng::RectTransform>();
    // Anchored to the middle of the ring, so the knob's offset is its deflection from the centre.
    krt.anchorMin = krt.anchorMax = {0.5f, 0.5f};
    krt.pivot = {0.5f, 0.5f};
    krt.sizeDelta = {kKnobSize, kKnobSize};
    auto& dot = knob.addComponent<eng::Image>();
    dot.color = eng::Color{1, 1, 1, 0.55f};
    dot.cornerRadius = kKnobSize * 0.5f;
    dot.raycastTarget = false;  // the ring takes the drag wherever the knob is

    auto& stick = o.addComponent<Stick>();
    // The stick type has to offer this field; through it the stick reaches the knob it belongs to.
    stick._joystickGraphic = &krt;
    return stick;
}

}  // namespace

// Settled when the program is built, not by asking the device: Android and iOS builds get the
// on-screen controls, all others keyboard and mouse.
int deviceControlType() {
#if defined(__ANDROID__) || defined(__IPHONE_OS_VERSION_MIN_REQUIRED)
    return game::KVSceneController::kOnScreenControls;
#else
    return game::KVSceneController::kKeyboardAndMouse;
#endif
}

WalkerRig buildWalker(eng::Scene& scene, eng::Vec3 feet, float yawDegrees, const WalkerOptions& options) {
    WalkerRig rig;

    eng::GameObject& sc = scene.createObject("SceneController");
    auto& controls = sc.addComponent<game::KVSceneController>();
    switch (options.controls) {
        case Controls::KeyboardAndMouse: controls.selectControls = game::KVSceneController::kKeyboardAndMouse; break;
        case Controls::OnScreen: controls.selectControls = game::KVSceneController::kOnScreenControls; break;
        case Controls::ForDevice:
            controls.selectControls = deviceControlType();
            // Set for this choice only; the two fixed choices leave the flag at its default.
            controls.touchShowsSticks = true;
            break;
    }

    eng::GameObject& player = scene.createObject("Player");
    player.setTag("Player");
    // The caller gives the point on the floor, but the body is placed by its middle. With a height
    // of 1.8 it is raised by 0.9, so that its lower end rests at `feet`.
    player.transform().setPositionAndRotation(feet + eng::Vec3{0, options.height * 0.5f, 0},
                                              eng::Quat::angleAxis(yawDegrees, eng::Vec3::up()));
    auto& mover = player.addComponent<eng::CharacterController>();
    mover.height = options.height;
    mover.radius = options.radius;

    eng::GameObject& cam = scene.createObject("Main Camera", &player);
    cam.setTag("MainCamera");
    // One unit above the middle of the body, so the eye height follows the height option: 0.9 + 1
    // = 1.9 above the floor for a height of 1.8. As a child of the player, the camera moves and
    // turns with it.
    cam.transform().setLocalPosition({0, 1, 0});
    auto& view = cam.addComponent<eng::Camera>();
    view.fieldOfView = options.fieldOfView;
    // A short near distance keeps walls from being cut open when the player stands close to them.
    view.nearClip = 0.05f;

    eng::GameObject& canvas = scene.createObject("Walker Controls");
    canvas.addComponent<eng::Canvas>().sortOrder = 1;
    auto& move = buildStick<game::JoystickFree>(scene, canvas, "MoveStick", 0);
    auto& aim = buildStick<game::JoystickFreeAim>(scene, canvas, "AimStick", 1);

    auto& walker = player.addComponent<game::KVFPSControllerFree>();
    walker.cameraFPS = &cam;
    walker.controller = &mover;
    walker.joystickMoveFPS = &move;
    walker.joystickRotateFPS = &aim;

    rig.player = &player;
    rig.camera = &cam;
    rig.canvas = &canvas;
    rig.moveStick = &move.gameObject();
    rig.aimStick = &aim.gameObject();
    rig.sceneController = &sc;
    rig.walker = &walker;
    rig.move = &move;
    rig.aim = &aim;
    rig.controls = &controls;
    rig.view = &view;
    return rig;
}

}  // namespace content::player
