/*
 * Shapes the pig from stretched and turned primitives in one PropKit, which merges them per
 * surface, then gives it a single box collider and a mass. The feet stand at y = 0 and the two
 * sides mirror through sx.
 */
#include "content/rooms/Pig.h"

#include "content/rooms/PropKit.h"
#include "engine/core/GameObject.h"

namespace content {

using eng::Color;
using eng::Quat;
namespace meshes = eng::meshes;

eng::GameObject& buildPig(eng::Scene& scene, eng::GameObject* parent) {
    PropKit p(scene, parent, "Pig", {});
    const Color pink = Color::rgb(240, 160, 160), dark = Color::rgb(200, 110, 115);
    p.mesh(RoomSurface::Plain, *meshes::capsule(0.25f, 0.9f, 2, 18), {0, 0.45f, 0}, pink, Quat::identity(),
           {0.95f, 1, 1});
    p.mesh(RoomSurface::Plain, *meshes::sphere(0.2f, 16), {0, 0.52f, 0.45f}, pink);
    p.mesh(RoomSurface::Plain, *meshes::cylinder(0.09f, 0.08f, 14), {0, 0.48f, 0.64f}, dark, Quat::euler(90, 0, 0));
    for (float sx : {-1.f, 1.f}) {
        // The snout disc ends at z = 0.68, so nostrils centred at 0.685 stand out as small bumps.
        p.mesh(RoomSurface::Gloss, *meshes::sphere(0.018f, 8), {sx * 0.03f, 0.48f, 0.685f}, Color::rgb(90, 40, 45));
        p.mesh(RoomSurface::Gloss, *meshes::sphere(0.025f, 8), {sx * 0.09f, 0.6f, 0.6f}, Color::rgb(20, 15, 15));
        p.mesh(RoomSurface::Plain, *meshes::cone(0.07f, 0.12f, 8), {sx * 0.12f, 0.72f, 0.42f}, dark,
               Quat::euler(-20, 0, sx * -30));
        for (float z : {-0.25f, 0.25f})
            p.mesh(RoomSurface::Plain, *meshes::cylinder(0.055f, 0.22f, 10), {sx * 0.13f, 0.11f, z}, pink);
    }
    p.mesh(RoomSurface::Plain, *meshes::capsule(0.02f, 0.14f, 1, 6), {0, 0.6f, -0.47f}, dark, Quat::euler(-40, 0, 20));
    // Centred 5 cm forward, as the head reaches further from the origin than the tail: z runs from
    // -0.55 to 0.65.
    p.collider({0, 0.4f, 0.05f}, {0.5f, 0.6f, 1.2f});
    eng::GameObject& pig = p.finish(20);
    return pig;
}

}  // namespace content
