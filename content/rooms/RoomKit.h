#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content {

// The surfaces rooms are made of. One shared material each, tinted per vertex, so a
// whole room draws as one mesh per surface.
enum class RoomSurface {
    Plain,
    Tiles,
    Wood,
    Plaster,
    Wallpaper,
    Metal,
    Gloss,
    Fabric,
    Grass,
    Sand,
    Brick,
    Concrete,
    Marble,
    Carpet,
    Glass,
    Glow,
    Count
};

eng::MaterialPtr roomMaterial(RoomSurface s);

// Builds the static part of a room: visual pieces merged per surface and static box
// colliders on child objects. Call finish() once at the end.
class RoomKit {
public:
    RoomKit(eng::Scene& scene, eng::GameObject& root) : scene_(scene), root_(root) {}

    // A box that is seen and collided with.
    RoomKit& solid(RoomSurface s, eng::Vec3 center, eng::Vec3 size, eng::Color c,
                   eng::Quat rot = eng::Quat::identity());
    // Seen only (small details, things out of reach).
    RoomKit& deco(RoomSurface s, const eng::Mesh& mesh, eng::Vec3 pos, eng::Color c,
                  eng::Quat rot = eng::Quat::identity(), eng::Vec3 scale = eng::Vec3::one());
    RoomKit& decoBox(RoomSurface s, eng::Vec3 center, eng::Vec3 size, eng::Color c,
                     eng::Quat rot = eng::Quat::identity());
    // Collided with only (the outline of a rounded piece, an invisible wall).
    RoomKit& collider(eng::Vec3 center, eng::Vec3 size, eng::Quat rot = eng::Quat::identity(),
                      const std::string& tag = {});

    // A floor, four walls and a ceiling (if height > 0 and ceiling) around the origin;
    // walls are 0.3 thick, outside the given inner size. The shell casts no shadows, so
    // the sun lights the inside of a closed room as a window would.
    RoomKit& box(eng::Vec3 inner, RoomSurface floor, eng::Color floorColor, RoomSurface wall, eng::Color wallColor,
                 bool ceiling = true, eng::Color ceilingColor = eng::Color::rgb(240, 240, 235));

    // The surface of the colliders made from now on (null: the default).
    RoomKit& physicMaterial(eng::PhysicMaterialPtr m) {
        material_ = std::move(m);
        return *this;
    }

    // Pieces added while shell mode is on cast no shadows (walls, ceilings, sky domes).
    RoomKit& shell(bool on) {
        shell_ = on;
        return *this;
    }

    // Adds the merged renderers (one child per surface) and returns the number of
    // colliders made.
    size_t finish();

private:
    eng::Scene& scene_;
    eng::GameObject& root_;
    static constexpr int kSurfaces = static_cast<int>(RoomSurface::Count);
    // [0] casts shadows, [1] the shell.
    eng::MeshBuilder builders_[2][kSurfaces];
    bool used_[2][kSurfaces] = {};
    bool shell_ = false;
    eng::PhysicMaterialPtr material_;
    size_t colliders_ = 0;
};

// Lights and air shared by the rooms.
// A sun (directional, with shadows) coming from `fromDirection` (pointing away from the
// sun toward the scene).
eng::GameObject& addSun(eng::Scene& scene, eng::GameObject& root, eng::Vec3 eulerDeg, float intensity = 1.0f,
                        eng::Color color = eng::Color::rgb(255, 245, 230));
// A lamp's point light, tagged "light".
eng::GameObject& addLampLight(eng::Scene& scene, eng::GameObject& parent, eng::Vec3 localPos, float range = 8,
                              float intensity = 1.2f, eng::Color color = eng::Color::rgb(255, 225, 180));
// A marker object where the player or the characters of a scene are meant to stand.
eng::GameObject& addSpot(eng::Scene& scene, eng::GameObject& root, const std::string& name, eng::Vec3 pos,
                         float yawDeg = 0);

}  // namespace content
