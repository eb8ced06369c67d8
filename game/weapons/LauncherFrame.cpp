/*
 * Carries a tap-fired weapon from the tap to the flight: tapTarget picks what was hit,
 * launchAtTarget or throwCopy creates the projectile and sets it moving, and the blast functions
 * drive bodies away from a point. Nothing is kept between calls. Velocities are set rather than
 * added, so a body's earlier motion is replaced.
 */
#include "game/weapons/LauncherFrame.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"

namespace game::launcher {

bool hasTag(const eng::GameObject& object, std::span<const std::string_view> tags) {
    for (std::string_view t : tags)
        if (object.compareTag(t)) return true;
    return false;
}

std::optional<eng::RaycastHit> tapTarget(const eng::Component& launcher, std::span<const std::string_view> tags) {
    eng::Engine& engine = launcher.engine();
    eng::Input& input = engine.input();
    // Tested first, so a frame without a tap costs no canvas or physics query.
    if (!input.pointerDown()) return std::nullopt;
    // A tap on a button, slider or stick is for that control. Every surface of a sandbox
    // room is a target, so without this each press of a weapon button would also fire at
    // the wall behind it.
    if (const auto* ui = engine.system<eng::EventSystem>(); ui && ui->raycast(input.pointerPosition()))
        return std::nullopt;
    eng::Camera* camera = eng::Camera::main(launcher.scene());
    if (!camera) return std::nullopt;
    eng::Ray ray = camera->screenPointToRay(input.pointerPosition());
    eng::RaycastHit hit;
    if (!eng::physics(launcher).raycast(ray, hit, kReach)) return std::nullopt;
    if (!hit.collider) return std::nullopt;
    const eng::GameObject& struck = hit.collider->gameObject();
    // The tag is read from the object that holds the collider, not from its parents, so a tagged
    // root does not make an untagged child a target. "Finish" is refused even if a caller lists it
    // in the tags.
    if (struck.compareTag("Finish") || !hasTag(struck, tags)) return std::nullopt;
    return hit;
}

eng::Quat randomThrowRotation(eng::Random& random) {
    // Each draw has its own statement because C++ leaves the order in which function arguments are
    // evaluated open; drawn inside the euler call, the same seed could give another turn.
    float x = random.range(0.f, 90.f);
    float y = random.range(0.f, 90.f);
    float z = random.range(0.f, 90.f);
    return eng::Quat::euler(x, y, z);
}

eng::Rigidbody* firstRigidbody(const eng::GameObject& root) {
    return root.getComponentInChildren<eng::Rigidbody>(true);
}

eng::GameObject* struckObject(eng::Collider* collider, eng::Rigidbody* body) {
    // The body is preferred, so a contact on a child collider of a larger object yields the object
    // that holds the body.
    if (body) return &body->gameObject();
    if (collider) return &collider->gameObject();
    return nullptr;
}

eng::GameObject& launchAtTarget(eng::Component& launcher, const eng::GameObject& tpl, const eng::GameObject& muzzle,
                                const eng::GameObject& camera, eng::Quat rotation, eng::Vec3 target, float speed) {
    // The direction depends on the camera and the target alone: a camera at (0, 0, 0) and a target
    // at (0, 0, 10) give (0, 0, 1) wherever the muzzle is.
    eng::Vec3 direction = (target - camera.transform().position()).normalized();
    eng::GameObject& copy = launcher.scene().instantiate(tpl, muzzle.transform().position(), rotation);
    copy.transform().lookAt(target);
    if (eng::Rigidbody* body = firstRigidbody(copy)) body->setVelocity(direction * speed);
    return copy;
}

eng::GameObject& throwCopy(eng::Component& launcher, const eng::GameObject& tpl, eng::Vec3 from, eng::Vec3 direction,
                           float minSpeed, float maxSpeed, float& speed) {
    eng::Random& random = launcher.engine().random();
    // The turn is drawn before the speed: the order of the draws is part of a seeded game.
    eng::GameObject& copy = launcher.scene().instantiate(tpl, from, randomThrowRotation(random));
    // Stored for the caller even when the copy has no rigid body to move.
    speed = random.range(minSpeed, maxSpeed);
    if (eng::Rigidbody* body = firstRigidbody(copy)) body->setVelocity(direction * speed);
    return copy;
}

void pushOutward(eng::Rigidbody& body, eng::Vec3 centre, float speed) {
    // Distance does not weaken the push: at speed 10, bodies 1 m and 5 m along x from the centre
    // both leave at (10, 0, 0).
    body.setVelocity((body.gameObject().transform().position() - centre).normalized() * speed);
}

void blastPush(const eng::Component& source, eng::Vec3 centre, float radius, float speed,
               const std::function<void(eng::GameObject&, eng::Rigidbody&)>& then) {
    blastPush(source, centre, radius, centre, speed, then);
}

void blastPush(const eng::Component& source, eng::Vec3 centre, float radius, eng::Vec3 from, float speed,
               const std::function<void(eng::GameObject&, eng::Rigidbody&)>& then) {
    for (eng::Collider* collider : eng::physics(source).overlapSphere(centre, radius)) {
        eng::GameObject& object = collider->gameObject();
        eng::Rigidbody* body = object.getComponent<eng::Rigidbody>();
        // Colliders with no rigid body on their own object, such as plain walls, are passed over
        // and never reach the callback.
        if (!body) continue;
        // Setting the velocity means a second collider on the same object does not double the
        // speed, though the callback runs again for it.
        pushOutward(*body, from, speed);
        if (then) then(object, *body);
    }
}

}  // namespace game::launcher
