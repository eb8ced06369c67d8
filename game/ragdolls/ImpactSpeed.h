#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// How fast the body that hit us was moving as it struck. Contacts are reported after the
// solver has already slowed a stone that hit a heavy limb, so its velocity then says
// little about the hit. The contact's relative velocity is taken before the solver; adding
// our own body's velocity from before the step (recorded in fixedUpdate) gives the other
// body's velocity as it struck.
//
// `first` is the body a component looks at on the other side (the first rigid body of the
// other object or below it). When that is not the body of the contact, its current
// velocity is all there is.
inline float impactSpeed(const eng::Collision& c, const eng::Rigidbody& first, eng::Vec3 ownVelocityBeforeStep) {
    if (c.rigidbody != &first) return first.velocity().length();
    return (c.relativeVelocity + ownVelocityBeforeStep).length();
}

// The velocity of the body a component moves with (its object's or the nearest parent's),
// zero for a static object.
inline eng::Vec3 ownBodyVelocity(const eng::GameObject& o) {
    auto* rb = o.getComponentInParent<eng::Rigidbody>();
    return rb ? rb->velocity() : eng::Vec3{};
}

}  // namespace game
