/*
 * Builds props that exist twice: a whole object to look at and hit, and a set of inactive pieces
 * that fill the same volume. buildBreakable makes both from a description; the crate, block, cube
 * and wall builders fill in that description, then add their own sounds or break component to the
 * parts it returns. Break components are handed the pieces as handles, so the pieces must be built
 * first. The table lamp is separate: a plain prop with a light.
 */
#include "content/rooms/Breakables.h"

#include <algorithm>
#include <string>

#include "content/effects/ParticleLooks.h"
#include "content/rooms/PropKit.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/breakables/cube_destroy_trigger.h"
#include "game/breakables/destruction_fracture.h"
#include "game/breakables/physics_destruction.h"
#include "game/ragdolls/cratessounds.h"

namespace content {

using eng::Color;
using eng::Quat;
using eng::Vec3;
namespace meshes = eng::meshes;

namespace {

// The vector's range constructor turns each pointer into a handle and keeps the order of the
// pieces.
std::vector<eng::Handle<eng::GameObject>> handles(const std::vector<eng::GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

eng::AudioSource& breakSound(eng::GameObject& o, const char* clip) {
    auto& src = o.addComponent<eng::AudioSource>();
    src.clip = sounds::get(clip);
    src.playOnAwake = false;
    src.spatialBlend = 1;
    return src;
}

// A puff of dust in the prop's colour, played once at the break.
void breakDust(eng::GameObject& o, Color color, float size) {
    // Works on a copy, so the shared dust look stays as it is for other props. Only the colour is
    // replaced; the look's own alpha values keep its fade.
    eng::ParticleSettings dust = looks::kPropDust;
    dust.startSize *= size;
    dust.shapeRadius *= size;
    dust.startColor = Color{color.r, color.g, color.b, dust.startColor.a};
    dust.endColor = Color{color.r, color.g, color.b, dust.endColor.a};
    o.addComponent<eng::ParticleSystem>(dust);
}

}  // namespace

BreakableParts buildBreakable(eng::Scene& scene, eng::GameObject* parent, const BreakableDesc& d, Vec3 pos,
                              float yawDeg) {
    BreakableParts p;
    p.root = &scene.createObject(d.name, parent);
    p.root->transform().setLocalPosition(pos);
    p.root->transform().setLocalRotation(Quat::euler(0, yawDeg, 0));
    p.intact = &scene.createObject("Intact", p.root);
    // Raised by half the height, so `pos` is the middle of the prop's underside while everything
    // below Intact is measured from the prop's centre.
    p.intact->transform().setLocalPosition({0, d.size.y / 2, 0});
    if (!d.tag.empty()) p.intact->setTag(d.tag);

    const Color dark(d.color.r * 0.7f, d.color.g * 0.7f, d.color.b * 0.7f);
    eng::MeshBuilder whole(d.name);
    whole.add(*meshes::box(d.size), Vec3{}, d.color);
    const Vec3 h = d.size * 0.5f;
    if (d.planks) {
        // Frame along the twelve edges and a diagonal brace on the front and back.
        const float t = std::min({d.size.x, d.size.y, d.size.z}) * 0.1f;
        // The two signs pick the four edges parallel to an axis, and the three boxes cover the
        // three axes, twelve beams in all. The small extra length and outward shift keep beam
        // faces from sharing a plane with the box and flickering.
        for (float a : {-1.f, 1.f})
            for (float b : {-1.f, 1.f}) {
                whole.add(*meshes::box({d.size.x + 0.01f, t, t}),
                          {0, a * (h.y - t / 2), b * (h.z - t / 2) + b * 0.005f}, dark);
                whole.add(*meshes::box({t, d.size.y + 0.01f, t}),
                          {a * (h.x - t / 2), 0, b * (h.z - t / 2) + b * 0.005f}, dark);
                whole.add(*meshes::box({t, t, d.size.z + 0.01f}),
                          {a * (h.x - t / 2) + a * 0.005f, b * (h.y - t / 2), 0}, dark);
            }
        // On a crate of 0.6 the brace is 0.78 long and 0.06 wide; turned by 45 degrees it spans
        // about 0.59, so its corners stay within the outline.
        for (float b : {-1.f, 1.f})
            whole.add(*meshes::box({t, d.size.y * 1.3f, t * 0.5f}), {0, 0, b * (h.z + 0.008f)}, Quat::euler(0, 0, 45),
                      Vec3::one(), dark);
    }
    if (d.bricks) {
        const Color mortar = Color::rgb(205, 200, 190);
        // One joint between each pair of rows, none at the top or bottom: a wall 2 high with 8
        // rows gets 7, from y -0.75 to 0.75 in steps of 0.25. Each slab stands out 0.005 all round
        // so that it shows.
        for (int row = 1; row < d.cellsY; ++row) {
            float y = -h.y + d.size.y * static_cast<float>(row) / static_cast<float>(d.cellsY);
            whole.add(*meshes::box({d.size.x + 0.01f, 0.015f, d.size.z + 0.01f}), {0, y, 0}, mortar);
        }
    }
    p.intact->addComponent<eng::MeshRenderer>(whole.build(), roomMaterial(d.surface));
    p.collider = &p.intact->addComponent<eng::BoxCollider>();
    // The collider is the plain box; beams, brace and mortar are only drawn.
    p.collider->size = d.size;
    // A mass of 0 means no rigidbody, which is how the block and the wall stay fixed in place.
    if (d.mass > 0) {
        p.body = &p.intact->addComponent<eng::Rigidbody>();
        p.body->mass = d.mass;
    }

    // At least one cell each way, so the divisions below never meet a zero.
    const int nx = std::max(1, d.cellsX), ny = std::max(1, d.cellsY), nz = std::max(1, d.cellsZ);
    const Vec3 cell{d.size.x / static_cast<float>(nx), d.size.y / static_cast<float>(ny),
                    d.size.z / static_cast<float>(nz)};
    // Drawn slightly smaller than the cell, so neighbouring faces do not coincide; the colliders
    // keep the full size. Made once, since nearly all cells have this shape.
    auto cellMesh = meshes::box(cell * 0.995f);
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix)
            for (int iz = 0; iz < nz; ++iz) {
                // Bricks are laid in running bond: every other row shifts half a brick,
                // its end bricks cut in half to keep the wall's outline.
                const bool shifted = d.bricks && (iy % 2 == 1) && nx > 1;
                Vec3 c{-h.x + cell.x * (static_cast<float>(ix) + 0.5f), -h.y + cell.y * (static_cast<float>(iy) + 0.5f),
                       -h.z + cell.z * (static_cast<float>(iz) + 0.5f)};
                Vec3 size = cell;
                // Example: a wall 2 wide with 4 bricks of 0.5. Plain rows are centred at -0.75,
                // -0.25, 0.25 and 0.75. In a shifted row the first becomes a half brick at -0.875,
                // the others move to -0.5, 0 and 0.5, and the closing half brick sits at 0.875.
                if (shifted) {
                    c.x -= cell.x / 2;
                    if (ix == 0) {
                        c.x += cell.x / 4;
                        size.x = cell.x / 2;
                    }
                }
                auto& o = scene.createObject("Cell", p.intact);
                o.transform().setLocalPosition(c);
                // The remainder is 0, 1 or 2, giving brightness 0.9, 0.95 or 1. It depends only on
                // the cell's place, so the same prop is shaded the same way each time.
                Color shade = d.color * (0.9f + 0.1f * static_cast<float>((ix * 7 + iy * 3 + iz * 5) % 3) / 2.f);
                eng::MeshBuilder mb;
                mb.add(size == cell ? *cellMesh : *meshes::box(size * 0.995f), Vec3{}, shade);
                o.addComponent<eng::MeshRenderer>(mb.build(), roomMaterial(d.surface));
                o.addComponent<eng::BoxCollider>().size = size;
                auto& rb = o.addComponent<eng::Rigidbody>();
                rb.mass = d.cellMass;
                // The pieces overlap the whole prop, so they stay inactive while it is intact.
                o.setActive(false);
                p.cells.push_back(&o);
                // A shifted row therefore has one piece more than cellsX: a wall of 4 by 8 yields
                // 36 pieces, not 32. Use the size of p.cells, never the product of the counts.
                if (shifted && ix == nx - 1) {
                    // The half brick that closes the shifted row.
                    auto& end = scene.createObject("Cell", p.intact);
                    Vec3 ec{h.x - cell.x / 4, c.y, c.z};
                    end.transform().setLocalPosition(ec);
                    eng::MeshBuilder mb;
                    mb.add(*meshes::box(Vec3{cell.x / 2, cell.y, cell.z} * 0.995f), Vec3{}, shade);
                    end.addComponent<eng::MeshRenderer>(mb.build(), roomMaterial(d.surface));
                    end.addComponent<eng::BoxCollider>().size = {cell.x / 2, cell.y, cell.z};
                    end.addComponent<eng::Rigidbody>().mass = d.cellMass / 2;
                    end.setActive(false);
                    p.cells.push_back(&end);
                }
            }
    return p;
}

BreakableParts buildCrate(eng::Scene& scene, eng::GameObject* parent, Vec3 pos, float size, float yawDeg) {
    BreakableDesc d;
    d.name = "Crate";
    d.size = {size, size, size};
    d.planks = true;
    // Grows with the side, not the volume: 6 at a size of 0.6, 5 at 0.5.
    d.mass = 6 * size / 0.6f;  // thin boards: a thrown stone sends it flying
    d.tag = "Low";
    BreakableParts p = buildBreakable(scene, parent, d, pos, yawDeg);
    auto& breaker = p.intact->addComponent<game::physics_destruction>();
    breaker.object_ok = p.intact;
    breaker.object_ok_boxcolliders = {p.collider};
    breaker.object_cell_fractures = handles(p.cells);
    // On the root: the intact object is switched off before the sound plays.
    breaker.cubeaudio = &breakSound(*p.root, "wood_break");
    breaker.collisionmagnitude = kCrateBreakSpeed;
    // Knocks short of a break thud: the hit sound plays from the intact crate itself.
    auto& hitSource = p.intact->addComponent<eng::AudioSource>();
    hitSource.playOnAwake = false;
    hitSource.spatialBlend = 1;
    auto& hits = p.intact->addComponent<game::cratessounds>();
    hits.mag = kCrateHitSpeed;
    hits.audioSource = &hitSource;
    hits.woodsound = sounds::get("wood_hit_2");
    return p;
}

// The block gets no break component of its own, only its tag, a break sound and dust in its
// colour, both on the intact object.
BreakableParts buildBlock(eng::Scene& scene, eng::GameObject* parent, Vec3 pos, Color color, float size) {
    BreakableDesc d;
    d.name = "Block";
    d.size = {size, size, size};
    d.surface = RoomSurface::Plain;
    d.color = color;
    d.mass = 0;
    d.cellMass = 1;
    d.tag = "blocky";
    BreakableParts p = buildBreakable(scene, parent, d, pos);
    breakSound(*p.intact, "stone_break");
    breakDust(*p.intact, color, size);
    return p;
}

BreakableParts buildBreakableCube(eng::Scene& scene, eng::GameObject* parent, Vec3 pos, Color color, float size) {
    BreakableDesc d;
    d.name = "Cube";
    d.size = {size, size, size};
    d.cellsX = d.cellsY = d.cellsZ = 3;
    d.surface = RoomSurface::Plain;
    d.color = color;
    // A cube of 0.5 weighs 8, close to the 8.1 of its 27 pieces together.
    d.mass = 8 * size / 0.5f;
    d.cellMass = 0.3f;
    d.tag = "Ammo";
    BreakableParts p = buildBreakable(scene, parent, d, pos);
    // A second, larger box around the solid one: for a cube of 0.5 it is 0.6 wide and reaches 0.05
    // past each face, so a body enters it before touching the cube. With two box colliders on one
    // object, the solid one is passed on explicitly below.
    auto& volume = p.intact->addComponent<eng::BoxCollider>();
    volume.isTrigger = true;
    volume.size = d.size * 1.2f;
    auto& breaker = p.intact->addComponent<game::cube_destroy_trigger>();
    breaker.object_ok = p.intact;
    breaker.cube_ok_collider = p.collider;
    breaker.cubefractures = handles(p.cells);
    breaker.collisionmagnitude = kCubeBreakSpeed;
    return p;
}

BreakableParts buildBreakableWall(eng::Scene& scene, eng::GameObject* parent, Vec3 pos, eng::Vec2 size, float yawDeg,
                                  Color color) {
    BreakableDesc d;
    d.name = "Wall";
    d.size = {size.x, size.y, 0.25f};
    // The count is rounded down and the bricks stretch to fill the wall: a width of 2.2 gives 4
    // bricks of 0.55. Walls narrower than one brick still get one.
    d.cellsX = std::max(1, static_cast<int>(size.x / 0.5f));
    d.cellsY = std::max(1, static_cast<int>(size.y / 0.25f));
    d.cellsZ = 1;
    d.surface = RoomSurface::Plain;
    d.color = color;
    d.mass = 0;
    d.cellMass = 4;
    d.bricks = true;
    d.tag = "fullobject";  // a tap target
    BreakableParts p = buildBreakable(scene, parent, d, pos, yawDeg);
    auto& breaker = p.intact->addComponent<game::destruction_fracture>();
    // Includes the half bricks at the row ends, since they are in p.cells too.
    breaker.cells = handles(p.cells);
    breaker.full_object = p.intact;
    breaker.magnitude = kWallBreakSpeed;
    return p;
}

eng::GameObject& buildTableLamp(eng::Scene& scene, eng::GameObject* parent, Vec3 pos, Color shade) {
    PropKit p(scene, parent, "Table lamp", pos);
    p.mesh(RoomSurface::Metal, *meshes::cylinder(0.1f, 0.03f, 16), {0, 0.015f, 0}, Color::rgb(60, 55, 50));
    p.mesh(RoomSurface::Metal, *meshes::cylinder(0.012f, 0.3f, 8), {0, 0.17f, 0}, Color::rgb(60, 55, 50));
    p.mesh(RoomSurface::Fabric, *meshes::cone(0.16f, 0.18f, 20), {0, 0.36f, 0}, shade);
    p.mesh(RoomSurface::Glow, *meshes::sphere(0.035f, 10), {0, 0.3f, 0}, Color::rgb(255, 240, 200));
    // One box from the floor of the lamp to 0.4 stands in for all its round parts.
    p.collider({0, 0.2f, 0}, {0.22f, 0.4f, 0.22f});
    // finish hands back the lamp object, which the light needs as its parent, so the light comes
    // last. It is placed at 0.3, the height of the glowing bulb.
    eng::GameObject& lamp = p.finish(2);
    addLampLight(scene, lamp, {0, 0.3f, 0}, 4, 0.9f);
    return lamp;
}

}  // namespace content
