#include "content/rooms/Kitchen.h"

#include <cmath>

#include "content/rooms/Furniture.h"
#include "content/rooms/PropKit.h"
#include "content/rooms/RoomKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Environment.h"
#include "game/player/WalkArea.h"

namespace content {

using eng::Color;
using eng::Quat;
using eng::Vec3;
namespace meshes = eng::meshes;

namespace {

// Sized for the walker: at its 17 m/s a crossing takes most of a second, and at the top of
// a jump (the eye 3.5 m up) the ceiling is still well above the view.
constexpr float kWidth = 12, kDepth = 14, kHeight = 4.2f;
constexpr float kBack = kDepth / 2;  // the far wall, where the counters stand

// The wall cabinets' doors, and how far back from them the walker's eye (1.9 m up) is
// kept: at 1.35 m the cabinets and the range hood fill the middle of the view, with the
// worktop below and the ceiling above. Closer, their doors filled the whole screen, and
// in the gap over the stove the eye stood in the hood.
constexpr float kCabinetFront = kBack - 0.35f;
constexpr float kEyeFromCabinets = 1.35f;

const Color kCabinet = Color::rgb(120, 150, 130);  // sage doors
const Color kWorktop = Color::rgb(70, 70, 75);     // dark stone
const Color kSteel = Color::rgb(200, 203, 208);
const Color kOak = Color::rgb(190, 145, 95);

// A run of base cabinets along the far wall, from x0 to x1, worktop at 0.92 m.
void counterRun(RoomKit& kit, float x0, float x1) {
    const float depth = 0.62f, z = kBack - depth / 2;
    const float w = x1 - x0, cx = (x0 + x1) / 2;
    kit.solid(RoomSurface::Plain, {cx, 0.45f, z}, {w, 0.9f, depth}, Color::rgb(235, 235, 230));
    kit.decoBox(RoomSurface::Plain, {cx, 0.05f, z - depth / 2 + 0.06f}, {w, 0.1f, 0.02f}, Color::rgb(40, 40, 40));
    kit.solid(RoomSurface::Marble, {cx, 0.92f, z - 0.02f}, {w + 0.02f, 0.04f, depth + 0.04f}, kWorktop);
    // Doors with handles, 0.6 m apart.
    int doors = static_cast<int>(std::lround(w / 0.6f));
    float dw = w / static_cast<float>(doors);
    for (int i = 0; i < doors; ++i) {
        float x = x0 + dw * (static_cast<float>(i) + 0.5f);
        kit.decoBox(RoomSurface::Gloss, {x, 0.5f, z - depth / 2 - 0.01f}, {dw - 0.02f, 0.74f, 0.02f}, kCabinet);
        kit.decoBox(RoomSurface::Gloss, {x, 0.87f, z - depth / 2 - 0.01f}, {dw - 0.02f, 0.05f, 0.02f}, kCabinet * 0.9f);
        kit.decoBox(RoomSurface::Metal, {x + dw * 0.3f, 0.75f, z - depth / 2 - 0.035f}, {0.02f, 0.14f, 0.02f}, kSteel);
    }
}

void upperCabinets(RoomKit& kit, float x0, float x1) {
    const float depth = kBack - kCabinetFront, z = kBack - depth / 2, y = 1.95f;
    const float w = x1 - x0, cx = (x0 + x1) / 2;
    kit.solid(RoomSurface::Plain, {cx, y, z}, {w, 0.7f, depth}, Color::rgb(235, 235, 230));
    int doors = static_cast<int>(std::lround(w / 0.5f));
    float dw = w / static_cast<float>(doors);
    for (int i = 0; i < doors; ++i) {
        float x = x0 + dw * (static_cast<float>(i) + 0.5f);
        kit.decoBox(RoomSurface::Gloss, {x, y, z - depth / 2 - 0.01f}, {dw - 0.02f, 0.66f, 0.02f}, kCabinet);
        kit.decoBox(RoomSurface::Metal, {x + dw * 0.3f, y - 0.22f, z - depth / 2 - 0.035f}, {0.02f, 0.12f, 0.02f},
                    kSteel);
    }
}

void stove(RoomKit& kit, float cx) {
    const float depth = 0.62f, z = kBack - depth / 2, w = 0.76f;
    kit.solid(RoomSurface::Metal, {cx, 0.45f, z}, {w, 0.9f, depth}, kSteel);
    kit.solid(RoomSurface::Gloss, {cx, 0.925f, z}, {w, 0.03f, depth}, Color::rgb(20, 20, 22));
    for (float sx : {-0.17f, 0.17f})
        for (float sz : {-0.14f, 0.14f}) {
            kit.deco(RoomSurface::Metal, *meshes::cylinder(0.09f, 0.012f, 20), {cx + sx, 0.945f, z + sz},
                     Color::rgb(60, 60, 60));
            kit.deco(RoomSurface::Glow, *meshes::cylinder(0.055f, 0.006f, 20), {cx + sx, 0.952f, z + sz},
                     Color::rgb(140, 40, 20));
        }
    // Oven door: dark glass in a steel frame, a bar handle, knobs above.
    kit.decoBox(RoomSurface::Gloss, {cx, 0.42f, z - depth / 2 - 0.01f}, {w - 0.12f, 0.42f, 0.02f},
                Color::rgb(25, 25, 30));
    kit.decoBox(RoomSurface::Metal, {cx, 0.7f, z - depth / 2 - 0.05f}, {w - 0.2f, 0.025f, 0.025f}, kSteel);
    for (int i = 0; i < 4; ++i)
        kit.deco(RoomSurface::Plain, *meshes::cylinder(0.022f, 0.03f, 10),
                 {cx - 0.27f + 0.18f * static_cast<float>(i), 0.82f, z - depth / 2 - 0.02f}, Color::rgb(30, 30, 30),
                 Quat::euler(90, 0, 0));
    // Hood above, solid as the cabinets beside it are: a blast or a missile meets it.
    kit.solid(RoomSurface::Metal, {cx, 1.78f, kBack - 0.25f}, {0.8f, 0.12f, 0.5f}, kSteel);
    kit.deco(RoomSurface::Metal, *meshes::cone(0.42f, 0.3f, 4), {cx, 1.98f, kBack - 0.25f}, kSteel,
             Quat::euler(0, 45, 0), {1, 1, 0.7f});
    // The flue runs up to the ceiling.
    kit.solid(RoomSurface::Metal, {cx, (2.0f + kHeight) / 2, kBack - 0.15f}, {0.28f, kHeight - 2.0f, 0.28f}, kSteel);
}

void sink(RoomKit& kit, float cx) {
    const float z = kBack - 0.33f;
    kit.decoBox(RoomSurface::Metal, {cx, 0.945f, z}, {0.62f, 0.012f, 0.45f}, kSteel);
    kit.decoBox(RoomSurface::Metal, {cx, 0.947f, z}, {0.5f, 0.012f, 0.34f}, Color::rgb(110, 112, 118));
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.02f, 0.32f, 10), {cx, 1.1f, kBack - 0.1f}, kSteel);
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.015f, 0.22f, 10), {cx, 1.26f, kBack - 0.2f}, kSteel,
             Quat::euler(90, 0, 0));
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.02f, 0.05f, 10), {cx, 1.24f, kBack - 0.31f}, kSteel);
}

