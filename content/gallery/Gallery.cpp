/*
 * Builds display scenes: the cast in three rows on a studio floor, or one room with a man standing
 * in it. Both paths build their set under a root object, parent the characters to it, hold the
 * posed ones kinematic and finish with a camera that the mouse turns. A room's view is worked out
 * from its named marker objects, with fixed points to fall back on when a marker is absent.
 */
#include "content/gallery/Gallery.h"

#include "content/characters/Cast.h"
#include "content/characters/EnemyLocomotion.h"
#include "content/characters/Statue.h"
#include "content/characters/WalkingEnemy.h"
#include "content/rooms/Kitchen.h"
#include "content/rooms/RoomKit.h"
#include "content/rooms/Rooms.h"
#include "engine/anim/Animation.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Environment.h"
#include "engine/render/MouseLook.h"

namespace content::gallery {

using eng::Color;
using eng::Quat;
using eng::Vec3;

namespace {

// Holds a character still on its display pose.
void holdStill(eng::GameObject& root) {
    // Kinematic bodies ignore gravity and joint forces, so a ragdoll keeps its pose instead of
    // collapsing.
    for (auto* rb : root.getComponentsInChildren<eng::Rigidbody>(true)) rb->isKinematic = true;
}

// The position is local to the parent, here the gallery root. The default yaw of 180 turns a
// character towards -z, the side the gallery's camera looks from.
void place(eng::GameObject& o, Vec3 pos, float yaw = 180) {
    o.transform().setLocalPosition(pos);
    o.transform().setLocalRotation(Quat::euler(0, yaw, 0));
}

eng::GameObject& addCamera(eng::Scene& scene, Vec3 pos, Vec3 lookAt, float fov = 60) {
    auto& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    // The position has to be set before the aim, since `lookAt` turns the camera from where it
    // stands.
    cam.transform().setPosition(pos);
    cam.transform().lookAt(lookAt);
    auto& c = cam.addComponent<eng::Camera>();
    c.fieldOfView = fov;
    c.background = Color::rgb(40, 44, 52);
    auto& look = cam.addComponent<eng::MouseLook>();
    look.sensitivityX = 4;
    look.sensitivityY = 4;
    return cam;
}

}  // namespace

void buildGallery(eng::Scene& scene) { buildGalleryAt(scene, {0, 3.2f, -9.5f}, {0, 1.3f, 3.5f}); }

void buildGalleryAt(eng::Scene& scene, Vec3 eye, Vec3 target) {
    eng::GameObject& root = scene.createObject("Gallery");
    RoomKit kit(scene, root);
    // A studio: a pale floor with a darker stage band under each row.
    kit.solid(RoomSurface::Concrete, {0, -0.25f, 4}, {40, 0.5f, 24}, Color::rgb(200, 200, 205));
    // The bands lie at z 0, 3.5 and 7, the depths used for the rows below, so a row that moves
    // needs its band moved too. Each top is 9 mm above the floor, which keeps the two surfaces
    // from flickering through each other.
    for (int row = 0; row < 3; ++row)
        kit.decoBox(RoomSurface::Plain, {0, 0.004f, static_cast<float>(row) * 3.5f}, {36, 0.01f, 2.2f},
                    Color::rgb(150, 155, 165));
    kit.shell(true);
    kit.decoBox(RoomSurface::Plaster, {0, 6, 16}, {40, 12, 0.2f}, Color::rgb(210, 215, 225));
    kit.shell(false);
    kit.finish();
    addSun(scene, root, {50, 20, 0}, 1.0f);
    auto& env = root.addComponent<eng::Environment>();
    env.ambientSky = Color::rgb(170, 180, 200);
    env.ambientEquator = Color::rgb(150, 150, 150);
    env.ambientGround = Color::rgb(90, 90, 95);
    env.sky = eng::SkyKind::Gradient;

    // Front row: the thrower's fourteen, 1.1 m apart, facing the camera.
    for (int i = 0; i < cast::kThrowerRagdolls; ++i) {
        HumanoidParts p = cast::buildCharacter(scene, cast::throwerLook(i), &root);
        holdStill(*p.root);
        // 6.5 is half of 13, the last index, which centres fourteen figures: x runs from -7.15 to
        // 7.15. Another count would need another offset.
        place(*p.root, {(static_cast<float>(i) - 6.5f) * 1.1f, 0, 0});
    }
    // Middle row: the horse, side on, then the creatures.
    eng::GameObject& horse = *buildHorse(scene, HorseLook{}, &root).root;
    holdStill(horse);
    place(horse, {-10.5f, 0, 3.5f}, -90);
    for (int i = 0; i < static_cast<int>(cast::Creature::Count); ++i) {
        HumanoidParts p = cast::buildCreature(scene, static_cast<cast::Creature>(i), &root);
        holdStill(*p.root);
        // Starts 3 m to the side of the horse; ten creatures end at x 6.9.
        place(*p.root, {-7.5f + static_cast<float>(i) * 1.6f, 0, 3.5f});
    }
    // Back row: statues and two walking enemies.
    for (int i = 0; i < kStatueCount; ++i) {
        StatueParts s = buildStatue(scene, i, &root);
        s.body->isKinematic = true;
        // Four statues span x -9 to -1.8, leaving the walkers their places at 2 and 4.2 in the
        // same row.
        place(*s.root, {-9.0f + static_cast<float>(i) * 2.4f, 0, 7});
    }
    for (int i = 0; i < 2; ++i) {
        // The first walker takes a thrower's look and the walk clip, the second the monster's look
        // and the run clip.
        HumanoidLook look = i == 0 ? cast::throwerLook(2) : cast::creatureLook(cast::Creature::Monster);
        WalkingEnemyParts e = buildWalkingEnemy(scene, look, &root);
        // On show they walk and run in place: the locomotion would see them standing.
        e.animation->clip = i == 0 ? "walk" : "run";
        e.locomotion->setEnabled(false);
        place(*e.body.root, {2.0f + static_cast<float>(i) * 2.2f, 0, 7});
    }

    addCamera(scene, eye, target);
}

// A name added here also needs a branch in `buildRoom`, or its scene shows the kitchen.
std::vector<std::string> roomNames() {
    return {"kitchen", "bedroom", "living room", "shooting range", "open space", "park", "farm", "desert", "house"};
}

eng::GameObject& buildRoom(eng::Scene& scene, const std::string& room) {
    if (room == "bedroom") return buildBedroom(scene);
    if (room == "living room") return buildLivingRoom(scene);
    if (room == "shooting range") return buildShootingRange(scene);
    if (room == "open space") return buildOpenSpace(scene);
    if (room == "park") return buildPark(scene);
    if (room == "farm") return buildFarm(scene);
    if (room == "desert") return buildDesert(scene);
    if (room == "house") return buildHouse(scene);
    return buildKitchen(scene);
}

void buildRoomView(eng::Scene& scene, const std::string& room) {
    eng::GameObject& root = buildRoom(scene, room);
    eng::GameObject* player = root.transform().find("Player spot");
    eng::GameObject* spot = root.transform().find("Ragdoll spot");
    // Markers stand on the ground, so the eye is raised 1.6 m and the aim 1 m above them.
    Vec3 eye = player ? player->transform().position() + Vec3{0, 1.6f, 0} : Vec3{0, 1.6f, -3};
    Vec3 at = spot ? spot->transform().position() + Vec3{0, 1.0f, 0} : Vec3{0, 1, 0};
    HumanoidParts man = cast::buildCharacter(scene, cast::throwerLook(0), &root);
    holdStill(*man.root);
    // Without a ragdoll spot the man stays where he was built.
    if (spot) {
        man.root->transform().setPosition(spot->transform().position());
        man.root->transform().setRotation(spot->transform().rotation());
    }
    // Step back and up a little from the player's eyes so the room shows round the man.
    Vec3 back = (eye - at);
    // Dropping the height before normalizing makes the step back level and exactly 0.5 m long.
    // With the fallback points, eye (0, 1.6, -3) and aim (0, 1, 0) give the direction (0, 0, -1),
    // so the camera ends at (0, 1.9, -3.5).
    back.y = 0;
    eye = eye + back.normalized() * 0.5f + Vec3{0, 0.3f, 0};
    addCamera(scene, eye, at, 65);
}

}  // namespace content::gallery
