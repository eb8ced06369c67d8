/*
 * Lays out the park round the origin: ground, crossing paths, fountain, planting, benches and
 * lamps, then the daylight and the two markers. Static pieces gather in one RoomKit under the root
 * and become visible at finish(), so whatever draws through the kit comes before that call. The
 * crate, the light and the markers go straight onto the root.
 */
#include <cmath>

#include "content/rooms/Breakables.h"
#include "content/rooms/Outdoor.h"
#include "content/rooms/Rooms.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

using eng::Color;
using eng::Quat;
namespace meshes = eng::meshes;

eng::GameObject& buildPark(eng::Scene& scene) {
    eng::GameObject& root = scene.createObject("Park");
    RoomKit kit(scene, root);
    outdoor::ground(kit, {60, 60}, RoomSurface::Grass, Color::rgb(95, 160, 70));
    // Gravel paths crossing at the fountain.
    kit.decoBox(RoomSurface::Sand, {0, 0.004f, 0}, {3, 0.01f, 60}, Color::rgb(200, 185, 150));
    // The tops climb in small steps, 0.009 for the first path, 0.010 here and 0.012 for the disc,
    // so the overlapping faces do not flicker.
    kit.decoBox(RoomSurface::Sand, {0, 0.005f, 0}, {60, 0.01f, 3}, Color::rgb(200, 185, 150));
    kit.deco(RoomSurface::Sand, *meshes::cylinder(5.5f, 0.012f, 40), {0, 0.006f, 0}, Color::rgb(200, 185, 150));

    // The fountain: a stone basin, water, a column with a bowl.
    const Color stone = Color::rgb(190, 185, 175);
    kit.deco(RoomSurface::Concrete, *meshes::cylinder(3.0f, 0.6f, 40), {0, 0.3f, 0}, stone);
    // The square lies inside the round basin: half a side is 2.1, which puts the corners 2.97 from
    // the centre against a radius of 3.
    kit.collider({0, 0.3f, 0}, {4.2f, 0.6f, 4.2f});
    kit.deco(RoomSurface::Gloss, *meshes::cylinder(2.75f, 0.05f, 40), {0, 0.58f, 0}, Color::rgb(70, 140, 190));
    kit.deco(RoomSurface::Concrete, *meshes::cylinder(0.25f, 1.6f, 16), {0, 1.2f, 0}, stone);
    kit.deco(RoomSurface::Concrete, *meshes::cone(0.9f, 0.35f, 24), {0, 2.05f, 0}, stone, Quat::euler(180, 0, 0));
    kit.deco(RoomSurface::Glass, *meshes::sphere(0.5f, 16), {0, 2.4f, 0}, Color::rgb(180, 220, 255), Quat::identity(),
             {1, 0.6f, 1});
    kit.collider({0, 1.3f, 0}, {0.5f, 1.8f, 0.5f});

    // Trees around, hedges by the paths, benches facing the fountain.
    for (int i = 0; i < 16; ++i) {
        // The offset of 0.2 rad turns the ring off the axes, so the nearest trunk stands about 2.5
        // m from a path's centre line, while the path's edge is at 1.5.
        float a = static_cast<float>(i) * 6.2831853f / 16 + 0.2f;
        float r = 13 + 3 * static_cast<float>(i % 3);
        outdoor::tree(kit, {std::sin(a) * r, 0, std::cos(a) * r}, 4.5f + static_cast<float>(i % 4) * 0.7f,
                      Color::rgb(55 + 10 * (i % 3), 130 + 10 * (i % 2), 50));
    }
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 1.047f + 0.52f;
        outdoor::pine(kit, {std::sin(a) * 24, 0, std::cos(a) * 24}, 7);
    }
    for (float s : {-1.f, 1.f})
        for (float t : {-1.f, 1.f}) {
            kit.solid(RoomSurface::Grass, {s * 4.5f, 0.45f, t * 11}, {1.2f, 0.9f, 10}, Color::rgb(50, 110, 45));
            outdoor::bench(kit, {s * 2.5f, 0, t * 7}, s > 0 ? -90 : 90);
        }
    for (float s : {-1.f, 1.f}) {
        outdoor::lampPost(scene, root, kit, {s * 2.2f, 0, 4});
        outdoor::lampPost(scene, root, kit, {s * 2.2f, 0, -4});
    }
    // Flower beds.
    const Color flowers[] = {Color::rgb(230, 60, 80), Color::rgb(250, 210, 50), Color::rgb(180, 90, 220)};
    for (int i = 0; i < 24; ++i) {
        // 0.2618 rad is 15 degrees, so 24 flowers close the ring, and as 24 divides by 3 no two
        // neighbours share a colour.
        float a = static_cast<float>(i) * 0.2618f;
        kit.deco(RoomSurface::Plain, *meshes::sphere(0.12f, 8), {std::sin(a) * 4.0f, 0.65f, std::cos(a) * 4.0f},
                 flowers[i % 3]);
    }
    outdoor::hills(kit, 80, Color::rgb(90, 150, 80));
    buildCrate(scene, &root, {6, 0, -6}, 0.6f, 20);
    kit.finish();

    outdoor::daylight(scene, root);

    addSpot(scene, root, "Player spot", {0, 0, -9}, 0);
    addSpot(scene, root, "Ragdoll spot", {0, 0, -4.5f}, 180);
    return root;
}

}  // namespace content
