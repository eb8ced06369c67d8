#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// A breakable wall or block that bursts when something strikes it faster than
// `magnitude` (the relative speed of the contact, from before the contact was solved).
// The component's own children (the cells) are freed into the scene, the intact mesh of
// `full_object` is hidden and its box collider switched off (the object stays active),
// and each cell is activated with swept collision and a whole-kilogram mass from 3 to 8.
class destruction_fracture : public eng::ComponentOf<destruction_fracture> {
public:
    static constexpr int kMinCellMass = 3, kMaxCellMass = 8;

    std::vector<eng::Handle<eng::GameObject>> cells;
    eng::Handle<eng::GameObject> full_object;
    int magnitude = 5;  // m/s

    void reflect(eng::Reflector& r) override;
    void onCollisionEnter(const eng::Collision& collision) override;

    void breakApart();
};

}  // namespace game
