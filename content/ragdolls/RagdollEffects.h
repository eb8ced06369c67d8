#pragma once

#include "engine/render/Material.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::ragdolls {

// The effect templates of ragdoll hits, kept in a template store. Each is built once per
// store and found again by name on later calls:
//   superBlood  "SuperBlood": the burst of a ragdoll blown apart, a big red splash with
//               the splatter sound; removes itself when its particles are done
//   neckBlood   not a template: see GameRagdoll.h (a looping spurt on each ragdoll)
//   bloodMark   "BloodMark": a flat dark-red splat 0.25 across, lying in its own x-z
//               plane (its +y is the surface normal); no collider; stays
//   sparks      "Sparks": a short burst of hot sparks; removes itself after its duration
//   greenBlood  "GreenBlood": a green splash; whoever creates it removes it
struct EffectTemplates {
    eng::GameObject* superBlood = nullptr;
    eng::GameObject* bloodMark = nullptr;
    eng::GameObject* sparks = nullptr;
    eng::GameObject* greenBlood = nullptr;
};

// The effect templates for `scene`: in its template store when `scene` is live, in
// `scene` itself when it is a template store already.
EffectTemplates effectTemplates(eng::Scene& scene);

// The hurt look of a surface: the same material tinted blood red and faintly glowing, so
// a flash reads on every colour of clothing and skin. One per normal material, shared.
eng::MaterialPtr hurtMaterial(const eng::MaterialPtr& normal);

}  // namespace content::ragdolls