void fridge(RoomKit& kit, float cx) {
    const float z = kBack - 0.36f;
    const Color white = Color::rgb(240, 242, 245);
    kit.solid(RoomSurface::Gloss, {cx, 0.95f, z}, {0.86f, 1.9f, 0.7f}, white);
    kit.decoBox(RoomSurface::Gloss, {cx, 1.38f, z - 0.355f}, {0.84f, 0.01f, 0.01f}, Color::rgb(150, 150, 155));
    kit.decoBox(RoomSurface::Metal, {cx - 0.34f, 1.62f, z - 0.38f}, {0.03f, 0.35f, 0.03f}, kSteel);
    kit.decoBox(RoomSurface::Metal, {cx - 0.34f, 1.0f, z - 0.38f}, {0.03f, 0.4f, 0.03f}, kSteel);
    // Magnets and a note.
    kit.decoBox(RoomSurface::Plain, {cx + 0.12f, 1.1f, z - 0.352f}, {0.16f, 0.2f, 0.004f}, Color::rgb(250, 240, 150));
    kit.deco(RoomSurface::Gloss, *meshes::sphere(0.02f, 8), {cx + 0.12f, 1.19f, z - 0.355f}, Color::rgb(220, 40, 40));
}

// A pan or pot that can be knocked off the stove.
void pan(eng::Scene& scene, eng::GameObject& parent, Vec3 pos, bool pot, float yaw) {
    PropKit p(scene, &parent, pot ? "Pot" : "Pan", pos, Quat::euler(0, yaw, 0));
    const Color metal = pot ? Color::rgb(190, 60, 45) : Color::rgb(45, 45, 50);
    const float r = pot ? 0.12f : 0.13f, h = pot ? 0.16f : 0.05f;
    p.mesh(pot ? RoomSurface::Gloss : RoomSurface::Metal, *meshes::cylinder(r, h, 20), {0, h / 2, 0}, metal);
    p.collider({0, h / 2, 0}, {r * 1.8f, h, r * 1.8f});
    if (pot) {
        p.mesh(RoomSurface::Gloss, *meshes::cylinder(r * 1.03f, 0.015f, 20), {0, h + 0.008f, 0}, metal * 0.85f);
        p.mesh(RoomSurface::Metal, *meshes::sphere(0.02f, 8), {0, h + 0.025f, 0}, Color::rgb(30, 30, 30));
        p.box(RoomSurface::Metal, {r + 0.02f, h * 0.75f, 0}, {0.05f, 0.02f, 0.03f}, Color::rgb(30, 30, 30), false);
        p.box(RoomSurface::Metal, {-r - 0.02f, h * 0.75f, 0}, {0.05f, 0.02f, 0.03f}, Color::rgb(30, 30, 30), false);
    } else {
        p.box(RoomSurface::Wood, {0, h * 0.7f, -r - 0.12f}, {0.035f, 0.025f, 0.24f}, Color::rgb(40, 30, 25));
    }
    p.finish(pot ? 2.0f : 1.2f);
}

}  // namespace

