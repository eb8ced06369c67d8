#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::gallery {

// "gallery": the whole cast lined up on a studio floor, standing still on their
// display poses (bodies held kinematic), with a camera that the mouse turns. Front row:
// the fourteen thrower ragdolls (the roster's eleven among them). Middle row: the horse
// and the ten creatures. Back row: the four statues and two walking enemies playing
// their walk in place.
void buildGallery(eng::Scene& scene);
// The same line-up seen from `eye` looking at `target` ("gallery close": the first
// characters of the front row from a couple of metres).
void buildGalleryAt(eng::Scene& scene, eng::Vec3 eye, eng::Vec3 target);

// The rooms with a view scene each, by the name after "gallery " ("gallery kitchen").
std::vector<std::string> roomNames();
// Builds the room and a camera at its player spot looking in, with the man in a suit on
// its ragdoll spot. Unknown names build the kitchen.
void buildRoomView(eng::Scene& scene, const std::string& room);
// Builds just the named room and returns its root (for tests and benchmarks).
eng::GameObject& buildRoom(eng::Scene& scene, const std::string& room);

}  // namespace content::gallery
