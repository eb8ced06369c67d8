/*
 * Builds pieces of furniture for the room builders, out of simple boxes, cylinders, cones and
 * spheres. Fixed pieces add their shapes to the caller's RoomKit and never call its finish(),
 * which stays with the caller. The chair has a PropKit of its own and returns the finished object,
 * while the two lamps put their shapes in the kit and return a separate child object that carries
 * the light. Pieces with a yaw work out each part in their own frame: place() turns and moves its
 * centre, and the part gets the same yaw as its rotation, so both must be passed together.
 */
#include "content/rooms/Furniture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content::furniture {

using eng::Color;
using eng::Quat;
using eng::Vec2;
using eng::Vec3;
namespace meshes = eng::meshes;

namespace {
// A point in the piece's own frame, turned by its yaw and moved to its place.
Vec3 place(Vec3 pos, float yawDeg, Vec3 local) { return pos + Quat::euler(0, yawDeg, 0) * local; }
// Scales the colour and keeps its alpha. A factor above 1 lightens, as for the plant's crown, and
// nothing is clamped here.
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

// `top` is the size along x and z, and with no yaw the table stays in line with the axes. The
// frame and legs run 0.005 up into the top, which leaves no gap. Legs are centred 0.08 in from the
// edges: a 1.2 by 0.8 top has them at x = ±0.52 and z = ±0.32.
void table(RoomKit& kit, Vec3 pos, Vec2 top, Color wood) {
    kit.solid(RoomSurface::Wood, pos + Vec3{0, 0.74f, 0}, {top.x, 0.05f, top.y}, wood);
    kit.decoBox(RoomSurface::Wood, pos + Vec3{0, 0.69f, 0}, {top.x - 0.12f, 0.06f, top.y - 0.12f}, shade(wood, 0.85f));
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            kit.solid(RoomSurface::Wood, pos + Vec3{sx * (top.x / 2 - 0.08f), 0.36f, sz * (top.y / 2 - 0.08f)},
                      {0.06f, 0.72f, 0.06f}, shade(wood, 0.8f));
}

eng::GameObject& chair(eng::Scene& scene, eng::GameObject& parent, Vec3 pos, float yawDeg, Color wood, Color seat) {
    PropKit p(scene, &parent, "Chair", pos, Quat::euler(0, yawDeg, 0));
    p.box(RoomSurface::Wood, {0, 0.45f, 0}, {0.44f, 0.05f, 0.44f}, wood);
    p.box(RoomSurface::Fabric, {0, 0.485f, 0}, {0.4f, 0.03f, 0.4f}, seat, false);
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            p.box(RoomSurface::Wood, {sx * 0.19f, 0.215f, sz * 0.19f}, {0.04f, 0.43f, 0.04f}, wood);
    // The back stands at z = -0.2, and this is what makes the chair face +z. The darker slat on it
    // comes 0.005 forward of its face so that it can be seen.
    p.box(RoomSurface::Wood, {0, 0.78f, -0.2f}, {0.44f, 0.5f, 0.04f}, wood);
    p.box(RoomSurface::Wood, {0, 0.9f, -0.185f}, {0.36f, 0.12f, 0.02f}, shade(wood, 0.8f), false);
    return p.finish(6);
}

// Only pos.x and pos.z count, as all heights hang from `ceilingY`. With a ceiling at 3 the cord
// ends at 2.3, inside the shade, which spans 2.11 to 2.33.
eng::GameObject& pendantLamp(eng::Scene& scene, eng::GameObject& parent, RoomKit& kit, Vec3 pos, float ceilingY,
                             Color shadeColor) {
    const float drop = 0.7f;
    kit.deco(RoomSurface::Plain, *meshes::cylinder(0.008f, drop, 6), {pos.x, ceilingY - drop / 2, pos.z},
             Color::rgb(30, 30, 30));
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.06f, 0.03f, 12), {pos.x, ceilingY - 0.015f, pos.z},
             Color::rgb(200, 200, 200));
    const float y = ceilingY - drop;
    kit.deco(RoomSurface::Gloss, *meshes::cone(0.28f, 0.22f, 24), {pos.x, y - 0.08f, pos.z}, shadeColor);
    kit.deco(RoomSurface::Glow, *meshes::sphere(0.06f, 12), {pos.x, y - 0.17f, pos.z}, Color::rgb(255, 240, 200));
    auto& lamp = scene.createObject("Lamp", &parent);
    // Local to `parent`, while the shapes above are placed through the kit. Light and shade line
    // up only if both use the same frame, as when `parent` is the object the kit was made with.
    lamp.transform().setLocalPosition({pos.x, y, pos.z});
    // The offset puts the light just under the bulb, whose lowest point is 0.23 below the lamp
    // object, so neither bulb nor shade is between it and the room.
    addLampLight(scene, lamp, {0, -0.25f, 0}, 9, 1.3f);
    return lamp;
}

