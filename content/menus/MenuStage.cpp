/*
 * Sets up the backdrop of a menu: a room, a row of characters at its marker and a still camera
 * facing them. The marker's place and direction, plus an optional turn, decide where both the row
 * and the camera go. The returned Stage points at objects created in the scene, so callers can
 * attach more to them.
 */
#include "content/menus/MenuStage.h"

#include "content/characters/Cast.h"
#include "content/menus/MenuKit.h"
#include "content/rooms/Kitchen.h"
#include "content/rooms/Rooms.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ragdolls/RestingRagdoll.h"

namespace content::menus {

namespace {

using game::catalogue::Room;

eng::GameObject& buildRoom(eng::Scene& scene, Room room) {
    switch (room) {
        case game::catalogue::Range: return buildShootingRange(scene);
        case game::catalogue::Space: return buildOpenSpace(scene);
        case game::catalogue::Park: return buildPark(scene);
        case game::catalogue::TV: return buildLivingRoom(scene);
        case game::catalogue::Bedroom: return buildBedroom(scene);
        default: return buildKitchen(scene);
    }
}

}  // namespace

Stage buildStage(eng::Scene& scene, Room room, std::span<const game::catalogue::Character> cast, float distance,
                 float lift, float spacing, float turn) {
    Stage stage;
    stage.room = &buildRoom(scene, room);
    eng::Vec3 centre;
    eng::Quat facing = eng::Quat::identity();
    // Without a marker the row keeps the default centre and an identity facing instead of failing.
    if (eng::GameObject* marker = stage.room->transform().find("Ragdoll spot")) {
        centre = marker->transform().position();
        facing = marker->transform().rotation();
    }
    // The turn is applied about the vertical on top of the marker's rotation. The camera is placed
    // from the turned facing too, so the characters look the same on screen while the background
    // behind them shifts.
    facing = eng::Quat::euler(0, turn, 0) * facing;
    // The characters face along the marker's forward; the camera stands before them.
    const eng::Vec3 front = facing * eng::Vec3::forward();
    const eng::Vec3 side = eng::cross(eng::Vec3::up(), front).normalized();
    const float count = static_cast<float>(cast.size());
    for (size_t i = 0; i < cast.size(); ++i) {
        // Centres the row on the marker: three characters 1.15 apart stand at -1.15, 0 and 1.15,
        // and a single one stands exactly on it.
        const float offset = (static_cast<float>(i) - (count - 1) / 2) * spacing;
        eng::GameObject& who = cast::buildMenuCharacter(scene, static_cast<cast::MenuCharacter>(cast[i]));
        who.transform().setPositionAndRotation(centre + side * offset, facing);
        who.addComponent<game::RestingRagdoll>();
        if (!stage.first) stage.first = &who;
        stage.cast.push_back(&who);
    }
    // Lift raises the target and the eye alike, so the camera always looks down by 0.5 m over the
    // distance, whatever the lift.
    const eng::Vec3 target = centre + eng::Vec3{0, 1.0f + lift, 0};
    stage.camera = &menuCamera(scene, centre + front * distance + eng::Vec3{0, 1.5f + lift, 0}, target);
    return stage;
}

}  // namespace content::menus
