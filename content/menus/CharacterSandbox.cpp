#include "content/menus/CharacterSandbox.h"

#include "content/characters/Cast.h"
#include "content/characters/Horse.h"
#include "content/menus/SandboxMenus.h"
#include "content/player/WalkerRig.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/rooms/Breakables.h"
#include "content/rooms/Kitchen.h"
#include "content/rooms/Rooms.h"
#include "content/scenes/SandboxRoom.h"
#include "content/scenes/WeaponRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/levels/LevelFraming.h"
#include "game/ragdolls/RestingRagdoll.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace content::menus {

namespace {

using game::catalogue::Character;
using game::catalogue::Room;

// A giant stands this many times as tall; the player starts that much further back.
constexpr float kGiantScale = 3;
constexpr float kGiantStepBack = 3.5f;
// Side by side, characters stand this far apart.
constexpr float kSpacing = 1.3f;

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

struct Spot {
    eng::Vec3 position;
    eng::Quat rotation = eng::Quat::identity();
};

Spot spot(eng::GameObject& room, const char* name) {
    eng::GameObject* marker = room.transform().find(name);
    if (!marker) return {};
    return {marker->transform().position(), marker->transform().rotation()};
}

// The character as a game ragdoll, feet at `feet`, standing until something hits it.
void buildCharacter(eng::Scene& scene, Character who, float scale, eng::Vec3 feet, eng::Quat turn) {
    eng::GameObject* root = nullptr;
    if (who == game::catalogue::Horse) {
        // The horse keeps its own size: it is big already, and its body plan is not
        // made to scale.
        HorseParts horse = buildHorse(scene, HorseLook{});
        horse.root->transform().setPositionAndRotation(feet, turn);
        // The horse has no head to lose: it scores, sounds and flashes like the others.
        HumanoidParts parts;
        parts.root = horse.root;
        parts.limbs = horse.limbs;
        ragdolls::GameRagdollOptions options;
        options.gore = false;
        ragdolls::makeGameRagdoll(scene, parts, options);
        root = horse.root;
    } else {
        HumanoidLook look = cast::menuLook(static_cast<cast::MenuCharacter>(who));
        look.height *= scale;
        look.totalMass *= scale;  // heavier, yet a stone at its head can still take it off
        // As the kitchen man: a blow to an arm or a leg scores, only one to the body or head is gore.
        root = ragdolls::buildGameRagdoll(scene, look, feet, turn, nullptr, {.goreOnTrunkOnly = true}).parts.root;
    }
    root->addComponent<game::RestingRagdoll>();
}

}  // namespace

CharacterSandbox sandboxOf(Character character, Room room) {
    CharacterSandbox s;
    s.character = character;
    s.room = room;
    s.giant = room == game::catalogue::Park;
    return s;
}

void buildCharacterSandbox(eng::Scene& scene, const CharacterSandbox& sandbox) {
    eng::GameObject& room = buildRoom(scene, sandbox.room);
    Spot playerSpot = spot(room, "Player spot");
    const Spot ragdollSpot = spot(room, "Ragdoll spot");
    eng::Vec3 away = ragdollSpot.position - playerSpot.position;
    away.y = 0;
    away = away.length() > 0.01f ? away.normalized() : eng::Vec3::forward();
    const eng::Vec3 side = eng::cross(eng::Vec3::up(), away).normalized();
    const float scale = sandbox.giant ? kGiantScale : 1;
    // The player steps back from a giant so that all of it is in view.
    if (sandbox.giant) playerSpot.position = playerSpot.position - away * kGiantStepBack;

    player::WalkerRig walker = player::buildWalker(scene, playerSpot.position, playerSpot.rotation.eulerAngles().y);
    // Held upright the view widens as a level's does, so the character shows whole.
    walker.camera->addComponent<game::LevelFraming>();

    for (int i = 0; i < sandbox.count; ++i) {
        const float offset = (static_cast<float>(i) - static_cast<float>(sandbox.count - 1) / 2) * kSpacing * scale;
        buildCharacter(scene, sandbox.character, scale, ragdollSpot.position + side * offset, ragdollSpot.rotation);
    }
    if (sandbox.crates) {
        const eng::Vec3 base = ragdollSpot.position + side * (1.6f + kSpacing * static_cast<float>(sandbox.count) / 2);
        buildCrate(scene, &room, base, 0.7f, 20);
        buildCrate(scene, &room, base + side * 0.8f, 0.7f, 20);
        buildCrate(scene, &room, base + side * 0.4f + eng::Vec3{0, 0.7f, 0}, 0.7f, 20);
    }

    scenes::WeaponRig weapons = scenes::buildWeaponRig(scene, *walker.camera);

    eng::GameObject& hud = scene.createObject("HUD");
    hud.addComponent<eng::Canvas>().sortOrder = 3;
    scenes::buildDamageText(scene, hud);

    // The keeper only holds the sum here: no time runs in a character's sandbox.
    eng::GameObject& back = scene.createObject("Back");
    back.setTag("Back");
    back.addComponent<game::somadasmagnitudes>().setEnabled(false);

    addSandboxMenus(scene, {walker.camera, scene.find("Weapons"), weapons.canvas}, sandbox.character);
    scenes::fitCharacterRoom(scene, room, sandbox.room);
}

}  // namespace content::menus
