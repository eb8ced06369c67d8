#pragma once

#include "content/rooms/PropKit.h"
#include "content/rooms/RoomKit.h"

// Pieces of furniture several rooms share. Positions are of the piece's footprint
// centre on the floor; yaw turns it about the vertical.
namespace content::furniture {

// A static wooden table, top at 0.76 m.
void table(RoomKit& kit, eng::Vec3 pos, eng::Vec2 top, eng::Color wood);
// A chair that can be knocked over (6 kg); faces +z before the yaw.
eng::GameObject& chair(eng::Scene& scene, eng::GameObject& parent, eng::Vec3 pos, float yawDeg, eng::Color wood,
                       eng::Color seat);
// A lamp hanging from the ceiling at `ceilingY`, its light tagged "light".
eng::GameObject& pendantLamp(eng::Scene& scene, eng::GameObject& parent, RoomKit& kit, eng::Vec3 pos, float ceilingY,
                             eng::Color shade);
// A standing lamp with a fabric shade, its light tagged "light".
eng::GameObject& floorLamp(eng::Scene& scene, eng::GameObject& parent, RoomKit& kit, eng::Vec3 pos, eng::Color shade);
// A window in a wall facing +z (before the yaw): frame, sill and a bright sky pane.
void window(RoomKit& kit, eng::Vec3 center, eng::Vec2 size, float yawDeg,
            eng::Color sky = eng::Color::rgb(170, 210, 245));
// A door set into a wall facing +z (before the yaw).
void door(RoomKit& kit, eng::Vec3 floorCenter, float yawDeg, eng::Color wood);
// A framed picture on a wall facing +z (before the yaw).
void picture(RoomKit& kit, eng::Vec3 center, eng::Vec2 size, float yawDeg, eng::Color a, eng::Color b);
// A rug on the floor.
void rug(RoomKit& kit, eng::Vec3 center, eng::Vec2 size, eng::Color main, eng::Color border);
// A potted plant (static).
void plant(RoomKit& kit, eng::Vec3 pos, float height = 1.1f);
// A bookshelf against a wall facing +z (before the yaw), filled with books.
void bookshelf(RoomKit& kit, eng::Vec3 pos, float yawDeg, eng::Color wood);

}  // namespace content::furniture
