#include <string_view>

#include "content/SceneTable.h"
#include "content/menus/CharacterSandbox.h"
#include "content/menus/SandboxMenus.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/core/Scene.h"
#include "game/menus/SceneCatalogue.h"

namespace content {

namespace {

namespace catalogue = game::catalogue;

// The man's kitchen is the sandbox's own first scene; it gets the menus on top.
void buildManKitchen(eng::Scene& scene) {
    scenes::buildKitchenSandbox(scene);
    menus::addSandboxMenus(scene, {scene.find("Main Camera"), scene.find("Weapons"), scene.find("Weapons UI")},
                           catalogue::Man);
}

eng::SceneBuilder builderOf(catalogue::Character character, catalogue::Room room) {
    const char* name = catalogue::kCharacterScenes[character][room];
    if (std::string_view(name) == scenes::kKitchenSandbox) return buildManKitchen;
    menus::CharacterSandbox sandbox = menus::sandboxOf(character, room);
    // The soldier's range has a stack of crates to blow apart.
    sandbox.crates = std::string_view(name) == "Scene02rangesoldiercrates";
    return [sandbox](eng::Scene& scene) { menus::buildCharacterSandbox(scene, sandbox); };
}

}  // namespace

// Every character in every room, from the character table of the menus.
void addCharacterScenes(SceneTable& table) {
    for (int c = 0; c < catalogue::kCharacters; ++c)
        for (int r = 0; r < catalogue::kRooms; ++r) {
            const auto character = static_cast<catalogue::Character>(c);
            const auto room = static_cast<catalogue::Room>(r);
            table.add({catalogue::kCharacterScenes[c][r], kListed, kByName, builderOf(character, room)});
        }
}

}  // namespace content
