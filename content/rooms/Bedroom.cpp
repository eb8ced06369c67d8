/*
 * Builds the bedroom as one object tree: a shell, furniture placed from the walls inwards, lights,
 * ambient colours and two named spots. Most shapes go through a single RoomKit, which is finished
 * once the last of them is in; lamps and the crate are also given the scene and root directly.
 * Coordinates have the floor at y 0 and the room's centre at x and z 0.
 */
#include "content/rooms/Breakables.h"
#include "content/rooms/Furniture.h"
#include "content/rooms/Rooms.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Environment.h"

namespace content {

using eng::Color;
using eng::Quat;
using eng::Vec3;
namespace meshes = eng::meshes;

eng::GameObject& buildBedroom(eng::Scene& scene) {
    // The side walls are at x -3.25 and 3.25, the near wall at z -3.75 and the far wall at z 3.75,
    // which is `back`. Furniture is placed relative to these, so it follows when the room is
    // resized.
    const float W = 6.5f, D = 7.5f, H = 4.2f, back = D / 2;  // a jump never looks through the ceiling
    eng::GameObject& root = scene.createObject("Bedroom");
    RoomKit kit(scene, root);
    kit.box({W, H, D}, RoomSurface::Carpet, Color::rgb(150, 130, 120), RoomSurface::Wallpaper,
            Color::rgb(190, 205, 225));

    // The bed, headboard against the far wall.
    const Color frame = Color::rgb(120, 80, 50), sheet = Color::rgb(245, 245, 240), duvet = Color::rgb(60, 90, 160);
    // The bed's centre on the floor. The headboard reaches 1.07 behind it, which leaves 0.03 to
    // the far wall.
    const Vec3 bed{0, 0, back - 1.1f};
    kit.solid(RoomSurface::Wood, bed + Vec3{0, 0.2f, 0}, {1.7f, 0.3f, 2.1f}, frame);
    kit.solid(RoomSurface::Wood, bed + Vec3{0, 0.6f, 1.03f}, {1.75f, 1.1f, 0.08f}, frame);
    kit.decoBox(RoomSurface::Wood, bed + Vec3{0, 1.1f, 1.0f}, {1.5f, 0.12f, 0.04f}, frame * 0.8f);
    kit.solid(RoomSurface::Fabric, bed + Vec3{0, 0.45f, 0}, {1.6f, 0.2f, 2.0f}, sheet);
    // The duvet is four thin slabs: this top, then the foot and the two sides hanging from it. It
    // ends at 0.5 past the bed's centre, leaving the mattress bare for the pillows at 0.75.
    kit.decoBox(RoomSurface::Fabric, bed + Vec3{0, 0.57f, -0.25f}, {1.66f, 0.06f, 1.5f}, duvet);
    kit.decoBox(RoomSurface::Fabric, bed + Vec3{0, 0.36f, -0.99f}, {1.66f, 0.34f, 0.04f}, duvet);
    kit.decoBox(RoomSurface::Fabric, bed + Vec3{0.83f, 0.38f, -0.25f}, {0.04f, 0.34f, 1.5f}, duvet);
    kit.decoBox(RoomSurface::Fabric, bed + Vec3{-0.83f, 0.38f, -0.25f}, {0.04f, 0.34f, 1.5f}, duvet);
    for (float sx : {-0.4f, 0.4f})
        kit.deco(RoomSurface::Fabric, *meshes::capsule(0.1f, 0.62f, 0, 12), bed + Vec3{sx, 0.62f, 0.75f}, sheet,
                 Quat::identity(), {1, 0.8f, 1.4f});

    // Bedside tables with lamps.
    for (float sx : {-1.f, 1.f}) {
        // At 1.2 from the middle and 0.5 wide, a table starts at 0.95, just clear of the
        // headboard's edge at 0.875.
        Vec3 t{sx * 1.2f, 0, back - 0.3f};
        kit.solid(RoomSurface::Wood, t + Vec3{0, 0.28f, 0}, {0.5f, 0.56f, 0.45f}, frame);
        kit.decoBox(RoomSurface::Gloss, t + Vec3{0, 0.4f, -0.23f}, {0.42f, 0.16f, 0.02f}, frame * 1.15f);
        kit.deco(RoomSurface::Metal, *meshes::sphere(0.02f, 8), t + Vec3{0, 0.4f, -0.25f}, Color::rgb(210, 180, 90));
        // The lamp stands at 0.56, the height of the table top.
        buildTableLamp(scene, &root, t + Vec3{0, 0.56f, 0.05f});
    }

    // Wardrobe on the left wall, a dresser with a mirror on the right.
    const Color white = Color::rgb(240, 238, 232);
    kit.solid(RoomSurface::Wood, {-W / 2 + 0.32f, 1.0f, 0.2f}, {0.6f, 2.0f, 1.6f}, white);
    // The seam between the doors, a strip lying on the wardrobe's front at 0.62 from the wall; the
    // handles sit 0.1 to either side of it.
    kit.decoBox(RoomSurface::Plain, {-W / 2 + 0.625f, 1.0f, 0.2f}, {0.01f, 1.9f, 0.01f}, Color::rgb(150, 150, 150));
    for (float z : {0.1f, 0.3f})
        kit.decoBox(RoomSurface::Metal, {-W / 2 + 0.64f, 1.05f, z}, {0.02f, 0.25f, 0.02f}, Color::rgb(200, 200, 200));
    kit.solid(RoomSurface::Wood, {W / 2 - 0.25f, 0.42f, 0.0f}, {0.48f, 0.84f, 1.2f}, frame);
    // Drawer fronts centred at 0.15, 0.42 and 0.69; each is 0.22 high, which leaves gaps of 0.05.
    for (int i = 0; i < 3; ++i)
        kit.decoBox(RoomSurface::Wood, {W / 2 - 0.5f, 0.15f + 0.27f * static_cast<float>(i), 0.0f},
                    {0.02f, 0.22f, 1.1f}, frame * 1.2f);
    kit.decoBox(RoomSurface::Gloss, {W / 2 - 0.03f, 1.4f, 0.0f}, {0.02f, 0.8f, 0.7f}, Color::rgb(200, 215, 225));
    // The frame sits 0.01 further back than the mirror and is 0.04 wider on each side, so only a
    // border shows.
    kit.decoBox(RoomSurface::Wood, {W / 2 - 0.02f, 1.4f, 0.0f}, {0.02f, 0.88f, 0.78f}, frame);

    furniture::window(kit, {-1.6f, 1.55f, -D / 2 + 0.02f}, {1.1f, 1.0f}, 0);
    furniture::window(kit, {1.6f, 1.55f, -D / 2 + 0.02f}, {1.1f, 1.0f}, 0);
    furniture::picture(kit, {0, 1.9f, back - 0.02f}, {1.0f, 0.5f}, 180, Color::rgb(240, 200, 150),
                       Color::rgb(200, 80, 60));
    furniture::rug(kit, {0, 0, back - 3.2f}, {2.4f, 1.6f}, Color::rgb(220, 200, 170), Color::rgb(120, 50, 60));
    furniture::plant(kit, {W / 2 - 0.4f, 0, -D / 2 + 0.4f}, 1.0f);
    buildCrate(scene, &root, {-W / 2 + 0.5f, 0, -D / 2 + 0.6f}, 0.5f, 10);

    furniture::pendantLamp(scene, root, kit, {1.2f, 0, -0.8f}, H, Color::rgb(250, 245, 235));
    // Comes after the last shape that goes through the kit, the pendant lamp included.
    kit.finish();

    addSun(scene, root, {45, -30, 0}, 0.7f, Color::rgb(255, 240, 220));
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(165, 170, 195);
    env.ambientEquator = Color::rgb(140, 130, 125);
    env.ambientGround = Color::rgb(80, 70, 70);
    env.fog = false;
    env.sky = eng::SkyKind::Background;

    // The player stands near the window wall looking along +z; the ragdoll stands on the rug 3.6
    // further in, turned by 180 to face him.
    addSpot(scene, root, "Player spot", {0, 0, -D / 2 + 0.9f}, 0);
    addSpot(scene, root, "Ragdoll spot", {-0.4f, 0, back - 3.0f}, 180);
    return root;
}

}  // namespace content
