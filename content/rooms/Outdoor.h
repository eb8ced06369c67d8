#pragma once

#include "content/rooms/RoomKit.h"

// Pieces of the outdoor places. Positions are of the footprint centre on the ground.
namespace content::outdoor {

// A static ground slab with its top at y = 0.
void ground(RoomKit& kit, eng::Vec2 size, RoomSurface s, eng::Color c, eng::Vec3 center = {});
void tree(RoomKit& kit, eng::Vec3 pos, float height, eng::Color leaves = eng::Color::rgb(60, 140, 55));
void pine(RoomKit& kit, eng::Vec3 pos, float height);
void rock(RoomKit& kit, eng::Vec3 pos, float size, eng::Color c = eng::Color::rgb(130, 125, 120));
// A fence run from a to b: posts every 2 m and two rails.
void fence(RoomKit& kit, eng::Vec3 a, eng::Vec3 b, eng::Color wood = eng::Color::rgb(235, 230, 220));
void bench(RoomKit& kit, eng::Vec3 pos, float yawDeg);
// A lamp post whose light is tagged "light".
eng::GameObject& lampPost(eng::Scene& scene, eng::GameObject& parent, RoomKit& kit, eng::Vec3 pos);
// A big sky-coloured backdrop ring far away, so the horizon is never empty.
void hills(RoomKit& kit, float radius, eng::Color c);
// A fair day's light on `root`: the afternoon sun, a blue sky's ambient and a light haze.
void daylight(eng::Scene& scene, eng::GameObject& root);

}  // namespace content::outdoor
