#pragma once

#include <string>
#include <vector>

#include "content/rooms/RoomKit.h"

namespace eng {
class BoxCollider;
class GameObject;
class Rigidbody;
class Scene;
}  // namespace eng

namespace content {

// A breakable prop, authored as an intact object plus pre-cut pieces: the "Intact"
// object (collider, renderer, a rigid body unless static) holds the "Cell" objects as
// its children, inactive until the break. The cells fill the intact volume in a grid,
// each with its own rigid body, box collider and renderer. A breaker detaches them,
// hides or deactivates the intact object and activates them. buildBreakable makes only
// the parts; the usual ones below add their breaker too.
struct BreakableParts {
    eng::GameObject* root = nullptr;
    eng::GameObject* intact = nullptr;
    eng::Rigidbody* body = nullptr;  // null for a static breakable
    eng::BoxCollider* collider = nullptr;
    std::vector<eng::GameObject*> cells;
};

struct BreakableDesc {
    std::string name = "Crate";
    eng::Vec3 size{0.6f, 0.6f, 0.6f};
    int cellsX = 2, cellsY = 2, cellsZ = 2;
    RoomSurface surface = RoomSurface::Wood;
    eng::Color color = eng::Color::rgb(180, 130, 75);
    float mass = 15;  // 0: static
    float cellMass = 3;
    std::string tag;      // of the intact object ("" keeps "Untagged")
    bool planks = false;  // draws a crate's frame and slats on the intact object
    bool bricks = false;  // draws mortar lines between rows of bricks
};

// Builds it with its base centred at `pos` (so it stands on the floor there).
BreakableParts buildBreakable(eng::Scene& scene, eng::GameObject* parent, const BreakableDesc& desc, eng::Vec3 pos,
                              float yawDeg = 0);

// The usual ones.
// A wooden crate tagged "Low" (a tap target that breaks only on its own speed): its
// `physics_destruction` breaks it when a contact leaves it moving at kCrateBreakSpeed
// or more, with the wood-breaking sound; a contact faster than kCrateHitSpeed (relative)
// that does not break it thuds (`cratessounds`).
inline constexpr float kCrateBreakSpeed = 2;  // m/s
inline constexpr float kCrateHitSpeed = 3;    // m/s
BreakableParts buildCrate(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 pos, float size = 0.6f,
                          float yawDeg = 0);
// A coloured block a tap breaks, tagged "blocky"; static until broken. Its sound and dust
// sit on the intact object; the scene's `cubeFracture` does the breaking.
BreakableParts buildBlock(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 pos, eng::Color color,
                          float size = 0.5f);
// A static brick wall tagged "fullobject" (a tap target) that bursts into bricks when
// struck faster than kWallBreakSpeed (`destruction_fracture`).
inline constexpr int kWallBreakSpeed = 5;  // m/s
BreakableParts buildBreakableWall(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 pos, eng::Vec2 size,
                                  float yawDeg = 0, eng::Color color = eng::Color::rgb(170, 80, 60));
// A glassy cube tagged "Ammo" with a trigger volume a little larger than itself
// (`cube_destroy_trigger`): it shatters on a contact that leaves it moving at
// kCubeBreakSpeed or more, or when another "Ammo" thing flies into it.
inline constexpr float kCubeBreakSpeed = 2.5f;  // m/s
BreakableParts buildBreakableCube(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 pos, eng::Color color,
                                  float size = 0.5f);

// A table lamp that can be knocked over, its light tagged "light".
eng::GameObject& buildTableLamp(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 pos,
                                eng::Color shade = eng::Color::rgb(240, 220, 170));

}  // namespace content
