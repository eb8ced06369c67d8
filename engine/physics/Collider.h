#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicMaterial.h"

namespace eng {

class Rigidbody;
namespace detail {
struct ColliderState;
}

// Base of the collider components (BoxCollider, SphereCollider, CapsuleCollider,
// MeshCollider). A collider belongs to the nearest enabled Rigidbody on its object or a
// parent (several colliders of one body form a compound); without one it is static.
//
// Registration: a collider joins the physics world when it is enabled in an active
// object of the live scene and leaves it when disabled or destroyed (setEnabled(false)
// turns it off). Its shape fields and isTrigger are read when it joins and whenever
// refresh() is called; the material is read for every new contact, so a material set in
// start() applies at once. Scale of the object (lossy scale) scales the shape.
//
// Triggers (isTrigger) push nothing. A collider of a moving body (dynamic or kinematic)
// entering one is reported once, when it enters, through Component::onTriggerEnter: on
// the components of the trigger's object (and its body's) with the entering collider,
// and on those of the entering collider's object (and its body's) with the trigger.
// It is reported again only after it has left. Static colliders and character movers
// don't set triggers off. For a body of several colliders the one that touched first
// is reported.
class Collider : public Component {
public:
    bool isTrigger = false;
    PhysicMaterialPtr material;  // null: the default material

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The effective surface (the default material when `material` is null).
    const PhysicMaterial& sharedMaterial() const;
    float staticFriction() const { return sharedMaterial().staticFriction; }
    float dynamicFriction() const { return sharedMaterial().dynamicFriction; }
    float bounciness() const { return sharedMaterial().bounciness; }

    // Re-reads the shape fields, isTrigger and the object's scale.
    void refresh();

    void reflect(Reflector& r) override;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- physics side ----
    enum class Kind { Box, Sphere, Capsule, Mesh };
    virtual Kind kind() const = 0;
    detail::ColliderState* state() const { return state_; }
    void setState(detail::ColliderState* s) { state_ = s; }

protected:
    Collider() = default;
    // Copies the settings; the copy gets its own physics objects when it is enabled.
    Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), material(o.material) {}
    ~Collider() override;

private:
    detail::ColliderState* state_ = nullptr;  // owned by the physics world
};

}  // namespace eng
