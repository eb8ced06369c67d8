/*
 * Ties collider components to the physics world and lists their settings for reflection. Enabling
 * adds the collider to the world found for it; disabling, destroying and the destructor take it
 * out, each only while state_ is set. The reflect() methods of the shapes list the base's field
 * first and then their own.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

namespace {
const PhysicMaterial kDefault{};
}

Collider::~Collider() {
    if (state_) state_->world->removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state_) {
        // A collider still pending may not have its body yet, so the world catches up first;
        // state_ is then read afresh in case the flush cleared it.
        if (state_->inPending) state_->world->flush();
        if (!state_) return nullptr;
        return state_->body ? state_->body->rb : nullptr;
    }
    // Outside the world the answer comes from the object hierarchy instead.
    return getComponentInParent<Rigidbody>();
}

const PhysicMaterial& Collider::sharedMaterial() const { return material ? *material : kDefault; }

void Collider::refresh() {
    if (state_) state_->world->refreshCollider(*this);
}

void Collider::reflect(Reflector& r) { r.field("isTrigger", isTrigger); }

void Collider::onEnable() {
    if (detail::WorldImpl* w = detail::worldFor(*this)) w->addCollider(*this);
}

void Collider::onDisable() {
    if (state_) state_->world->removeCollider(*this);
}

void Collider::onDestroy() {
    if (state_) state_->world->removeCollider(*this);
}

void BoxCollider::reflect(Reflector& r) {
    Collider::reflect(r);
    r.field("center", center);
    r.field("size", size);
    // The cast makes the object match the class of &Collider::refresh.
    r.operation("refresh", static_cast<Collider*>(this), &Collider::refresh);
}

void SphereCollider::reflect(Reflector& r) {
    Collider::reflect(r);
    r.field("center", center);
    r.field("radius", radius);
    r.operation("refresh", static_cast<Collider*>(this), &Collider::refresh);
}

void CapsuleCollider::reflect(Reflector& r) {
    Collider::reflect(r);
    r.field("center", center);
    r.field("radius", radius);
    r.field("height", height);
    r.field("direction", direction);
    r.operation("refresh", static_cast<Collider*>(this), &Collider::refresh);
}

void MeshCollider::reflect(Reflector& r) {
    Collider::reflect(r);
    r.field("convex", convex);
    r.operation("refresh", static_cast<Collider*>(this), &Collider::refresh);
}

}  // namespace eng