eng::GameObject& floorLamp(eng::Scene& scene, eng::GameObject& parent, RoomKit& kit, Vec3 pos, Color shadeColor) {
    kit.solid(RoomSurface::Metal, pos + Vec3{0, 0.02f, 0}, {0.3f, 0.04f, 0.3f}, Color::rgb(60, 60, 60));
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.015f, 1.5f, 8), pos + Vec3{0, 0.77f, 0}, Color::rgb(70, 70, 70));
    // The pole is drawn without a collision shape, so it gets this thin box, a little wider than
    // the pole itself.
    kit.collider(pos + Vec3{0, 0.77f, 0}, {0.05f, 1.5f, 0.05f});
    kit.deco(RoomSurface::Fabric, *meshes::cylinder(0.2f, 0.3f, 20), pos + Vec3{0, 1.6f, 0}, shadeColor);
    kit.deco(RoomSurface::Glow, *meshes::sphere(0.05f, 10), pos + Vec3{0, 1.5f, 0}, Color::rgb(255, 235, 190));
    auto& lamp = scene.createObject("Lamp", &parent);
    lamp.transform().setLocalPosition(pos + Vec3{0, 1.5f, 0});
    addLampLight(scene, lamp, {0, 0, 0}, 6, 1.0f);
    return lamp;
}

// `c` is the centre of the pane. The frame reaches 0.05 out from it and the sill 0.16, both
// towards the side the yaw faces, so a wrong yaw would turn them into the wall.
void window(RoomKit& kit, Vec3 c, Vec2 size, float yawDeg, Color sky) {
    Quat r = Quat::euler(0, yawDeg, 0);
    const Color frame = Color::rgb(248, 248, 245);
    kit.decoBox(RoomSurface::Glow, c, {size.x, size.y, 0.02f}, sky, r);
    // The rails are 0.1 longer than the pane, enough to cover the ends of the side bars, which
    // reach 0.03 past it.
    kit.decoBox(RoomSurface::Gloss, place(c, yawDeg, {0, size.y / 2, 0.02f}), {size.x + 0.1f, 0.06f, 0.06f}, frame, r);
    kit.decoBox(RoomSurface::Gloss, place(c, yawDeg, {0, -size.y / 2, 0.02f}), {size.x + 0.1f, 0.06f, 0.06f}, frame, r);
    kit.decoBox(RoomSurface::Gloss, place(c, yawDeg, {size.x / 2, 0, 0.02f}), {0.06f, size.y, 0.06f}, frame, r);
    kit.decoBox(RoomSurface::Gloss, place(c, yawDeg, {-size.x / 2, 0, 0.02f}), {0.06f, size.y, 0.06f}, frame, r);
    kit.decoBox(RoomSurface::Gloss, place(c, yawDeg, {0, 0, 0.02f}), {0.04f, size.y, 0.04f}, frame, r);
    kit.decoBox(RoomSurface::Gloss, place(c, yawDeg, {0, 0, 0.02f}), {size.x, 0.04f, 0.04f}, frame, r);
    kit.decoBox(RoomSurface::Gloss, place(c, yawDeg, {0, -size.y / 2 - 0.04f, 0.08f}), {size.x + 0.2f, 0.04f, 0.16f},
                frame, r);
}

// `f` is on the floor and all heights count up from it, the leaf reaching from 0 to 2.04. The
// pieces are decoration laid on a wall: they cut no opening and do not move.
void door(RoomKit& kit, Vec3 f, float yawDeg, Color wood) {
    Quat r = Quat::euler(0, yawDeg, 0);
    kit.decoBox(RoomSurface::Wood, place(f, yawDeg, {0, 1.02f, 0.02f}), {0.9f, 2.04f, 0.04f}, wood, r);
    kit.decoBox(RoomSurface::Gloss, place(f, yawDeg, {0, 1.06f, 0.025f}), {1.02f, 2.12f, 0.03f},
                Color::rgb(245, 245, 240), r);
    for (float y : {0.55f, 1.5f})
        kit.decoBox(RoomSurface::Wood, place(f, yawDeg, {0, y, 0.045f}), {0.7f, 0.7f, 0.01f}, shade(wood, 0.85f), r);
    kit.deco(RoomSurface::Metal, *meshes::sphere(0.035f, 10), place(f, yawDeg, {0.35f, 1.0f, 0.08f}),
             Color::rgb(210, 180, 90));
}

