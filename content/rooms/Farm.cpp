/*
 * Builds a farm scene beneath one root object and returns that root. barn and silo add fixed
 * shapes to the RoomKit they are given, while hayBale makes an object of its own through a
 * PropKit, with a mass, so it can be moved. buildFarm lays out the ground, buildings, fences and
 * trees through one kit, calls kit.finish(), and then adds the bales, pigs, crate, sun,
 * environment and spots, none of which use the kit. The barn's place and depth are repeated as
 * plain numbers where its lamp is hung, so the two must change together.
 */
#include <cmath>

#include "content/rooms/Breakables.h"
#include "content/rooms/Outdoor.h"
#include "content/rooms/Pig.h"
#include "content/rooms/PropKit.h"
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
// The red barn with white trim, a pitched roof and big doors, facing -z.
void barn(RoomKit& kit, Vec3 c) {
    const Color red = Color::rgb(165, 40, 35), white = Color::rgb(240, 238, 230), roof = Color::rgb(70, 60, 60);
    // The roof rises 3 above h. That rise is written into several numbers below: six rows of 0.5
    // in the gables, the 3.0 in `slope`, the 9 (3 squared) in `len` and the 1.5 at which the roof
    // slabs are centred. Change them together, or the boards and the roof part.
    const float w = 8, d = 10, h = 4;
    kit.solid(RoomSurface::Wood, c + Vec3{0, h / 2, 0}, {w, h, d}, red);
    // Gable ends: stacked boards narrowing to the ridge.
    for (int i = 0; i < 6; ++i) {
        float f = static_cast<float>(i);
        // Uses f + 1, the row's top edge, since the roof is narrower there than at its bottom. Row
        // 0 ends 0.5 up, where the roof is 8 * (1 - 1/6) = 6.67 wide; measured at the bottom edge,
        // its upper corners would poke through.
        float bw = w * (1 - (f + 1) / 6.f);  // each board stays under the roof line
        for (float s : {-1.f, 1.f})
            kit.decoBox(RoomSurface::Wood, c + Vec3{0, h + 0.25f + 0.5f * f, s * (d / 2 - 0.1f)}, {bw, 0.5f, 0.2f},
                        red);
    }
    const float slope = std::atan2(3.0f, w / 2) * 57.29578f;
    // Half the width is 4, so the sloping side is 5 long by Pythagoras; the extra 0.4 carries each
    // slab 0.2 past the ridge and 0.2 past the wall. The matching slope is about 36.9 degrees.
    const float len = std::sqrt(9.f + w * w / 4) + 0.4f;
    for (float s : {-1.f, 1.f})
        kit.solid(RoomSurface::Concrete, c + Vec3{s * w / 4, h + 1.5f, 0}, {len, 0.15f, d + 0.6f}, roof,
                  Quat::euler(0, 0, -s * slope));
    // Doors with the white cross.
    Vec3 front = c + Vec3{0, 0, -d / 2 - 0.02f};
    // The door is built in thin layers going out towards -z: the panel's face is 0.025 in front of
    // `front`, the white trim's 0.04 and the diagonals' 0.045. Keep these steps apart, or faces in
    // one plane will flicker.
    kit.decoBox(RoomSurface::Wood, front + Vec3{0, 1.5f, 0}, {3.0f, 3.0f, 0.05f}, red * 0.85f);
    kit.decoBox(RoomSurface::Wood, front + Vec3{0, 1.5f, -0.02f}, {3.2f, 0.15f, 0.04f}, white);
    kit.decoBox(RoomSurface::Wood, front + Vec3{0, 3.05f, -0.02f}, {3.3f, 0.15f, 0.04f}, white);
    for (float s : {-1.f, 0.f, 1.f})
        kit.decoBox(RoomSurface::Wood, front + Vec3{s * 1.55f, 1.5f, -0.02f}, {0.15f, 3.1f, 0.04f}, white);
    // Opposite rolls make the two diagonals mirror each other, leaning together at the top.
    for (float s : {-1.f, 1.f})
        kit.decoBox(RoomSurface::Wood, front + Vec3{s * 0.75f, 1.5f, -0.03f}, {0.12f, 3.4f, 0.03f}, white,
                    Quat::euler(0, 0, s * 45));
    kit.decoBox(RoomSurface::Wood, front + Vec3{0, 4.9f, -0.02f}, {1.0f, 0.8f, 0.04f}, white);
    // The dark plate is 0.2 smaller each way than the white one and stands a little in front,
    // leaving a white frame 0.1 wide.
    kit.decoBox(RoomSurface::Plain, front + Vec3{0, 4.9f, -0.04f}, {0.8f, 0.6f, 0.03f}, Color::rgb(40, 30, 25));
    for (float s : {-1.f, 1.f})
        kit.decoBox(RoomSurface::Wood, c + Vec3{s * w / 2, h / 2, -d / 2 + 0.05f}, {0.15f, h, 0.15f}, white);
}

