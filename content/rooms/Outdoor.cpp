/*
 * Supplies the shared pieces of outdoor scenes: ground, plants, rocks, fences, benches, lamp
 * posts, a ring of hills and daylight. The prop builders add shapes to a RoomKit owned by the
 * caller, and none of them finishes it, so several can be combined before the caller does. Visible
 * shapes are mostly decoration, with simpler boxes added for collision. Positions name the point
 * on the ground where a prop stands.
 */
#include "content/rooms/Outdoor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Environment.h"

namespace content::outdoor {

using eng::Color;
using eng::Quat;
using eng::Vec3;
namespace meshes = eng::meshes;

// The slab is 0.5 m thick and sunk by half of that, so center.y is the height of the walking
// surface. size.y is the depth along z.
void ground(RoomKit& kit, eng::Vec2 size, RoomSurface s, Color c, Vec3 center) {
    kit.solid(s, center + Vec3{0, -0.25f, 0}, {size.x, 0.5f, size.y}, c);
}

// Everything scales with h. At h = 4 the trunk is 2.2 m tall with a radius of 0.12, and the crown
// tops out near 4.13, slightly above h. Just the trunk collides; the leaves can be passed through.
void tree(RoomKit& kit, Vec3 pos, float h, Color leaves) {
    const Color bark = Color::rgb(100, 70, 45);
    kit.deco(RoomSurface::Wood, *meshes::cylinder(0.12f * h / 4, h * 0.55f, 10), pos + Vec3{0, h * 0.275f, 0}, bark);
    kit.collider(pos + Vec3{0, h * 0.275f, 0}, {0.2f * h / 4, h * 0.55f, 0.2f * h / 4});
    const float r = h * 0.28f;
    kit.deco(RoomSurface::Grass, *meshes::sphere(r, 14), pos + Vec3{0, h * 0.65f, 0}, leaves);
    kit.deco(RoomSurface::Grass, *meshes::sphere(r * 0.75f, 12), pos + Vec3{r * 0.6f, h * 0.58f, r * 0.2f},
             leaves * 0.9f);
    kit.deco(RoomSurface::Grass, *meshes::sphere(r * 0.7f, 12), pos + Vec3{-r * 0.5f, h * 0.6f, -r * 0.3f},
             leaves * 1.05f);
    kit.deco(RoomSurface::Grass, *meshes::sphere(r * 0.65f, 12), pos + Vec3{0, h * 0.85f, 0}, leaves * 1.1f);
}

void pine(RoomKit& kit, Vec3 pos, float h) {
    kit.deco(RoomSurface::Wood, *meshes::cylinder(0.1f, h * 0.3f, 8), pos + Vec3{0, h * 0.15f, 0},
             Color::rgb(90, 60, 40));
    // Unlike the trunk drawn above, which ends at 0.3 h, the collider reaches 0.6 h, up into the
    // branches.
    kit.collider(pos + Vec3{0, h * 0.3f, 0}, {0.3f, h * 0.6f, 0.3f});
    for (int i = 0; i < 3; ++i) {
        float f = static_cast<float>(i);
        // Cones rise in steps of 0.2 h but are 0.4 h tall, so neighbours overlap by half and no
        // trunk shows between them. Radii shrink from 0.3 h to 0.16 h.
        kit.deco(RoomSurface::Grass, *meshes::cone(h * (0.3f - 0.07f * f), h * 0.4f, 12),
                 pos + Vec3{0, h * (0.4f + 0.2f * f), 0}, Color::rgb(35, 95, 50) * (1.f + 0.08f * f));
    }
}

// The sphere is flattened to 0.7 s and centred at 0.35 s, which buries a quarter of its height.
// The collider is a little smaller than the stone and follows its yaw but not its slight tilt.
void rock(RoomKit& kit, Vec3 pos, float s, Color c) {
    kit.deco(RoomSurface::Concrete, *meshes::sphere(s, 9), pos + Vec3{0, s * 0.35f, 0}, c, Quat::euler(10, 30, 5),
             {1.2f, 0.7f, 1.0f});
    kit.collider(pos + Vec3{0, s * 0.35f, 0}, {s * 2.0f, s * 1.2f, s * 1.8f}, Quat::euler(0, 30, 0));
}

// Both ends should be at the same height: posts would follow a slope, but the rails and the
// collider turn by yaw alone and stay level.
void fence(RoomKit& kit, Vec3 a, Vec3 b, Color wood) {
    Vec3 d = b - a;
    float len = d.length();
    if (len < 0.01f) return;
    // Yaw in degrees that turns +z along the fence: d = (3, 0, 0) gives 90.
    float yaw = std::atan2(d.x, d.z) * 57.29578f;
    Quat r = Quat::euler(0, yaw, 0);
    // Counts the gaps, not the posts, and is at least 1, so the division below is sound. A 5 m
    // fence gets 3 gaps of 1.67 m and 4 posts.
    int posts = static_cast<int>(len / 2) + 1;
    for (int i = 0; i <= posts; ++i) {
        Vec3 p = a + d * (static_cast<float>(i) / static_cast<float>(posts));
        kit.decoBox(RoomSurface::Wood, p + Vec3{0, 0.5f, 0}, {0.1f, 1.0f, 0.1f}, wood * 0.9f, r);
    }
    Vec3 mid = (a + b) * 0.5f;
    for (float y : {0.4f, 0.8f}) kit.decoBox(RoomSurface::Wood, mid + Vec3{0, y, 0}, {0.05f, 0.12f, len}, wood, r);
    kit.collider(mid + Vec3{0, 0.5f, 0}, {0.12f, 1.0f, len}, r);
}

void bench(RoomKit& kit, Vec3 pos, float yaw) {
    Quat r = Quat::euler(0, yaw, 0);
    auto at = [&](Vec3 l) { return pos + r * l; };
    const Color wood = Color::rgb(150, 100, 60), iron = Color::rgb(40, 40, 45);
    for (int i = 0; i < 3; ++i)
        kit.decoBox(RoomSurface::Wood, at({0, 0.45f, -0.15f + 0.15f * static_cast<float>(i)}), {1.6f, 0.04f, 0.12f},
                    wood, r);
    for (int i = 0; i < 2; ++i)
        kit.decoBox(RoomSurface::Wood, at({0, 0.65f + 0.15f * static_cast<float>(i), -0.26f}), {1.6f, 0.1f, 0.03f},
                    wood, r);
    for (float sx : {-0.7f, 0.7f})
        kit.decoBox(RoomSurface::Metal, at({sx, 0.4f, -0.05f}), {0.05f, 0.8f, 0.5f}, iron, r);
    // Two boxes stand in for the slats, one for the seat and one for the back; the iron legs have
    // no collider.
    kit.collider(at({0, 0.45f, 0}), {1.6f, 0.1f, 0.45f}, r);
    kit.collider(at({0, 0.72f, -0.26f}), {1.6f, 0.35f, 0.05f}, r);
}

eng::GameObject& lampPost(eng::Scene& scene, eng::GameObject& parent, RoomKit& kit, Vec3 pos) {
    const Color iron = Color::rgb(35, 40, 45);
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.06f, 3.2f, 10), pos + Vec3{0, 1.6f, 0}, iron);
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.12f, 0.3f, 10), pos + Vec3{0, 0.15f, 0}, iron);
    kit.collider(pos + Vec3{0, 1.6f, 0}, {0.14f, 3.2f, 0.14f});
    kit.deco(RoomSurface::Metal, *meshes::cone(0.22f, 0.2f, 6), pos + Vec3{0, 3.45f, 0}, iron);
    kit.deco(RoomSurface::Glow, *meshes::cylinder(0.13f, 0.25f, 6), pos + Vec3{0, 3.25f, 0}, Color::rgb(255, 235, 180));
    auto& lamp = scene.createObject("Lamp", &parent);
    // pos serves both the kit and this local position, so post and light line up when parent and
    // kit share the same frame. At 3.2 m the light sits within the glowing glass.
    lamp.transform().setLocalPosition(pos + Vec3{0, 3.2f, 0});
    addLampLight(scene, lamp, {}, 10, 1.2f);
    return lamp;
}

