/*
 * Registers the menu scenes and two extra sandbox scenes in the scene table, pairing each name
 * with the function that builds it. Nothing is built here; the builders are only handed over.
 */
#include "content/menus/MenuScenes.h"

#include "content/SceneTable.h"
#include "content/menus/CharacterSandbox.h"
#include "game/menus/SceneCatalogue.h"

namespace content {

namespace catalogue = game::catalogue;

// The main menu, the options screen, the choosers and the other menu scenes, and the two
// sandbox scenes that only the pause menu lists.
void addMenuScenes(SceneTable& table) {
    table.add({catalogue::kStartMenu, 0, 0, menus::buildStartMenu});
    table.add({menus::kOptionsScene, 1, 1, menus::buildOptions});
    table.add({catalogue::kInstructions, kListed, kByName, menus::buildInstructions});
    table.add({catalogue::kSelectRagdoll, kListed, kByName, menus::buildSelectRagdoll});
    table.add({catalogue::kMoreLevels, kListed, kByName, menus::buildMoreLevels});
    table.add({catalogue::kTestScene, kListed, kByName, menus::buildTestScene});
    // The index is captured by value because the builder outlives the loop; a reference would
    // dangle by the time it is called.
    for (int c = 0; c < catalogue::kCharacters; ++c)
        table.add({catalogue::kCharacterMenus[c], kListed, kByName,
                   [c](eng::Scene& scene) { menus::buildCharacterMenu(scene, c); }});
    table.add({"Scene01_sofasuitman", kListed, kByName, [](eng::Scene& scene) {
                   menus::buildCharacterSandbox(scene, {catalogue::Man, catalogue::TV});
               }});
    // The trailing values are count 1 and giant true. The struct is filled by hand, without
    // sandboxOf, so the park does not make the soldier a giant by itself.
    table.add({"Scene03giantsoldier", kListed, kByName, [](eng::Scene& scene) {
                   menus::buildCharacterSandbox(scene, {catalogue::Soldier, catalogue::Park, 1, true});
               }});
}

}  // namespace content
