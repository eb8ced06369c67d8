#pragma once

#include "engine/anim/AnimationClip.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::shooter {

enum class GunKind { SniperRifle, Ump, Scorpion, Ak };

// A gun held before the first-person camera, lower right (drawn in toward the middle on
// a narrow screen by its "Gun mount", the child of `camera` that holds the "Gun"):
// its model, the clip player with the shot clip (`shotClipName`) and "reload" (the gun
// dips out of view and comes back), an audio source, and at the barrel's tip the
// "MuzzleFlash" particles (emission off until a shot) and the "MuzzleLight" (range 0
// until a shot). No gun component: the scene adds the one it needs.
struct GunModel {
    eng::GameObject* object = nullptr;
    eng::ClipPtr shot;  // the shot clip on its clip player
};
GunModel buildGunModel(eng::Scene& scene, eng::GameObject& camera, GunKind kind);

// The name of the shot clip on the gun of that kind.
const char* shotClipName(GunKind kind);

// Effect templates in the scene's template store:
//   "MetalSparks"  a burst of hot sparks that clears itself
//   "BulletHole"   a dark mark a few centimetres across, its face along its up axis
//   "Explosion"    the blast of a homing projectile: fire, smoke and the bang
eng::GameObject& sparksTemplate(eng::Scene& scene);
eng::GameObject& bulletHoleTemplate(eng::Scene& scene);
eng::GameObject& explosionTemplate(eng::Scene& scene);

// A homing projectile template named "Tracer", tagged "Missile", on the "Ignore Raycast"
// layer, with a glowing head, a smoke trail and the flight sound; the scene adds the
// flight component.
eng::GameObject& projectileTemplate(eng::Scene& scene);

}  // namespace content::shooter
