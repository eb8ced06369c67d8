#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Rigidbody;
}

namespace game::fracture {

// Frees every child of `object` into the scene root, each keeping its world pose, so the
// pieces stay where they were when the intact object is hidden or switched off.
void freeChildren(eng::GameObject& object);

// Activates each cell still in the scene and hands its rigid body (null when the cell has
// none) to `settle`, which gives the piece its mass and settings for the fall.
template <class F>
void activateCells(const std::vector<eng::Handle<eng::GameObject>>& cells, F&& settle) {
    for (const auto& h : cells) {
        eng::GameObject* cell = h.get();
        if (!cell) continue;
        cell->setActive(true);
        settle(cell->getComponent<eng::Rigidbody>());
    }
}

}  // namespace game::fracture
