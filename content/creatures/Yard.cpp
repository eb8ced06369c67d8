/*
 * Builds a square yard under one root object: grass ground and four fence runs, with trees and
 * pines outside the fence, then hills, daylight and the player's marker.
 */
#include "content/creatures/Yard.h"

#include "content/rooms/Outdoor.h"
#include "content/rooms/RoomKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content::creatures {

using eng::Color;

eng::GameObject& buildYard(eng::Scene& scene, const char* name, Color grass) {
    eng::GameObject& root = scene.createObject(name);
    RoomKit kit(scene, root);
    outdoor::ground(kit, {90, 90}, RoomSurface::Grass, grass);
    constexpr float h = 35;  // half the fenced side
    // The four runs go round corner to corner, each starting where the last ended, so the loop
    // closes.
    outdoor::fence(kit, {-h, 0, -h}, {h, 0, -h});
    outdoor::fence(kit, {h, 0, -h}, {h, 0, h});
    outdoor::fence(kit, {h, 0, h}, {-h, 0, h});
    outdoor::fence(kit, {-h, 0, h}, {-h, 0, -h});
    for (int i = 0; i < 8; ++i) {
        // Steps from -31 to 34.1; the pines stand 3 further along.
        const float x = -h + 4 + static_cast<float>(i) * 9.3f;
        outdoor::tree(kit, {x, 0, h + 4}, 5 + static_cast<float>(i % 3));
        outdoor::pine(kit, {x + 3, 0, -h - 5}, 6 + static_cast<float>(i % 2));
    }
    outdoor::hills(kit, 85, Color::rgb(90, 145, 80));
    kit.finish();

    outdoor::daylight(scene, root);
    addSpot(scene, root, "Player spot", {0, 0, -12}, 0);
    return root;
}

}  // namespace content::creatures
