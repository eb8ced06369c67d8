/*
 * Keeps each joint component in step with the physics world: enabling hands it to its scene's
 * world, while disabling, destroying or destructing takes it out again. All but the enabling go
 * through state_, which the world owns and which is null when there is nothing to rebuild or
 * remove. The reflect methods list the settings.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

Joint::~Joint() {
    // Goes through the state's own world, since worldFor gives null when the scene isn't live.
    if (state_) state_->world->removeJoint(*this);
}

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody = body;
    refresh();
}

void Joint::refresh() {
    if (state_) state_->world->refreshJoint(*this);
}

void Joint::reflect(Reflector& r) {
    r.field("connectedBody", connectedBody);
    r.field("anchor", anchor);
    r.field("connectedAnchor", connectedAnchor);
    r.field("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    r.field("enableCollision", enableCollision);
}

void Joint::onEnable() {
    if (detail::WorldImpl* w = detail::worldFor(*this)) w->addJoint(*this);
}

void Joint::onDisable() {
    if (state_) state_->world->removeJoint(*this);
}

void Joint::onDestroy() {
    if (state_) state_->world->removeJoint(*this);
}

void SpringJoint::reflect(Reflector& r) {
    Joint::reflect(r);
    r.field("spring", spring);
    r.field("damper", damper);
    r.field("minDistance", minDistance);
    r.field("maxDistance", maxDistance);
    // Offered beside the fields because writing a field alone doesn't touch a joint already built.
    r.operation("refresh", static_cast<Joint*>(this), &Joint::refresh);
}

void CharacterJoint::reflect(Reflector& r) {
    Joint::reflect(r);
    r.field("axis", axis);
    r.field("swingAxis", swingAxis);
    r.field("lowTwistLimit", lowTwistLimit);
    r.field("highTwistLimit", highTwistLimit);
    r.field("swing1Limit", swing1Limit);
    r.field("swing2Limit", swing2Limit);
    r.operation("refresh", static_cast<Joint*>(this), &Joint::refresh);
}

}  // namespace eng