eng::GameObject& buildKitchen(eng::Scene& scene) {
    eng::GameObject& root = scene.createObject("Kitchen");
    RoomKit kit(scene, root);

    kit.box({kWidth, kHeight, kDepth}, RoomSurface::Tiles, Color::rgb(225, 215, 195), RoomSurface::Plaster,
            Color::rgb(245, 232, 200));

    // Far wall: counters with the sink and the stove, a fridge in the corner, a tiled
    // splashback and wall cabinets above.
    const float fridgeX = kWidth / 2 - 0.5f;
    counterRun(kit, -kWidth / 2, -0.95f);
    stove(kit, -0.57f);
    counterRun(kit, -0.19f, fridgeX - 0.48f);
    sink(kit, -2.6f);
    fridge(kit, fridgeX);
    kit.decoBox(RoomSurface::Tiles, {-0.6f, 1.26f, kBack - 0.01f}, {kWidth - 1.0f, 0.66f, 0.02f},
                Color::rgb(200, 225, 235));
    upperCabinets(kit, -kWidth / 2, -3.3f);
    upperCabinets(kit, -1.9f, -1.0f);
    upperCabinets(kit, -0.14f, fridgeX - 0.48f);
    furniture::window(kit, {-2.6f, 1.75f, kBack - 0.02f}, {1.2f, 0.9f}, 180);

    // Things on the worktop: a kettle, a chopping board, a bowl of fruit, jars.
    kit.deco(RoomSurface::Gloss, *meshes::cylinder(0.09f, 0.2f, 16), {1.0f, 1.04f, kBack - 0.3f},
             Color::rgb(230, 60, 50));
    kit.deco(RoomSurface::Gloss, *meshes::sphere(0.09f, 14), {1.0f, 1.14f, kBack - 0.3f}, Color::rgb(230, 60, 50),
             Quat::identity(), {1, 0.5f, 1});
    kit.decoBox(RoomSurface::Wood, {-1.6f, 0.95f, kBack - 0.35f}, {0.45f, 0.025f, 0.3f}, kOak);
    for (int i = 0; i < 4; ++i) {
        const Color jar[] = {Color::rgb(200, 140, 60), Color::rgb(240, 230, 210), Color::rgb(120, 70, 40),
                             Color::rgb(220, 200, 120)};
        kit.deco(RoomSurface::Glass, *meshes::cylinder(0.06f, 0.18f, 14),
                 {1.9f + 0.15f * static_cast<float>(i), 1.03f, kBack - 0.15f}, Color::white());
        kit.deco(RoomSurface::Plain, *meshes::cylinder(0.055f, 0.12f, 14),
                 {1.9f + 0.15f * static_cast<float>(i), 1.0f, kBack - 0.15f}, jar[i]);
        kit.deco(RoomSurface::Wood, *meshes::cylinder(0.062f, 0.03f, 14),
                 {1.9f + 0.15f * static_cast<float>(i), 1.13f, kBack - 0.15f}, kOak);
    }

    // Side walls: a clock, a picture, shelves with plates, a door.
    kit.deco(RoomSurface::Plain, *meshes::cylinder(0.2f, 0.04f, 28), {-kWidth / 2 + 0.02f, 2.2f, 0.5f},
             Color::rgb(250, 250, 250), Quat::euler(0, 0, 90));
    kit.deco(RoomSurface::Plain, *meshes::cylinder(0.22f, 0.03f, 28), {-kWidth / 2 + 0.01f, 2.2f, 0.5f},
             Color::rgb(40, 40, 40), Quat::euler(0, 0, 90));
    kit.decoBox(RoomSurface::Plain, {-kWidth / 2 + 0.045f, 2.26f, 0.5f}, {0.01f, 0.13f, 0.015f},
                Color::rgb(20, 20, 20));
    kit.decoBox(RoomSurface::Plain, {-kWidth / 2 + 0.045f, 2.2f, 0.55f}, {0.01f, 0.015f, 0.1f}, Color::rgb(20, 20, 20));
    furniture::picture(kit, {kWidth / 2 - 0.02f, 1.7f, 0.5f}, {0.9f, 0.6f}, -90, Color::rgb(120, 170, 220),
                       Color::rgb(250, 200, 80));
    kit.solid(RoomSurface::Wood, {-kWidth / 2 + 0.15f, 1.5f, -1.5f}, {0.3f, 0.03f, 1.4f}, kOak);
    for (int i = 0; i < 5; ++i)
        kit.deco(RoomSurface::Gloss, *meshes::cylinder(0.12f, 0.015f, 20),
                 {-kWidth / 2 + 0.12f, 1.64f, -2.0f + 0.25f * static_cast<float>(i)}, Color::rgb(245, 245, 250),
                 Quat::euler(0, 0, 80));
    furniture::door(kit, {kWidth / 2 - 0.01f, 0, -2.5f}, -90, Color::rgb(150, 105, 70));

    // The table in the middle with its chairs, a cloth runner and plates.
    const Vec3 tablePos{1.3f, 0, 0.3f};
    furniture::table(kit, tablePos, {1.6f, 0.9f}, kOak);
    kit.decoBox(RoomSurface::Fabric, tablePos + Vec3{0, 0.768f, 0}, {0.4f, 0.006f, 0.92f}, Color::rgb(200, 60, 60));
    for (float sx : {-0.45f, 0.45f})
        for (float sz : {-0.25f, 0.25f})
            kit.deco(RoomSurface::Gloss, *meshes::cylinder(0.11f, 0.015f, 20), tablePos + Vec3{sx, 0.775f, sz},
                     Color::rgb(250, 250, 250));
    kit.deco(RoomSurface::Plain, *meshes::cylinder(0.16f, 0.08f, 20), tablePos + Vec3{0, 0.8f, 0},
             Color::rgb(230, 230, 220));
    const Color fruit[] = {Color::rgb(240, 140, 20), Color::rgb(200, 30, 30), Color::rgb(120, 190, 40),
                           Color::rgb(250, 210, 40)};
    for (int i = 0; i < 4; ++i)
        kit.deco(RoomSurface::Gloss, *meshes::sphere(0.045f, 12),
                 tablePos + Vec3{-0.06f + 0.08f * static_cast<float>(i % 2), 0.87f,
                                 -0.04f + 0.08f * static_cast<float>(i / 2)},
                 fruit[i]);
    const Color seat = Color::rgb(200, 60, 60);
    furniture::chair(scene, root, tablePos + Vec3{-0.45f, 0, -0.7f}, 0, kOak, seat);
    furniture::chair(scene, root, tablePos + Vec3{0.45f, 0, -0.7f}, 0, kOak, seat);
    furniture::chair(scene, root, tablePos + Vec3{-0.45f, 0, 0.7f}, 180, kOak, seat);
    furniture::chair(scene, root, tablePos + Vec3{0.45f, 0, 0.7f}, 180, kOak, seat);

    // Pans and a pot on the stove, loose.
    pan(scene, root, {-0.74f, 0.94f, kBack - 0.45f}, false, 20);
    pan(scene, root, {-0.4f, 0.94f, kBack - 0.17f}, true, 0);

    furniture::rug(kit, {-1.0f, 0, -1.8f}, {2.2f, 1.4f}, Color::rgb(70, 90, 140), Color::rgb(200, 180, 120));
    furniture::plant(kit, {-kWidth / 2 + 0.35f, 0, -kDepth / 2 + 0.35f});

    furniture::pendantLamp(scene, root, kit, tablePos, kHeight, Color::rgb(240, 200, 80));
    furniture::pendantLamp(scene, root, kit, {-1.4f, 0, 2.6f}, kHeight, Color::rgb(240, 200, 80));
    kit.finish();

    addSun(scene, root, {50, 30, 0}, 0.8f);
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(170, 175, 190);
    env.ambientEquator = Color::rgb(150, 135, 115);
    env.ambientGround = Color::rgb(90, 80, 70);
    env.fog = true;
    env.fogMode = eng::FogMode::Exponential;
    env.fogColor = Color::rgb(220, 210, 190);
    env.fogDensity = 0.015f;
    env.sky = eng::SkyKind::Background;

    // The walker keeps to the floor before the counters, from wall to wall.
    const float walkFar = kCabinetFront - kEyeFromCabinets;
    eng::GameObject& walk = addSpot(scene, root, "Walk area", {0, 0, (walkFar - kDepth / 2) / 2}, 0);
    walk.addComponent<game::WalkArea>().size = {kWidth, walkFar + kDepth / 2};

    addSpot(scene, root, "Player spot", {-0.5f, 0, -3.4f}, 0);
    addSpot(scene, root, "Ragdoll spot", {-1.0f, 0, 1.6f}, 180);
    return root;
}

}  // namespace content
