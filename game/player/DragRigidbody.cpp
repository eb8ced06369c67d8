/*
 * Turns a press into a spring grab. On a press, update casts a ray from the pointer, hangs the
 * body it hits on the handle's joint and starts DragObject, which carries the handle along frame
 * by frame and undoes the grab on release. The two share springJoint, and DragObject finds its
 * body through the joint's connectedBody, so the body must be connected before the routine starts.
 */
#include "game/player/DragRigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void DragRigidbody::reflect(eng::Reflector& r) {
    r.field("spring", spring);
    r.field("damper", damper);
    r.field("drag", drag);
    r.field("angularDrag", angularDrag);
    r.field("distance", distance);
    r.field("attachToCenterOfMass", attachToCenterOfMass);
    r.field("springJoint", springJoint);
}

eng::Camera* DragRigidbody::FindCamera() {
    if (auto* own = gameObject().getComponent<eng::Camera>()) return own;
    return eng::Camera::main(scene());
}

void DragRigidbody::update() {
    eng::Input& input = engine().input();
    if (!input.pointerDown()) return;
    eng::Camera* cam = FindCamera();
    if (!cam) return;
    const eng::Ray ray = cam->screenPointToRay(input.pointerPosition());
    eng::RaycastHit hit;
    if (!eng::physics(*this).raycast(ray, hit, kReach)) return;
    eng::Rigidbody* body = hit.rigidbody;
    // A kinematic body does not answer to spring forces, so the joint could not pull it.
    if (!body || body->isKinematic) return;

    if (!springJoint) {
        eng::GameObject& handle = scene().createObject("Rigidbody dragger");
        auto& handleBody = handle.addComponent<eng::Rigidbody>();
        springJoint = &handle.addComponent<eng::SpringJoint>();
        // Kinematic, so the spring draws the body to the handle and neither the spring nor gravity
        // moves the handle.
        handleBody.setKinematic(true);
    }
    eng::SpringJoint& joint = *springJoint;
    joint.gameObject().setActive(true);
    eng::Transform& handle = joint.transform();
    handle.setPosition(hit.point);
    // Needs the handle already at the hit point: the anchor is in the handle's local space, so
    // moving the handle afterwards would shift it.
    joint.anchor = attachToCenterOfMass ? handle.inverseTransformPoint(body->worldCenterOfMass()) : eng::Vec3{};
    joint.spring = spring;
    joint.damper = damper;
    joint.maxDistance = distance;
    joint.autoConfigureConnectedAnchor = true;
    joint.setConnectedBody(body);
    joint.refresh();
    startRoutine(DragObject(hit.distance), "DragObject");
}

eng::Routine DragRigidbody::DragObject(float d) {
    eng::Handle<eng::Rigidbody> held;
    float oldDrag = 0, oldAngularDrag = 0;
    if (eng::SpringJoint* joint = springJoint.get()) held = joint->connectedBody;
    if (eng::Rigidbody* body = held.get()) {
        oldDrag = body->drag;
        oldAngularDrag = body->angularDrag;
        body->drag = drag;
        body->angularDrag = angularDrag;
    }
    eng::Camera* cam = FindCamera();
    // The camera and the joint can be destroyed between frames, so the loop looks both up again
    // through their handles after each wait; with either gone the handle just stays put.
    eng::Handle<eng::Camera> view(cam);
    while (engine().input().pointerHeld()) {
        eng::SpringJoint* joint = springJoint.get();
        // The depth never changes during a grab: a body touched 7 units away is carried at 7 units
        // along the ray.
        if (eng::Camera* c = view.get(); c && joint)
            joint->transform().setPosition(c->screenPointToRay(engine().input().pointerPosition()).at(d));
        co_await eng::Wait::frame();
    }
    eng::SpringJoint* joint = springJoint.get();
    if (!joint) co_return;
    // A body destroyed while held (a ragdoll blown apart) has nothing to give back.
    if (eng::Rigidbody* body = joint->connectedBody.get()) {
        body->drag = oldDrag;
        body->angularDrag = oldAngularDrag;
        joint->setConnectedBody(nullptr);
        joint->refresh();
    }
    // Between grabs the handle is out of the world: a kinematic body left where the last
    // grab ended wakes whatever sleeps there, and a new man who came in where the old
    // one was grabbed folded up at once.
    joint->gameObject().setActive(false);
}

}  // namespace game
