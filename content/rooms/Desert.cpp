/*
 * Builds an open desert scene beneath one root object and returns that root. The still scenery,
 * from the ground and dunes to the camp, goes through a single RoomKit bound to the root, and
 * kit.finish() comes once, after the kit's last use. The fire's light, the crates, the sun and the
 * spots are made straight in the scene with the root as their parent, and an Environment component
 * on the root holds the ambient light, fog and sky. Positions are measured from the root's origin,
 * with the ground at y = 0.
 */
#include <cmath>

#include "content/rooms/Breakables.h"
#include "content/rooms/Outdoor.h"
#include "content/rooms/Rooms.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Environment.h"

namespace content {

using eng::Color;
using eng::Quat;
using eng::Vec3;
namespace meshes = eng::meshes;

namespace {
void cactus(RoomKit& kit, Vec3 pos, float h) {
    const Color green = Color::rgb(70, 130, 60);
    kit.deco(RoomSurface::Fabric, *meshes::capsule(0.22f, h, 1, 12), pos + Vec3{0, h / 2, 0}, green);
    kit.collider(pos + Vec3{0, h / 2, 0}, {0.4f, h, 0.4f});
    for (float s : {-1.f, 1.f}) {
        float y = h * (s > 0 ? 0.45f : 0.6f);
        kit.deco(RoomSurface::Fabric, *meshes::capsule(0.14f, 0.6f, 0, 10), pos + Vec3{s * 0.35f, y, 0}, green);
        kit.deco(RoomSurface::Fabric, *meshes::capsule(0.14f, h * 0.35f, 1, 10), pos + Vec3{s * 0.6f, y + h * 0.15f, 0},
                 green);
    }
}
}  // namespace

eng::GameObject& buildDesert(eng::Scene& scene) {
    eng::GameObject& root = scene.createObject("Desert");
    RoomKit kit(scene, root);
    const Color sand = Color::rgb(225, 190, 130);
    outdoor::ground(kit, {120, 120}, RoomSurface::Sand, sand);
    // Low dunes (seen only: the ground stays flat to walk on) and mesas on the horizon.
    for (int i = 0; i < 12; ++i) {
        // 0.5236 rad is 30 degrees, so twelve dunes go once round, at distances of 20, 28 and 36
        // in turn.
        float a = static_cast<float>(i) * 0.5236f + 0.3f;
        float r = 20 + 8 * static_cast<float>(i % 3);
        // The centre lies 4.2 below the ground and the height is scaled by 0.85, so a sphere of
        // radius 6 shows 5.1 - 4.2 = 0.9 of itself and one of radius 8 shows 2.6.
        kit.deco(RoomSurface::Sand, *meshes::sphere(6 + 2 * static_cast<float>(i % 2), 20),
                 {std::sin(a) * r, -4.2f, std::cos(a) * r}, sand * (0.95f + 0.03f * static_cast<float>(i % 3)),
                 Quat::euler(0, a * 57.3f, 0), {1.8f, 0.85f, 1});
    }
    const Color mesa = Color::rgb(190, 110, 70);
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 1.047f + 0.4f;
        float r = 70;
        Vec3 c{std::sin(a) * r, 0, std::cos(a) * r};
        float h = 10 + 4 * static_cast<float>(i % 3);
        kit.decoBox(RoomSurface::Concrete, c + Vec3{0, h / 2, 0}, {18, h, 12}, mesa, Quat::euler(0, a * 57.3f, 0));
        // A cap 1 high, centred 0.5 above the body's top, so it rests on the body and juts out 0.5
        // on each side.
        kit.decoBox(RoomSurface::Concrete, c + Vec3{0, h + 0.5f, 0}, {19, 1, 13}, mesa * 0.85f,
                    Quat::euler(0, a * 57.3f, 0));
    }
    cactus(kit, {-5, 0, 6}, 3.2f);
    cactus(kit, {7, 0, 9}, 2.6f);
    cactus(kit, {-9, 0, -4}, 2.2f);
    cactus(kit, {11, 0, -2}, 3.6f);
    outdoor::rock(kit, {3, 0, 12}, 1.2f, Color::rgb(170, 120, 90));
    outdoor::rock(kit, {-7, 0, 14}, 1.8f, Color::rgb(160, 110, 80));
    outdoor::rock(kit, {9, 0, 3}, 0.8f, Color::rgb(175, 125, 95));
    // A bleached skull and an old wagon wheel half buried.
    kit.deco(RoomSurface::Plain, *meshes::sphere(0.25f, 12), {-2, 0.15f, 9}, Color::rgb(240, 235, 220),
             Quat::identity(), {1, 0.8f, 1.3f});
    for (float s : {-1.f, 1.f})
        kit.deco(RoomSurface::Plain, *meshes::cone(0.06f, 0.5f, 8), {-2 + s * 0.35f, 0.25f, 9.1f},
                 Color::rgb(240, 235, 220), Quat::euler(0, 0, -s * 70));
    kit.deco(RoomSurface::Wood, *meshes::cylinder(0.8f, 0.1f, 20), {4, 0.3f, -6}, Color::rgb(110, 80, 50),
             Quat::euler(70, 20, 0));
    // A camp: a tent and a fire in a ring of stones, its glow tagged "light".
    const Vec3 camp{-6, 0, 9};
    kit.deco(RoomSurface::Fabric, *meshes::cone(1.4f, 1.8f, 4), camp + Vec3{-2.2f, 0.9f, 1.2f},
             Color::rgb(190, 140, 80), Quat::euler(0, 45, 0));
    // Lower and narrower than the tent, 1.2 against 1.8 high, but turned by the same 45 degrees so
    // that its sides follow the canvas.
    kit.collider(camp + Vec3{-2.2f, 0.6f, 1.2f}, {1.6f, 1.2f, 1.6f}, Quat::euler(0, 45, 0));
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * 0.785f;
        kit.deco(RoomSurface::Concrete, *meshes::sphere(0.12f, 8),
                 camp + Vec3{std::sin(a) * 0.45f, 0.06f, std::cos(a) * 0.45f}, Color::rgb(120, 110, 100));
    }
    for (int i = 0; i < 3; ++i)
        kit.deco(RoomSurface::Wood, *meshes::cylinder(0.05f, 0.7f, 8), camp + Vec3{0, 0.12f, 0}, Color::rgb(80, 55, 35),
                 Quat::euler(80, static_cast<float>(i) * 60, 0));
    kit.deco(RoomSurface::Glow, *meshes::cone(0.22f, 0.45f, 10), camp + Vec3{0, 0.3f, 0}, Color::rgb(255, 150, 40));
    // The yellow cone ends at 0.6 and the orange one at 0.525, so its tip shows above the outer
    // flame.
    kit.deco(RoomSurface::Glow, *meshes::cone(0.12f, 0.3f, 8), camp + Vec3{0.05f, 0.45f, 0}, Color::rgb(255, 220, 90));
    auto& fire = scene.createObject("Campfire", &root);
    fire.transform().setLocalPosition(camp + Vec3{0, 0.5f, 0});
    addLampLight(scene, fire, {}, 7, 1.2f, Color::rgb(255, 170, 80));
    buildCrate(scene, &root, {2, 0, 5}, 0.7f, 30);
    buildCrate(scene, &root, {-3, 0, 4}, 0.6f, 5);
    kit.finish();

    addSun(scene, root, {55, 30, 0}, 1.35f, Color::rgb(255, 240, 205));
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(170, 190, 220);
    env.ambientEquator = Color::rgb(190, 160, 120);
    env.ambientGround = Color::rgb(140, 110, 70);
    env.fog = true;
    // Almost the colour of skyHorizon below, so the distant mesas fade into the sky instead of
    // standing out against it.
    env.fogColor = Color::rgb(235, 215, 180);
    env.fogDensity = 0.01f;
    env.sky = eng::SkyKind::Gradient;
    env.skyTop = Color::rgb(60, 120, 210);
    env.skyHorizon = Color::rgb(240, 220, 185);

    addSpot(scene, root, "Player spot", {0, 0, -6}, 0);
    addSpot(scene, root, "Ragdoll spot", {0, 0, 3}, 180);
    return root;
}

}  // namespace content
