#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "game/PlayerProgress.h"
#include "game/player/Thumbpad.h"

namespace game {

// Moves a player that is a plain rigid body from two touch sticks: the left one walks
// it forward/back and sideways at `speedMovements` m/s at full deflection (a kinematic
// move, so it pushes what it meets), the right one turns the view. Continuous look turns
// at `speedContinuousLook` degrees per second at full deflection (the player's
// "sensitivityfloat", 30 when unset); progressive look turns by how far the right stick
// moved since its last change, times `speedProgressiveLook`. Roll is always 0.
class PlayerMoveController : public eng::ComponentOf<PlayerMoveController> {
public:
    eng::Handle<Thumbpad> leftController;
    eng::Handle<Thumbpad> rightController;
    float speedMovements = 5.0f;
    float speedContinuousLook = 30;
    float speedProgressiveLook = 3000.0f;
    bool continuousRightController = true;
    eng::Handle<eng::Rigidbody> _rigidbody;
    eng::Vec3 localEulRot;  // kept for the scenes' data; nothing reads it
    eng::Vec2 prevRightTouchPos;
    PlayerProgress playerProgress;

    void reflect(eng::Reflector& r) override;
    void awake() override;
    void fixedUpdate() override { stepTarget_.reset(); }
    void update() override;

    void setContinuousRightController(bool on) { continuousRightController = on; }

    // Listeners of the right stick.
    void rightStickMoved(eng::Vec2 w);
    void rightStickTouched(bool down);

private:
    void turnBy(float pitchDeg, float yawDeg);
    // Where the body was last sent; a frame with no physics step since moves on from
    // there, so frames between steps add up instead of overwriting one another.
    std::optional<eng::Vec3> stepTarget_;
};

}  // namespace game
