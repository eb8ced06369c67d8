/*
 * Builds a garden with a small house that can be entered, beneath one root object, and returns
 * that root. The house is put together from the centre `c` and its width, depth and height: the
 * front wall in pieces round its openings, then the other walls, ceiling, roof and gables. Garden
 * and furniture follow through the same RoomKit, and kit.finish() comes after the last of them.
 * The crate, sun, environment and spots are added after that, straight to the scene or root.
 */
#include <algorithm>
#include <cmath>

#include "content/rooms/Breakables.h"
#include "content/rooms/Furniture.h"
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

eng::GameObject& buildHouse(eng::Scene& scene) {
    eng::GameObject& root = scene.createObject("House");
    RoomKit kit(scene, root);
    outdoor::ground(kit, {60, 60}, RoomSurface::Grass, Color::rgb(100, 160, 75));

    // A single-storey house, 10 x 8, front door facing -z at z = 4.
    const float W = 10, D = 8, H = 3, t = 0.25f;
    const Vec3 c{0, 0, 8};
    const Color wall = Color::rgb(235, 225, 200), trim = Color::rgb(250, 250, 248), roof = Color::rgb(150, 60, 45);
    // The floor's top is at 0.1, which is why the furniture below starts from `in` at that height
    // and not from 0.
    kit.solid(RoomSurface::Wood, c + Vec3{0, 0.05f, 0}, {W, 0.1f, D}, Color::rgb(170, 125, 85));
    // Front wall, built round the door (1.2 wide) and two windows.
    const float fz = c.z - D / 2;
    // Fills a rectangle of the front wall, given by its left and right edges from c.x and its
    // bottom and top heights. The first call, -5 to -3.5 and 0 to 3, gives a box 1.5 by 3 centred
    // at x = -4.25, y = 1.5.
    auto frontPiece = [&](float x0, float x1, float y0, float y1) {
        kit.solid(RoomSurface::Brick, {c.x + (x0 + x1) / 2, (y0 + y1) / 2, fz}, {x1 - x0, y1 - y0, t}, wall);
    };
    // These four full-height pieces leave gaps for the windows, 2 to 3.5 on either side, and for
    // the door, -0.6 to 0.6; the fifth closes the wall above the door from 2.2 up.
    frontPiece(-W / 2, -3.5f, 0, H);
    frontPiece(-2.0f, -0.6f, 0, H);
    frontPiece(0.6f, 2.0f, 0, H);
    frontPiece(3.5f, W / 2, 0, H);
    frontPiece(-0.6f, 0.6f, 2.2f, H);
    for (float s : {-1.f, 1.f}) {
        float x0 = s < 0 ? -3.5f : 2.0f, x1 = s < 0 ? -2.0f : 3.5f;
        frontPiece(x0, x1, 0, 0.9f);
        frontPiece(x0, x1, 2.1f, H);
        // The hole runs from 0.9 to 2.1 and is 1.5 wide, so the size and centre here must follow
        // it. The yaw of 180 turns the frame and sill to the outside, -z.
        furniture::window(kit, {c.x + (x0 + x1) / 2, 1.5f, fz - 0.02f}, {1.5f, 1.2f}, 180, Color::rgb(150, 190, 220));
    }
    kit.solid(RoomSurface::Brick, c + Vec3{0, H / 2, D / 2}, {W, H, t}, wall);
    kit.solid(RoomSurface::Brick, c + Vec3{W / 2, H / 2, 0}, {t, H, D}, wall);
    kit.solid(RoomSurface::Brick, c + Vec3{-W / 2, H / 2, 0}, {t, H, D}, wall);
    // Door frame and an open door swung inward.
    kit.decoBox(RoomSurface::Gloss, {c.x, 2.25f, fz - 0.05f}, {1.4f, 0.1f, 0.1f}, trim);
    for (float s : {-1.f, 1.f})
        kit.decoBox(RoomSurface::Gloss, {c.x + s * 0.65f, 1.1f, fz - 0.05f}, {0.1f, 2.2f, 0.1f}, trim);
    // Stands at right angles to the wall beside the opening. It is solid, but leaves 1.125 of the
    // 1.2 width free.
    kit.solid(RoomSurface::Wood, {c.x - 0.55f, 1.08f, fz + 0.55f}, {0.05f, 2.1f, 1.1f}, Color::rgb(40, 80, 120));

    // Pitched roof with a chimney; the ceiling keeps the inside dim.
    kit.shell(true);
    kit.solid(RoomSurface::Plaster, c + Vec3{0, H + 0.05f, 0}, {W, 0.1f, D}, trim);
    // The setting lasts until it is switched back, so without this line it would also cover the
    // roof and all that follows.
    kit.shell(false);
    const float rise = 2.2f;
    const float slope = std::atan2(rise, D / 2) * 57.29578f;
    // Half the depth is 4, so a side measures about 4.57 from ridge to wall; the extra 0.6 is
    // shared between both ends. The slope is about 28.8 degrees.
    const float len = std::sqrt(rise * rise + D * D / 4) + 0.6f;
    for (float s : {-1.f, 1.f})
        kit.solid(RoomSurface::Tiles, c + Vec3{0, H + rise / 2, s * D / 4}, {W + 0.8f, 0.15f, len}, roof,
                  Quat::euler(s * slope, 0, 0));
    // Five rows, each as wide as the roof at the row's top edge: 6.4, 4.8, 3.2 and 1.6. The last
    // would come to nothing, so std::max keeps it 0.05 wide.
    for (int i = 0; i < 5; ++i) {
        float f = static_cast<float>(i) / 5;
        for (float s : {-1.f, 1.f})
            kit.decoBox(RoomSurface::Brick, c + Vec3{s * (W / 2), H + rise * (f + 0.1f), 0},
                        {t, rise / 5, std::max(0.05f, D * (0.8f - f))}, wall);
    }
    // Reaches from 4.2, under the roof slab, to 6.2, which is 1 above the ridge.
    kit.solid(RoomSurface::Brick, c + Vec3{3, H + rise, 1.5f}, {0.7f, 2.0f, 0.7f}, Color::rgb(150, 70, 55));

    // Porch step, path, garden fence, mailbox, trees and a hedge.
    kit.solid(RoomSurface::Concrete, {c.x, 0.1f, fz - 0.8f}, {2.4f, 0.2f, 1.4f}, Color::rgb(180, 175, 170));
    // Runs from z = -6.5 to 2.5, out through the gap in the fence and up to the edge of the porch
    // step.
    kit.decoBox(RoomSurface::Concrete, {c.x, 0.004f, fz - 6}, {1.6f, 0.01f, 9}, Color::rgb(190, 185, 180));
    outdoor::fence(kit, {-12, 0, -6}, {-1.2f, 0, -6});
    outdoor::fence(kit, {1.2f, 0, -6}, {12, 0, -6});
    outdoor::fence(kit, {-12, 0, -6}, {-12, 0, 16});
    outdoor::fence(kit, {12, 0, -6}, {12, 0, 16});
    kit.deco(RoomSurface::Wood, *meshes::cylinder(0.05f, 1.1f, 8), {2, 0.55f, -6.5f}, Color::rgb(90, 70, 50));
    kit.solid(RoomSurface::Metal, {2, 1.2f, -6.5f}, {0.3f, 0.25f, 0.5f}, Color::rgb(40, 70, 140));
    outdoor::tree(kit, {-8, 0, 2}, 5.5f);
    outdoor::tree(kit, {8.5f, 0, 0}, 4.8f, Color::rgb(80, 150, 60));
    outdoor::pine(kit, {-9, 0, 14}, 7);
    // The hedges are 0.8 high, just below the window openings at 0.9, and leave the porch step
    // free between them.
    for (float s : {-1.f, 1.f})
        kit.solid(RoomSurface::Grass, {s * 3.8f, 0.4f, fz - 0.8f}, {3.5f, 0.8f, 0.8f}, Color::rgb(50, 115, 45));

    // Inside: a sofa-ish couch, a table, a rug, a lamp.
    const Vec3 in{c.x, 0.1f, c.z};
    furniture::rug(kit, in + Vec3{0, 0, 0.5f}, {3, 2}, Color::rgb(150, 60, 60), Color::rgb(220, 200, 150));
    furniture::table(kit, in + Vec3{2.5f, 0, 1.5f}, {1.2f, 0.8f}, Color::rgb(150, 105, 65));
    // The yaw of 90 turns the shelf's front from +z to +x, into the room, with its back to the
    // left wall.
    furniture::bookshelf(kit, in + Vec3{-4.6f, 0, 1}, 90, Color::rgb(120, 85, 55));
    kit.solid(RoomSurface::Fabric, in + Vec3{0, 0.35f, 3.2f}, {2.2f, 0.7f, 0.9f}, Color::rgb(90, 120, 90));
    // Takes its height from H, the underside of the ceiling, so the 0.1 in `in` does not matter
    // here.
    furniture::pendantLamp(scene, root, kit, in, H, Color::rgb(240, 230, 200));
    outdoor::lampPost(scene, root, kit, {-2, 0, -5});
    outdoor::hills(kit, 80, Color::rgb(100, 155, 80));
    kit.finish();
    buildCrate(scene, &root, {5, 0, -2}, 0.6f, 10);

    addSun(scene, root, {45, 25, 0}, 1.1f);
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(150, 180, 225);
    env.ambientEquator = Color::rgb(145, 145, 130);
    env.ambientGround = Color::rgb(75, 85, 60);
    env.fog = true;
    env.fogColor = Color::rgb(195, 210, 230);
    env.fogDensity = 0.007f;
    env.sky = eng::SkyKind::Gradient;

    // This spot is outside the fence and the next one inside, both at x = 0, so the line between
    // them passes through the gap.
    addSpot(scene, root, "Player spot", {0, 0, -9}, 0);
    addSpot(scene, root, "Ragdoll spot", {0, 0, -2}, 180);
    return root;
}

}  // namespace content
