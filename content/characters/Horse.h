#pragma once

#include <vector>

#include "content/characters/BodyPlan.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content {

struct HorseLook {
    eng::Color coat = eng::Color::rgb(135, 85, 45);
    eng::Color mane = eng::Color::rgb(35, 25, 20);
    eng::Color hooves = eng::Color::rgb(40, 35, 30);
    eng::Color blaze = eng::Color::rgb(245, 240, 230);  // the white stripe down the face
    eng::Color blanket = eng::Color::rgb(170, 30, 35);  // saddle blanket
    float totalMass = 250;
    std::string tag = "Enemy";
};

// A four-legged ragdoll: hindquarters (the root body), barrel, neck, head and two
// segments per leg, standing on its hooves at the root's origin, facing +z.
struct HorseParts {
    eng::GameObject* root = nullptr;
    eng::GameObject* hips = nullptr;
    eng::GameObject* torso = nullptr;
    eng::GameObject* neck = nullptr;
    eng::GameObject* head = nullptr;
    std::vector<eng::GameObject*> legs;   // front left, front right, hind left, hind right; upper then lower
    std::vector<eng::GameObject*> limbs;  // every body
};

BodyPlan horsePlan(const HorseLook& look);
HorseParts buildHorse(eng::Scene& scene, const HorseLook& look = {}, eng::GameObject* parent = nullptr);

}  // namespace content
