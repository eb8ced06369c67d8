#pragma once

#include <vector>

namespace eng {
class BoxCollider;
class Collider;
class GameObject;
class Rigidbody;
class Scene;
}  // namespace eng

namespace content {

inline constexpr int kStatueCount = 4;

// A breakable statue on its plinth, built as an intact object plus pre-cut pieces:
//   root "Statue n" (no body)
//     "Intact": rigid body, one merged renderer, box colliders, a trigger sphere on the
//               head; its children are the cells
//       "Cell i": inactive until the break; rigid body, box collider, its own renderer
// The cells fill the volume of the intact statue, so when a breaker detaches them,
// hides the intact object and activates them, the statue falls apart where it stands.
// The four: a marble man, a bronze swordsman, a golden angel, a big stone head.
// The intact statue is tagged "fullobject" (a tap target) and carries its breaker,
// `physics_destruction`: a ragdoll limb, a thrown prop or the score keeper's things break
// it at a touch, anything else when the contact leaves the statue moving at 1 m/s or more.
// It is hollow-cast, light enough that a thrown stone rocks it that fast.
struct StatueParts {
    eng::GameObject* root = nullptr;
    eng::GameObject* intact = nullptr;
    eng::Rigidbody* body = nullptr;
    std::vector<eng::BoxCollider*> intactColliders;
    eng::Collider* headTrigger = nullptr;
    std::vector<eng::GameObject*> cells;
};

inline constexpr float kStatueMass = 10;  // kg, the intact statue

StatueParts buildStatue(eng::Scene& scene, int index, eng::GameObject* parent = nullptr);

}  // namespace content
