#pragma once

#include "engine/math/Vec3.h"

namespace eng {
class Camera;
class GameObject;
class Scene;
}  // namespace eng

namespace game {
class JoystickFree;
class JoystickFreeAim;
class KVFPSControllerFree;
class KVSceneController;
}  // namespace game

namespace content::player {

// How the walker is driven: keys and mouse, the two on-screen sticks, or what suits the
// device the game was built for (sticks on a phone, keys and mouse on a desktop, where the
// first finger on a touch screen brings the sticks up).
enum class Controls { KeyboardAndMouse, OnScreen, ForDevice };

struct WalkerOptions {
    Controls controls = Controls::ForDevice;
    float height = 1.8f;  // the capsule, caps included
    float radius = 0.35f;
    float fieldOfView = 60;
};

// The first-person walker of the sandbox scenes:
//   "Player"          tagged "Player": the character mover (origin at the capsule's
//                     centre, half the height above the feet) and `KVFPSControllerFree`
//     "Main Camera"   one unit above the origin, tagged "MainCamera", with the Camera the
//                     launchers cast their rays from; the walker turns it (yaw and pitch)
//   "Walker Controls" a canvas with the two sticks: "MoveStick" (JoystickFree) at the
//                     bottom left, "AimStick" (JoystickFreeAim) at the bottom right, each
//                     with its "Knob"; hidden at the first physics step with keys and mouse
//   "SceneController" the scene controller holding the control type
// The walker turns the camera itself from "Mouse X"/"Mouse Y" (or the aim stick): no
// separate mouse-look component sits on the rig, as it would turn the view twice.
struct WalkerRig {
    eng::GameObject* player = nullptr;
    eng::GameObject* camera = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* moveStick = nullptr;
    eng::GameObject* aimStick = nullptr;
    eng::GameObject* sceneController = nullptr;
    game::KVFPSControllerFree* walker = nullptr;
    game::JoystickFree* move = nullptr;
    game::JoystickFreeAim* aim = nullptr;
    game::KVSceneController* controls = nullptr;
    eng::Camera* view = nullptr;
};

// Builds the rig into a live scene (from its builder) with the feet at `feet`, facing
// `yawDegrees` about the up axis (0 looks along +z). One per scene.
WalkerRig buildWalker(eng::Scene& scene, eng::Vec3 feet, float yawDegrees = 0, const WalkerOptions& options = {});

// The control type that Controls::ForDevice stands for in this build (0 or 1).
int deviceControlType();

}  // namespace content::player
