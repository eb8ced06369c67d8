/*
 * Builds a square metal deck adrift in space, with railings, crates, lamps and distant scenery,
 * and returns its root. Fixed parts and scenery go through a RoomKit, finished once the last part
 * is in, while crates and lights are made as scene objects under the root. Components on the root
 * then set a starry Environment and a weak gravity. Most of the deck's layout derives from its
 * side S, centred on the origin with the walking surface at y = 0.
 */
#include <cmath>

#include "content/rooms/Breakables.h"
#include "content/rooms/Rooms.h"
#include "content/rooms/SceneGravity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Environment.h"

namespace content {

using eng::Color;
using eng::Quat;
namespace meshes = eng::meshes;

eng::GameObject& buildOpenSpace(eng::Scene& scene) {
    eng::GameObject& root = scene.createObject("Open space");
    RoomKit kit(scene, root);
    const float S = 24;

    // The deck: metal plates in a grid with a rail round the edge.
    kit.solid(RoomSurface::Metal, {0, -0.25f, 0}, {S, 0.5f, S}, Color::rgb(120, 125, 135));
    // Seams are S / 11 = 2.18 m apart, the outermost at 10.91, which leaves a half-width plate of
    // 1.09 m along each edge.
    for (int i = -5; i <= 5; ++i) {
        float p = static_cast<float>(i) * S / 11;
        kit.decoBox(RoomSurface::Plain, {p, 0.003f, 0}, {0.05f, 0.01f, S}, Color::rgb(60, 65, 75));
        kit.decoBox(RoomSurface::Plain, {0, 0.003f, p}, {S, 0.01f, 0.05f}, Color::rgb(60, 65, 75));
    }
    kit.decoBox(RoomSurface::Glow, {0, 0.006f, 0}, {2.5f, 0.01f, 2.5f}, Color::rgb(40, 160, 220));
    // Covers all but a 0.15 m border of the glowing square: its top is at 0.014 against 0.011, so
    // just a lit frame shows.
    kit.decoBox(RoomSurface::Metal, {0, 0.008f, 0}, {2.2f, 0.012f, 2.2f}, Color::rgb(110, 115, 125));
    for (float s : {-1.f, 1.f}) {
        kit.decoBox(RoomSurface::Metal, {s * S / 2, 1.0f, 0}, {0.06f, 0.06f, S}, Color::rgb(200, 170, 40));
        kit.decoBox(RoomSurface::Metal, {0, 1.0f, s * S / 2}, {S, 0.06f, 0.06f}, Color::rgb(200, 170, 40));
        // The rail and posts are decoration; these two boxes, from the deck up to 1 m, are what
        // stops a body at the edge.
        kit.collider({s * S / 2, 0.5f, 0}, {0.1f, 1.0f, S});
        kit.collider({0, 0.5f, s * S / 2}, {S, 1.0f, 0.1f});
        for (int i = -4; i <= 4; ++i) {
            float p = static_cast<float>(i) * S / 8;
            kit.decoBox(RoomSurface::Metal, {s * S / 2, 0.5f, p}, {0.05f, 1.0f, 0.05f}, Color::rgb(90, 90, 95));
            kit.decoBox(RoomSurface::Metal, {p, 0.5f, s * S / 2}, {0.05f, 1.0f, 0.05f}, Color::rgb(90, 90, 95));
        }
        // Hazard stripes on the deck edge.
        for (int i = 0; i < 24; ++i) {
            // Centres run from -11.5 to 11.5, one per metre. The loop's 24 is S in metres, so it
            // has to change along with S.
            float p = -S / 2 + 0.5f + static_cast<float>(i);
            kit.decoBox(RoomSurface::Plain, {p, 0.004f, s * (S / 2 - 0.3f)}, {0.45f, 0.01f, 0.3f},
                        i % 2 ? Color::rgb(30, 30, 30) : Color::rgb(230, 190, 30), Quat::euler(0, 30, 0));
        }
    }
    // Supply crates and a little tower of boxes.
    buildCrate(scene, &root, {4, 0, 5}, 0.8f, 10);
    buildCrate(scene, &root, {5, 0, 3.8f}, 0.8f, 40);
    // Starts at y = 0.8, the size given to the two crates beneath it, so it rests across both.
    buildCrate(scene, &root, {4.5f, 0.8f, 4.5f}, 0.7f, 20);
    buildCrate(scene, &root, {-5, 0, 6}, 0.9f, 5);

    // Far away: a ringed planet, a moon, a blue world below, floating rocks.
    kit.shell(true);
    kit.deco(RoomSurface::Plain, *meshes::sphere(40, 32), {-90, 60, 180}, Color::rgb(210, 150, 90));
    // Shares the planet's centre. Its radius of 75 * 0.9 = 67.5 against 40 leaves 27.5 m showing
    // as a ring.
    kit.deco(RoomSurface::Glow, *meshes::cylinder(75, 0.5f, 48), {-90, 60, 180}, Color::rgb(170, 140, 110),
             Quat::euler(80, 0, 20), {0.9f, 1, 0.9f});
    kit.deco(RoomSurface::Plain, *meshes::sphere(12, 24), {70, 40, 120}, Color::rgb(200, 200, 205));
    kit.deco(RoomSurface::Plain, *meshes::sphere(120, 40), {0, -160, 60}, Color::rgb(50, 110, 200));
    kit.shell(false);
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.63 rad make 6.3, almost exactly one full turn. The distances cycle
        // through 25, 31 and 37 m, clear of the deck's corners at 17 m, and the heights stay
        // between -1 and 7 m.
        float a = static_cast<float>(i) * 0.63f;
        float r = 25 + 6 * static_cast<float>(i % 3);
        kit.deco(RoomSurface::Concrete, *meshes::sphere(1.0f + 0.5f * static_cast<float>(i % 4), 8),
                 {std::sin(a) * r, 3 + 4 * std::sin(a * 3), std::cos(a) * r}, Color::rgb(110, 100, 95),
                 Quat::euler(static_cast<float>(i) * 20, static_cast<float>(i) * 35, 0), {1.3f, 0.8f, 1});
    }
    auto& lamps = scene.createObject("Deck lights", &root);
    for (float s : {-1.f, 1.f}) addLampLight(scene, lamps, {s * 6, 3, 0}, 14, 0.8f, Color::rgb(180, 220, 255));
    kit.finish();

    addSun(scene, root, {35, -40, 0}, 1.2f, Color::rgb(255, 250, 240));
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(70, 80, 110);
    env.ambientEquator = Color::rgb(50, 55, 75);
    env.ambientGround = Color::rgb(40, 60, 100);
    env.fog = false;
    env.sky = eng::SkyKind::Stars;
    env.sunDiscSize = 1.5f;
    // About a sixth of Earth's pull, kept on the root beside the Environment.
    root.addComponent<SceneGravity>().gravity = {0, -1.6f, 0};

    addSpot(scene, root, "Player spot", {0, 0, -6}, 0);
    addSpot(scene, root, "Ragdoll spot", {0, 0, 1}, 180);
    return root;
}

}  // namespace content
