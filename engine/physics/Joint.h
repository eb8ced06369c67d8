#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace eng {

class Rigidbody;
namespace detail {
struct JointState;
}

// Base of the joints. A joint links the Rigidbody on its own object to `connectedBody`
// (empty: to a fixed point of the world). The two linked bodies don't collide with each
// other. The joint is built when it is enabled and its object has a body, rebuilt at
// the next step after its settings or connected body change (call it through the
// setters, or write fields then call refresh()), and removed when it is disabled or
// destroyed, or when either body goes.
class Joint : public Component {
public:
    Handle<Rigidbody> connectedBody;
    Vec3 anchor;           // in the own object's local space
    Vec3 connectedAnchor;  // in the connected body's local space (world space without one)
    // When set, connectedAnchor is computed when the joint is built: the point of the
    // connected body that coincides with `anchor` at that moment.
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;  // let the linked bodies collide after all

    void setConnectedBody(Rigidbody* body);
    // Rebuilds the joint at the next step from the current fields.
    void refresh();

    void reflect(Reflector& r) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- physics side ----
    detail::JointState* state() const { return state_; }
    void setState(detail::JointState* s) { state_ = s; }

protected:
    Joint() = default;
    Joint(const Joint& o)
        : Component(o),
          connectedBody(o.connectedBody),
          anchor(o.anchor),
          connectedAnchor(o.connectedAnchor),
          autoConfigureConnectedAnchor(o.autoConfigureConnectedAnchor),
          enableCollision(o.enableCollision) {}
    ~Joint() override;

private:
    detail::JointState* state_ = nullptr;  // owned by the physics world
};

}  // namespace eng