void picture(RoomKit& kit, Vec3 c, Vec2 size, float yawDeg, Color a, Color b) {
    Quat r = Quat::euler(0, yawDeg, 0);
    kit.decoBox(RoomSurface::Wood, c, {size.x + 0.08f, size.y + 0.08f, 0.03f}, Color::rgb(90, 60, 35), r);
    // The layers step forward by millimetres: backing, canvas, a sphere flattened to a disc, then
    // the strip of ground. Their order in depth, not the order of the calls, decides what is seen
    // in front.
    kit.decoBox(RoomSurface::Plain, place(c, yawDeg, {0, 0, 0.017f}), {size.x, size.y, 0.005f}, a, r);
    kit.deco(RoomSurface::Plain, *meshes::sphere(size.y * 0.22f, 14),
             place(c, yawDeg, {size.x * 0.2f, size.y * 0.12f, 0.02f}), b, r, {1, 1, 0.05f});
    kit.decoBox(RoomSurface::Plain, place(c, yawDeg, {0, -size.y * 0.3f, 0.021f}), {size.x, size.y * 0.35f, 0.004f},
                shade(b, 0.6f), r);
}

void rug(RoomKit& kit, Vec3 c, Vec2 size, Color main, Color border) {
    kit.decoBox(RoomSurface::Carpet, c + Vec3{0, 0.005f, 0}, {size.x, 0.01f, size.y}, border);
    // Lies 0.002 above the border piece and leaves 0.15 of it showing on each side, so both sizes
    // must be more than 0.3.
    kit.decoBox(RoomSurface::Carpet, c + Vec3{0, 0.007f, 0}, {size.x - 0.3f, 0.01f, size.y - 0.3f}, main);
}

void plant(RoomKit& kit, Vec3 pos, float height) {
    kit.solid(RoomSurface::Plain, pos + Vec3{0, 0.15f, 0}, {0.32f, 0.3f, 0.32f}, Color::rgb(180, 90, 60));
    kit.deco(RoomSurface::Plain, *meshes::cylinder(0.15f, 0.02f, 14), pos + Vec3{0, 0.3f, 0}, Color::rgb(60, 40, 25));
    const Color leaf = Color::rgb(50, 130, 55);
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 51.4 degrees make one full turn. Leaf heights repeat in threes: at height
        // 1.1 they are about 0.61, 0.67 and 0.74.
        float a = static_cast<float>(i) * 51.4f;
        float h = height * (0.55f + 0.06f * static_cast<float>(i % 3));
        Vec3 dir = Quat::euler(0, a, 0) * Vec3{0.12f, 0, 0};
        kit.deco(RoomSurface::Fabric, *meshes::sphere(0.14f, 10), pos + Vec3{dir.x, h, dir.z}, leaf,
                 Quat::euler(0, a, 30), {1.4f, 0.35f, 0.7f});
    }
    kit.deco(RoomSurface::Fabric, *meshes::sphere(0.16f, 12), pos + Vec3{0, height * 0.8f, 0}, shade(leaf, 1.1f),
             Quat::identity(), {1, 1.2f, 1});
}

// The carcass is one solid box, not a hollow case; the shelf edges and books are decoration at its
// front. `pos` is its middle, so the wall should be at least 0.16 behind it.
void bookshelf(RoomKit& kit, Vec3 pos, float yawDeg, Color wood) {
    Quat r = Quat::euler(0, yawDeg, 0);
    const float w = 1.0f, h = 1.9f, d = 0.32f;
    kit.solid(RoomSurface::Wood, place(pos, yawDeg, {0, h / 2, 0}), {w, h, d}, shade(wood, 0.6f), r);
    const Color books[] = {Color::rgb(160, 40, 40), Color::rgb(40, 70, 140),  Color::rgb(200, 170, 60),
                           Color::rgb(50, 110, 60), Color::rgb(120, 60, 110), Color::rgb(220, 220, 210)};
    for (int shelf = 0; shelf < 4; ++shelf) {
        float y = 0.1f + static_cast<float>(shelf) * 0.45f;
        kit.decoBox(RoomSurface::Wood, place(pos, yawDeg, {0, y, d / 2 + 0.01f}), {w, 0.03f, 0.03f}, wood, r);
        float x = -w / 2 + 0.06f;
        int n = 0;
        // Stops 0.08 short of the end, the width of the thickest book, so the last one placed
        // cannot stick out past the side.
        while (x < w / 2 - 0.08f) {
            float bw = 0.04f + 0.02f * static_cast<float>((n * 7 + shelf) % 3);
            // Sizes come from remainders, not from chance, so a shelf looks the same on each run
            // while the pattern shifts from row to row. The tallest book is 0.38, which still
            // clears the next shelf 0.45 higher.
            float bh = 0.26f + 0.04f * static_cast<float>((n * 5 + shelf) % 4);
            kit.decoBox(RoomSurface::Plain, place(pos, yawDeg, {x + bw / 2, y + 0.015f + bh / 2, d / 2 - 0.1f}),
                        {bw - 0.005f, bh, 0.2f}, books[(n + shelf * 2) % 6], r);
            x += bw;
            ++n;
        }
    }
}

}  // namespace content::furniture