void silo(RoomKit& kit, Vec3 c) {
    kit.deco(RoomSurface::Metal, *meshes::cylinder(1.6f, 8, 28), c + Vec3{0, 4, 0}, Color::rgb(190, 195, 200));
    // A sphere of the silo's own radius centred on its top edge: the lower half is hidden inside,
    // and the squashed upper half makes a dome 0.96 high.
    kit.deco(RoomSurface::Metal, *meshes::sphere(1.6f, 24), c + Vec3{0, 8, 0}, Color::rgb(170, 60, 50),
             Quat::identity(), {1, 0.6f, 1});
    // A square box standing in for the round wall: its sides lie 0.3 inside the 1.6 radius, and
    // its corners, 1.84 from the middle, a little outside.
    kit.collider(c + Vec3{0, 4, 0}, {2.6f, 8, 2.6f});
    for (int i = 1; i < 5; ++i)
        kit.deco(RoomSurface::Metal, *meshes::cylinder(1.62f, 0.06f, 28), c + Vec3{0, 1.6f * static_cast<float>(i), 0},
                 Color::rgb(140, 145, 150));
}

void hayBale(eng::Scene& scene, eng::GameObject& root, Vec3 pos, float yaw) {
    PropKit p(scene, &root, "Hay bale", pos, Quat::euler(0, yaw, 0));
    p.mesh(RoomSurface::Carpet, *meshes::cylinder(0.6f, 1.2f, 20), {0, 0.6f, 0}, Color::rgb(220, 185, 90),
           Quat::euler(0, 0, 90));
    // Longer than the outer cylinder by 0.02, so a darker disc shows 0.01 proud at both ends.
    p.mesh(RoomSurface::Carpet, *meshes::cylinder(0.45f, 1.22f, 20), {0, 0.6f, 0}, Color::rgb(200, 165, 75),
           Quat::euler(0, 0, 90));
    p.collider({0, 0.6f, 0}, {1.2f, 1.15f, 1.15f});
    p.finish(60);
}
}  // namespace

