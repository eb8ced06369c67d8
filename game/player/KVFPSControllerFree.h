#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/physics/CharacterController.h"
#include "game/player/JoystickFree.h"
#include "game/player/JoystickFreeAim.h"
#include "game/player/KVSceneController.h"
#include "game/player/WalkArea.h"

namespace game {

// The first-person walker of the sandbox scenes: a character mover that walks at
// `movespeed`, jumps at 8 units per second, falls at 20 per second squared, and carries
// the main camera one unit above its origin. It reads the control type of the scene's
// `KVSceneController` every physics step: keyboard and mouse use the axes "Vertical",
// "Horizontal", "Mouse X", "Mouse Y" and the button "Jump"; on-screen controls use the two
// sticks. With keys and mouse the view turns only while the right mouse button is held,
// so that a left click lands where the pointer is. Walking and turning speeds come from
// "movespeed" (kDefaultMoveSpeed when absent) and "rotatespeed" (5). Where the scene has
// a `WalkArea`, the walker keeps inside it.
//
// When the scene starts it tags its object "Player" and the camera "MainCamera", so the
// launchers cast their rays from this camera. All motion happens in fixedUpdate.
class KVFPSControllerFree : public eng::ComponentOf<KVFPSControllerFree> {
public:
    // A brisk walk a player can steer through a room. At 17 units per second the walker
    // crossed the 14 m kitchen in under a second and ran into the man before a player could
    // stop; the settings screen's slider still reaches 30.
    static constexpr float kDefaultMoveSpeed = 6;
    static constexpr float kJumpSpeed = 8;
    static constexpr float kGravity = 20;

    eng::Handle<eng::GameObject> cameraFPS;
    eng::Vec3 moveDirection;
    eng::Handle<eng::CharacterController> controller;
    eng::Handle<KVSceneController> sceneControllerKV;
    eng::Handle<JoystickFree> joystickMoveFPS;
    eng::Handle<JoystickFreeAim> joystickRotateFPS;
    eng::Handle<WalkArea> walkArea;  // the scene's, found at start; none: anywhere the mover goes
    float movespeed = kDefaultMoveSpeed;
    float rotatespeed = 5;  // degrees per physics step at full deflection
    float rotationX = 0;    // yaw, degrees
    float rotationY = 0;    // pitch, degrees
    float moveInputKVForward = 0;
    float moveInputKVSide = 0;
    float rotateInputKVx = 0;
    float rotateInputKVy = 0;

    void reflect(eng::Reflector& r) override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;

    // Shows both sticks for on-screen controls, hides them otherwise. Does nothing until
    // the scene controller has been found.
    void EnableControls();
    // Turns the camera toward the accumulated yaw and pitch (once per physics step).
    void FPSCamera();
    // Wraps the angle once into -360..360, then clamps it to [min, max].
    static float ClampAngleFPS(float angle, float min, float max);

private:
    uint64_t mouseFrame_ = ~uint64_t{0};  // the frame whose mouse motion was last taken
};

}  // namespace game
