/*
 * Builds the range as one long hall along z, with the shooter near the -z end and the targets
 * towards +z. Static pieces go through a RoomKit, whose shell mode and physic material are
 * switched on and off around groups of pieces; crates, the breakable wall, lamps and markers are
 * built apart from it under the root. Booths, targets and crates are placed from `line`, the
 * firing line at z = -13.
 */
#include "content/rooms/Breakables.h"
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
// A paper target on a stand: rings of white and red on a board.
void target(RoomKit& kit, Vec3 pos) {
    const Color wood = Color::rgb(140, 100, 60);
    for (float sx : {-0.35f, 0.35f}) kit.solid(RoomSurface::Wood, pos + Vec3{sx, 0.6f, 0}, {0.06f, 1.2f, 0.06f}, wood);
    kit.solid(RoomSurface::Wood, pos + Vec3{0, 1.35f, 0}, {0.8f, 0.9f, 0.04f}, Color::rgb(210, 190, 150));
    const Color rings[] = {Color::rgb(245, 245, 240), Color::rgb(200, 30, 30),   Color::rgb(245, 245, 240),
                           Color::rgb(200, 30, 30),   Color::rgb(245, 245, 240), Color::rgb(200, 30, 30)};
    // Each ring is 6 cm smaller in radius and 2 mm nearer the shooter than the last, from 0.36
    // down to 0.06, so the smaller ones show in front. The quarter turn about x points the discs
    // along z.
    for (int i = 0; i < 6; ++i)
        kit.deco(RoomSurface::Plain, *meshes::cylinder(0.36f - 0.06f * static_cast<float>(i), 0.01f, 28),
                 pos + Vec3{0, 1.35f, -0.025f - 0.002f * static_cast<float>(i)}, rings[i], Quat::euler(90, 0, 0));
}
}  // namespace