eng::GameObject& buildFarm(eng::Scene& scene) {
    eng::GameObject& root = scene.createObject("Farm");
    RoomKit kit(scene, root);
    outdoor::ground(kit, {80, 80}, RoomSurface::Grass, Color::rgb(120, 165, 70));
    // A muddy yard and a dirt track to the barn.
    kit.decoBox(RoomSurface::Sand, {0, 0.004f, 2}, {14, 0.01f, 12}, Color::rgb(130, 100, 70));
    // Starts at z = -4, just where the yard ends, so the two can share one height without
    // overlapping.
    kit.decoBox(RoomSurface::Sand, {0, 0.004f, -15}, {3, 0.01f, 22}, Color::rgb(150, 120, 85));
    // Crop rows to one side.
    for (int i = 0; i < 10; ++i)
        kit.decoBox(RoomSurface::Grass, {18 + 1.2f * static_cast<float>(i), 0.15f, 5}, {0.5f, 0.3f, 20},
                    Color::rgb(80, 140, 40));

    barn(kit, {0, 0, 14});
    silo(kit, {7, 0, 15});
    // Fences round the yard, with a gap to walk through.
    const Color fenceWood = Color::rgb(235, 230, 220);
    // The gap from -1.5 to 1.5 is as wide as the track and lies on the line between the two spots.
    outdoor::fence(kit, {-7, 0, -4}, {-1.5f, 0, -4}, fenceWood);
    outdoor::fence(kit, {1.5f, 0, -4}, {7, 0, -4}, fenceWood);
    outdoor::fence(kit, {-7, 0, -4}, {-7, 0, 8.5f}, fenceWood);
    outdoor::fence(kit, {7, 0, -4}, {7, 0, 8.5f}, fenceWood);
    // A water trough.
    kit.solid(RoomSurface::Wood, {-4.5f, 0.3f, 5}, {2.0f, 0.6f, 0.7f}, Color::rgb(120, 90, 60));
    kit.decoBox(RoomSurface::Gloss, {-4.5f, 0.58f, 5}, {1.8f, 0.02f, 0.5f}, Color::rgb(80, 130, 160));

    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 0.52f;
        outdoor::tree(kit, {std::sin(a) * 32, 0, std::cos(a) * 32 + 5}, 5 + static_cast<float>(i % 3));
    }
    outdoor::hills(kit, 90, Color::rgb(110, 160, 80));
    // A lamp over the barn doors.
    const Vec3 door{0, 3.5f, 14 - 5.1f};
    kit.deco(RoomSurface::Metal, *meshes::cone(0.25f, 0.2f, 12), door + Vec3{0, 0.1f, -0.25f}, Color::rgb(40, 60, 45));
    kit.deco(RoomSurface::Glow, *meshes::sphere(0.08f, 10), door + Vec3{0, 0, -0.25f}, Color::rgb(255, 230, 170));
    kit.decoBox(RoomSurface::Metal, door + Vec3{0, 0.25f, -0.12f}, {0.04f, 0.04f, 0.3f}, Color::rgb(40, 60, 45));
    auto& barnLamp = scene.createObject("Lamp", &root);
    // Below and slightly in front of the bulb, about 0.11 from its centre, so the light starts
    // outside the 0.08 sphere.
    barnLamp.transform().setLocalPosition(door + Vec3{0, -0.1f, -0.3f});
    addLampLight(scene, barnLamp, {}, 8, 1.0f);
    kit.finish();

    hayBale(scene, root, {4.5f, 0, 6}, 0);
    hayBale(scene, root, {5.2f, 0, 4.3f}, 70);
    hayBale(scene, root, {-5, 0, 1}, 20);
    auto& pig = buildPig(scene, &root);
    // buildPig takes no position, so each pig is placed and turned afterwards, relative to the
    // root.
    pig.transform().setLocalPosition({-2, 0, 3});
    pig.transform().setLocalRotation(Quat::euler(0, 210, 0));
    auto& pig2 = buildPig(scene, &root);
    pig2.transform().setLocalPosition({2.5f, 0, 1.5f});
    pig2.transform().setLocalRotation(Quat::euler(0, 120, 0));
    buildCrate(scene, &root, {3, 0, 8}, 0.7f, 15);

    addSun(scene, root, {45, -20, 0}, 1.15f, Color::rgb(255, 245, 225));
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(155, 185, 225);
    env.ambientEquator = Color::rgb(150, 150, 120);
    env.ambientGround = Color::rgb(80, 85, 55);
    env.fog = true;
    env.fogColor = Color::rgb(200, 215, 230);
    env.fogDensity = 0.006f;
    env.sky = eng::SkyKind::Gradient;

    addSpot(scene, root, "Player spot", {0, 0, -8}, 0);
    addSpot(scene, root, "Ragdoll spot", {0, 0, 2}, 180);
    return root;
}

}  // namespace content
