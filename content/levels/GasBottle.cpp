#include "content/levels/GasBottle.h"

#include "content/rooms/RoomKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace content::levels {

using eng::Color;
using eng::Vec3;

eng::GameObject& buildGasBottle(eng::Scene& scene, Vec3 stoolAt) {
    namespace meshes = eng::meshes;
    constexpr float kStoolHeight = 0.6f;
    constexpr float kHeight = 0.9f;  // foot ring to the top of the guard ring
    constexpr float kRadius = 0.16f;

    eng::GameObject& stool = scene.createObject("BottleStool");
    stool.transform().setPosition(stoolAt);
    RoomKit stoolKit(scene, stool);
    stoolKit.solid(RoomSurface::Wood, {0, kStoolHeight / 2, 0}, {0.45f, kStoolHeight, 0.45f}, Color::rgb(150, 110, 70));
    stoolKit.finish();

    // The bottle's origin is its middle, 1 cm above the stool.
    eng::GameObject& bottle = scene.createObject("GasBottle");
    bottle.setTag("losegame");
    bottle.transform().setPosition(stoolAt + Vec3{0, kStoolHeight + 0.01f + kHeight / 2, 0});
    const float foot = -kHeight / 2;
    const Color red = Color::rgb(205, 40, 30);
    const Color steel = Color::rgb(175, 178, 182);
    RoomKit kit(scene, bottle);
    kit.deco(RoomSurface::Plain, *meshes::cylinder(kRadius - 0.01f, 0.06f, 28), {0, foot + 0.03f, 0},
             Color::rgb(45, 45, 48));
    kit.deco(RoomSurface::Gloss, *meshes::cylinder(kRadius, 0.6f, 28), {0, foot + 0.36f, 0}, red);
    kit.deco(RoomSurface::Plain, *meshes::cylinder(kRadius + 0.004f, 0.08f, 28), {0, foot + 0.42f, 0},
             Color::rgb(240, 240, 235));
    kit.deco(RoomSurface::Gloss, *meshes::sphere(kRadius, 28), {0, foot + 0.66f, 0}, red, eng::Quat::identity(),
             {1, 0.55f, 1});
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.1f, 0.1f, 24), {0, foot + 0.78f, 0}, steel);
    kit.deco(RoomSurface::Metal, *meshes::cylinder(0.035f, 0.08f, 16), {0, foot + 0.86f, 0}, Color::rgb(120, 120, 125));
    kit.deco(RoomSurface::Plain, *meshes::cylinder(0.05f, 0.015f, 16), {0, foot + 0.893f, 0}, Color::rgb(50, 70, 190));
    // A tap meets the shell, a hair larger than the bottle's own box, which is the one a
    // blast finds (a blast pushes the body of the collider it reaches on that body's object).
    kit.collider({}, {2 * kRadius + 0.01f, kHeight + 0.01f, 2 * kRadius + 0.01f}, eng::Quat::identity(), "fullobject");
    kit.finish();
    bottle.addComponent<eng::BoxCollider>().size = {2 * kRadius, kHeight, 2 * kRadius};
    bottle.addComponent<eng::Rigidbody>().mass = 25;  // a full bottle: stray limbs barely move it
    return bottle;
}

}  // namespace content::levels