eng::GameObject& buildShootingRange(eng::Scene& scene) {
    const float W = 12, D = 34, H = 4.5f;
    eng::GameObject& root = scene.createObject("Shooting range");
    RoomKit kit(scene, root);

    // Metal walls: slick, static friction 0.2 (the guns tell metal by it).
    auto metal = std::make_shared<eng::PhysicMaterial>();
    metal->staticFriction = 0.2f;
    metal->dynamicFriction = 0.2f;
    const Color steel = Color::rgb(150, 155, 160);
    // Floor, roof and walls cast no shadow, so the sun added below lights the closed hall.
    kit.shell(true);
    kit.solid(RoomSurface::Concrete, {0, -0.15f, 0}, {W + 0.6f, 0.3f, D + 0.6f}, Color::rgb(150, 150, 148));
    kit.solid(RoomSurface::Concrete, {0, H + 0.15f, 0}, {W + 0.6f, 0.3f, D + 0.6f}, Color::rgb(90, 92, 95));
    kit.physicMaterial(metal);
    kit.solid(RoomSurface::Metal, {0, H / 2, D / 2 + 0.15f}, {W + 0.6f, H, 0.3f}, steel * 0.8f);
    kit.solid(RoomSurface::Metal, {0, H / 2, -D / 2 - 0.15f}, {W + 0.6f, H, 0.3f}, steel);
    kit.solid(RoomSurface::Metal, {W / 2 + 0.15f, H / 2, 0}, {0.3f, H, D}, steel);
    kit.solid(RoomSurface::Metal, {-W / 2 - 0.15f, H / 2, 0}, {0.3f, H, D}, steel);
    kit.shell(false);
    // Rubber-dark backstop at the far end.
    kit.solid(RoomSurface::Concrete, {0, H / 2, D / 2 - 0.4f}, {W, H, 0.5f}, Color::rgb(45, 42, 40));
    // The setting lasts until changed: left on, the stands, booths and counter would be as slick
    // as the walls and pass for metal.
    kit.physicMaterial(nullptr);

    // Five lanes: booths at the firing line, lane lines, targets at 20 m.
    const float line = -D / 2 + 4;
    const int lanes = 5;
    const float laneW = W / lanes;
    // Six lines bound five lanes of 2.4 m, at x = -6, -3.6 and so on to 6; the outer two lie along
    // the walls, so partitions go up at the four inner ones.
    for (int i = 0; i <= lanes; ++i) {
        float x = -W / 2 + laneW * static_cast<float>(i);
        kit.decoBox(RoomSurface::Plain, {x, 0.005f, 2}, {0.08f, 0.01f, D - 8}, Color::rgb(230, 190, 40));
        if (i > 0 && i < lanes) {
            kit.solid(RoomSurface::Wood, {x, 1.0f, line - 0.6f}, {0.08f, 2.0f, 1.4f}, Color::rgb(110, 85, 60));
            kit.decoBox(RoomSurface::Fabric, {x, 1.2f, line - 0.6f}, {0.1f, 1.2f, 1.2f}, Color::rgb(70, 80, 90));
        }
    }
    kit.solid(RoomSurface::Wood, {0, 0.55f, line}, {W, 0.08f, 0.5f}, Color::rgb(140, 105, 70));
    kit.solid(RoomSurface::Metal, {0, 0.27f, line + 0.1f}, {W, 0.5f, 0.1f}, Color::rgb(80, 85, 90));
    kit.decoBox(RoomSurface::Plain, {0, 0.005f, line + 0.45f}, {W, 0.012f, 0.1f}, Color::rgb(220, 40, 30));
    for (int i = 0; i < lanes; ++i) {
        float x = -W / 2 + laneW * (static_cast<float>(i) + 0.5f);
        target(kit, {x, 0, line + 20});
        // 20 m long and centred 10 m past the line, so it runs overhead from the firing line to
        // the target at z = 7.
        kit.deco(RoomSurface::Metal, *meshes::cylinder(0.02f, 20, 6), {x, H - 0.3f, line + 10}, Color::rgb(60, 60, 60),
                 Quat::euler(90, 0, 0));
    }

    // Crates stacked along the sides, some to shoot apart.
    for (int i = 0; i < 4; ++i) {
        buildCrate(scene, &root, {-W / 2 + 0.6f, 0, line + 6 + 1.6f * static_cast<float>(i)}, 0.8f,
                   static_cast<float>(i) * 13);
        buildCrate(scene, &root, {W / 2 - 0.6f, 0, line + 7 + 1.8f * static_cast<float>(i)}, 0.7f,
                   static_cast<float>(i) * 17);
    }
    // Stands on the first crate of the -x row: same x and z, with y at that crate's size of 0.8.
    buildCrate(scene, &root, {-W / 2 + 0.6f, 0.8f, line + 6}, 0.6f, 25);
    buildBreakableWall(scene, &root, {0, 0, line + 13}, {2.5f, 1.25f});

    // Strip lights down the hall.
    auto& lights = scene.createObject("Lights", &root);
    for (int i = 0; i < 4; ++i) {
        // Lamps 8 m apart, at z = -13, -5, 3 and 11, with a range of 12, so their light overlaps.
        float z = -D / 2 + 4 + 8 * static_cast<float>(i);
        kit.decoBox(RoomSurface::Glow, {0, H - 0.05f, z}, {0.3f, 0.05f, 3.0f}, Color::rgb(240, 245, 255));
        addLampLight(scene, lights, {0, H - 0.4f, z}, 12, 1.0f, Color::rgb(235, 240, 255));
    }
    kit.finish();

    addSun(scene, root, {60, 20, 0}, 0.6f, Color::rgb(240, 245, 255));
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(150, 155, 165);
    env.ambientEquator = Color::rgb(120, 120, 125);
    env.ambientGround = Color::rgb(70, 70, 72);
    env.fog = true;
    env.fogColor = Color::rgb(60, 62, 66);
    env.fogDensity = 0.02f;
    env.sky = eng::SkyKind::Background;

    addSpot(scene, root, "Player spot", {0, 0, line - 1.2f}, 0);
    // At z = -1, a metre in front of the breakable wall and facing the player spot 13.2 m away.
    addSpot(scene, root, "Ragdoll spot", {0, 0, line + 12}, 180);
    return root;
}

}  // namespace content
