#include "content/SceneTable.h"

namespace content {

// The main menu, the options screen, the choosers and the other menu scenes. Rows
// without a builder are not made yet.
void addMenuScenes(SceneTable& table) {
    table.add({"StartMenu", 0, 0, {}});
    table.add({"options", 1, 1, {}});
    table.add({"instructions", kListed, kByName, {}});
    table.add({"_StartMenu select ragdoll", kListed, kByName, {}});
    table.add({"_StartMenu1", kListed, kByName, {}});
    table.add({"__test scene", kListed, kByName, {}});
    for (const char* chooser : {"_manmenu", "_womanmenu", "_soldiermenu", "_zombiemenu", "_alienmenu", "_gorillamenu",
                                "_horsemenu", "_knightmenu"})
        table.add({chooser, kListed, kByName, {}});
    // Sandbox scenes that only the pause menu loads.
    table.add({"Scene01_sofasuitman", kListed, kByName, {}});
    table.add({"Scene03giantsoldier", kListed, kByName, {}});
}

}  // namespace content
