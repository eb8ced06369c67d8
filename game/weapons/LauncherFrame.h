#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/physics/RaycastHit.h"

namespace eng {
class Random;
class Rigidbody;
}  // namespace eng

namespace game {

// The shared first half of every tap-fired weapon: a tap this frame, a ray of the main
// camera through it, and a target within reach.
namespace launcher {

// How far a tap reaches into the scene.
inline constexpr float kReach = 150;

// The tags a tap may aim at. "Finish" (and any other tag) is never a target.
inline constexpr std::array<std::string_view, 5> kTargetTags = {"Enemy", "fullobject", "Ammo", "Low", "Robot"};
// The narrower set of the second missile launcher.
inline constexpr std::array<std::string_view, 3> kMissileTargetTags = {"Enemy", "fullobject", "Ammo"};

bool hasTag(const eng::GameObject& object, std::span<const std::string_view> tags);

// The hit of this frame's tap: nothing unless the primary pointer went down this frame,
// the scene has a main camera, the ray through the pointer meets a collider within
// kReach (default layers), and that collider's object carries one of `tags`. A tap on a
// control of a canvas (a raycast-target graphic under the pointer) fires nothing.
std::optional<eng::RaycastHit> tapTarget(const eng::Component& launcher,
                                         std::span<const std::string_view> tags = kTargetTags);

// The random turn of a thrown copy: Euler angles about x, y and z, each drawn uniformly
// from 0 to 90 degrees, in that order.
eng::Quat randomThrowRotation(eng::Random& random);

// The first rigid body of a hierarchy: the root's, else the first found depth first
// among its descendants (inactive ones included: a copy's parts are all there).
eng::Rigidbody* firstRigidbody(const eng::GameObject& root);

// The object a contact or hit struck: the object of the other rigid body, or of the
// collider where it has none.
eng::GameObject* struckObject(eng::Collider* collider, eng::Rigidbody* body);

// Fires a copy of `tpl` from the muzzle at `target`: the copy starts at the muzzle with
// `rotation`, is turned to face the target, and flies along the line from the camera to
// the target at `speed` (velocity of its first rigid body). Returns the copy.
eng::GameObject& launchAtTarget(eng::Component& launcher, const eng::GameObject& tpl, const eng::GameObject& muzzle,
                                const eng::GameObject& camera, eng::Quat rotation, eng::Vec3 target, float speed);

// Throws a copy of `tpl`: the copy starts at `from` with a random turn
// (randomThrowRotation), then its first rigid body flies along `direction` (unit) at a
// speed drawn from [minSpeed, maxSpeed], which is stored in `speed`. Returns the copy.
eng::GameObject& throwCopy(eng::Component& launcher, const eng::GameObject& tpl, eng::Vec3 from, eng::Vec3 direction,
                           float minSpeed, float maxSpeed, float& speed);

// The outward push of a blast: `body` leaves `centre` straight away at `speed`.
void pushOutward(eng::Rigidbody& body, eng::Vec3 centre, float speed);

// Pushes every rigid body whose collider lies within `radius` of `centre` outward at
// `speed`, one collider at a time; `then` (optional) sees each pushed object and body
// right after its push. A body with several colliders in reach is pushed once for each.
void blastPush(const eng::Component& source, eng::Vec3 centre, float radius, float speed,
               const std::function<void(eng::GameObject&, eng::Rigidbody&)>& then = {});
// The same, each body pushed straight away from `from` rather than from the centre.
void blastPush(const eng::Component& source, eng::Vec3 centre, float radius, eng::Vec3 from, float speed,
               const std::function<void(eng::GameObject&, eng::Rigidbody&)>& then = {});

}  // namespace launcher
}  // namespace game