void hills(RoomKit& kit, float radius, Color c) {
    for (int i = 0; i < 14; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / 14.f;
        // Sizes cycle through 0.22, 0.30 and 0.38 of the radius. With centres sunk by 0.55 s, a
        // radius of 100 gives tops at 9.9, 13.5 and 17.1 m. The stretch is along x wherever a hill
        // stands, so those at the sides bulge inwards, to less than half the radius; they have no
        // colliders.
        float s = radius * (0.22f + 0.08f * static_cast<float>(i % 3));
        kit.deco(RoomSurface::Grass, *meshes::sphere(s, 16), {std::sin(a) * radius, -s * 0.55f, std::cos(a) * radius},
                 c * (0.9f + 0.05f * static_cast<float>(i % 4)), Quat::identity(), {1.6f, 1, 1});
    }
}

// Adds a sun and an Environment to root, so call it once per scene root and not beside a builder
// that brings its own.
void daylight(eng::Scene& scene, eng::GameObject& root) {
    addSun(scene, root, {50, -35, 0}, 1.1f);
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(150, 180, 220);
    env.ambientEquator = Color::rgb(140, 150, 130);
    env.ambientGround = Color::rgb(70, 85, 55);
    env.fog = true;
    env.fogColor = Color::rgb(190, 210, 230);
    env.fogDensity = 0.008f;
    env.sky = eng::SkyKind::Gradient;
}

}  // namespace content::outdoor
