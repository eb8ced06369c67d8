/*
 * Builds a furnished living room under one root object and returns that root. Fixed pieces go
 * through a RoomKit as solid or decorative parts, placed either here or by furniture helpers that
 * are handed the kit, while the table lamp is built from the scene and root alone. The kit is
 * finished after the last helper that uses it; the sun, the Environment and two marker spots
 * follow. Positions hang on W, D and H, with the far wall at z = D / 2.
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

namespace {
// A three-seat sofa facing +z before the yaw, standing on `pos`.
void sofa(RoomKit& kit, Vec3 pos, float yaw, Color fabric) {
    Quat r = Quat::euler(0, yaw, 0);
    // Parts are laid out as if the sofa stood unturned at the origin; this swings an offset round
    // by the yaw, then moves it to pos. It places just the centre, so the boxes also need r or
    // they would stay square to the room. The round legs do without it.
    auto at = [&](Vec3 local) { return pos + r * local; };
    const Color dark = fabric * 0.8f;
    kit.solid(RoomSurface::Fabric, at({0, 0.22f, 0}), {2.2f, 0.3f, 0.9f}, dark, r);
    // Cushions 0.68 m wide at x = -0.7, 0 and 0.7 leave 2 cm seams. Their underside, 0.44 - 0.07 =
    // 0.37, meets the top of the base at 0.22 + 0.15.
    for (int i = 0; i < 3; ++i)
        kit.decoBox(RoomSurface::Fabric, at({-0.7f + 0.7f * static_cast<float>(i), 0.44f, 0.05f}),
                    {0.68f, 0.14f, 0.78f}, fabric, r);
    kit.solid(RoomSurface::Fabric, at({0, 0.62f, -0.36f}), {2.2f, 0.56f, 0.2f}, dark, r);
    for (int i = 0; i < 3; ++i)
        kit.decoBox(RoomSurface::Fabric, at({-0.7f + 0.7f * static_cast<float>(i), 0.68f, -0.22f}),
                    {0.66f, 0.42f, 0.14f}, fabric, r);
    // The inner faces are at 1.18 - 0.1 = 1.08, inside the base's half width of 1.1, so no slit
    // shows beside the arms.
    for (float sx : {-1.f, 1.f})
        kit.solid(RoomSurface::Fabric, at({sx * 1.18f, 0.4f, 0}), {0.2f, 0.55f, 0.9f}, dark, r);
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            kit.deco(RoomSurface::Wood, *meshes::cylinder(0.03f, 0.07f, 8), at({sx * 1.1f, 0.035f, sz * 0.38f}),
                     Color::rgb(50, 35, 25));
}
}  // namespace

eng::GameObject& buildLivingRoom(eng::Scene& scene) {
    const float W = 8, D = 9, H = 4.2f;  // high enough that a jump never looks through it
    eng::GameObject& root = scene.createObject("Living room");
    RoomKit kit(scene, root);
    kit.box({W, H, D}, RoomSurface::Wood, Color::rgb(165, 120, 80), RoomSurface::Plaster, Color::rgb(235, 220, 200));

    // The TV on its stand against the far wall, the sofa facing it.
    const float back = D / 2;
    const Color black = Color::rgb(20, 20, 22);
    kit.solid(RoomSurface::Wood, {0, 0.25f, back - 0.3f}, {2.0f, 0.5f, 0.45f}, Color::rgb(60, 45, 35));
    kit.decoBox(RoomSurface::Gloss, {-0.5f, 0.25f, back - 0.53f}, {0.9f, 0.36f, 0.02f}, Color::rgb(40, 30, 25));
    kit.decoBox(RoomSurface::Gloss, {0.5f, 0.25f, back - 0.53f}, {0.9f, 0.36f, 0.02f}, Color::rgb(40, 30, 25));
    kit.solid(RoomSurface::Gloss, {0, 1.2f, back - 0.2f}, {1.9f, 1.1f, 0.08f}, black);
    // Each layer of the picture stands a little nearer the room, so no two fronts share a plane
    // and flicker: the case ends at back - 0.24, this at back - 0.25, the green patch at back -
    // 0.255.
    kit.decoBox(RoomSurface::Glow, {0, 1.2f, back - 0.245f}, {1.8f, 1.0f, 0.01f}, Color::rgb(70, 130, 200));
    kit.decoBox(RoomSurface::Glow, {-0.3f, 1.05f, back - 0.25f}, {0.9f, 0.45f, 0.01f}, Color::rgb(90, 170, 90));
    kit.deco(RoomSurface::Glow, *meshes::sphere(0.16f, 14), {0.45f, 1.45f, back - 0.25f}, Color::rgb(250, 220, 120),
             Quat::identity(), {1, 1, 0.05f});
    kit.decoBox(RoomSurface::Gloss, {0, 0.56f, back - 0.25f}, {0.5f, 0.05f, 0.25f}, black);
    // These boxes are 1 m tall, and the one at x = -1.3 carries the table lamp placed further down
    // at y = 1.0. Change the height or position of both together.
    for (float sx : {-1.3f, 1.3f}) {
        kit.solid(RoomSurface::Wood, {sx, 0.5f, back - 0.3f}, {0.3f, 1.0f, 0.3f}, Color::rgb(50, 40, 35));
        kit.deco(RoomSurface::Plain, *meshes::cylinder(0.09f, 0.01f, 14), {sx, 0.75f, back - 0.46f}, black,
                 Quat::euler(90, 0, 0));
    }

    const Color blue = Color::rgb(70, 100, 150);
    sofa(kit, {0, 0, -1.6f}, 0, blue);
    furniture::rug(kit, {0, 0, 0.5f}, {3.2f, 2.2f}, Color::rgb(200, 180, 140), Color::rgb(120, 60, 40));
    // Coffee table with a remote and magazines.
    kit.solid(RoomSurface::Wood, {0, 0.4f, 0.3f}, {1.2f, 0.05f, 0.6f}, Color::rgb(150, 105, 65));
    for (float sx : {-0.52f, 0.52f})
        for (float sz : {-0.22f, 0.22f})
            kit.solid(RoomSurface::Wood, {sx, 0.19f, 0.3f + sz}, {0.05f, 0.38f, 0.05f}, Color::rgb(120, 85, 55));
    kit.decoBox(RoomSurface::Plain, {0.2f, 0.435f, 0.3f}, {0.05f, 0.02f, 0.18f}, black);
    kit.decoBox(RoomSurface::Plain, {-0.3f, 0.43f, 0.25f}, {0.3f, 0.01f, 0.22f}, Color::rgb(210, 60, 60),
                Quat::euler(0, 15, 0));

    // Yaw follows the wall: 90 at -W / 2, -90 at +W / 2 and 180 at the far wall, each turning a
    // piece's +z into the room.
    furniture::bookshelf(kit, {-W / 2 + 0.2f, 0, 1.0f}, 90, Color::rgb(120, 85, 55));
    furniture::floorLamp(scene, root, kit, {1.6f, 0, -2.0f}, Color::rgb(245, 230, 200));
    furniture::plant(kit, {W / 2 - 0.4f, 0, back - 0.4f}, 1.3f);
    furniture::plant(kit, {-W / 2 + 0.4f, 0, back - 0.4f}, 1.1f);
    furniture::window(kit, {W / 2 - 0.02f, 1.5f, 0.5f}, {1.6f, 1.2f}, -90);
    furniture::picture(kit, {0, 2.3f, back - 0.02f}, {1.2f, 0.5f}, 180, Color::rgb(120, 160, 200),
                       Color::rgb(230, 120, 60));
    furniture::door(kit, {-W / 2 + 0.01f, 0, -3.0f}, 90, Color::rgb(140, 100, 65));
    buildTableLamp(scene, &root, {-1.3f, 1.0f, back - 0.3f}, Color::rgb(250, 235, 200));
    furniture::pendantLamp(scene, root, kit, {0, 0, 0}, H, Color::rgb(240, 240, 240));
    kit.finish();

    addSun(scene, root, {40, -60, 0}, 0.75f);
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(170, 170, 185);
    env.ambientEquator = Color::rgb(150, 135, 120);
    env.ambientGround = Color::rgb(90, 75, 65);
    env.sky = eng::SkyKind::Background;

    // Behind the sofa and 0.9 m from the near wall, looking towards the TV. The other spot lies
    // between the coffee table and the stand, turned back to face it.
    addSpot(scene, root, "Player spot", {0, 0, -3.6f}, 0);
    addSpot(scene, root, "Ragdoll spot", {0.6f, 0, 2.0f}, 180);
    return root;
}

}  // namespace content
