#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/physics/SpringJoint.h"

namespace game {

// Touch drag: a press on a loose (non-kinematic) rigid body within 100 units grabs it.
// The body hangs on a spring from an unseen kinematic handle, "Rigidbody dragger", that
// stays under the finger at the distance at which the body was touched, until the finger
// is lifted; while held, the body's drag and angular drag are `drag` and `angularDrag`,
// and it gets its own back on release. The handle is made at the first grab and kept,
// inactive between grabs.
//
// It reacts to the same press as the tap-fired weapons and tests no tags: in a scene with
// both, one tap both fires and grabs. It looks through the camera on its own object, else
// the main camera.
class DragRigidbody : public eng::ComponentOf<DragRigidbody> {
public:
    static constexpr float kReach = 100;

    float spring = 50;
    float damper = 5;
    float drag = 10;
    float angularDrag = 5;
    float distance = 0.2f;  // the spring's slack: within it, no pull
    bool attachToCenterOfMass = false;
    eng::Handle<eng::SpringJoint> springJoint;

    void reflect(eng::Reflector& r) override;
    void update() override;

    eng::Camera* FindCamera();
    // Keeps the handle under the pointer at distance `d` along its ray while the pointer
    // is held, then lets the body go.
    eng::Routine DragObject(float d);
};

}  // namespace game
