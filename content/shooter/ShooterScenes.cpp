#include "content/SceneTable.h"

namespace content {

// The shooting-range scenes with guns and walking enemies, loaded from the pause menu.
void addShooterScenes(SceneTable& table) {
    for (const char* name : {"Scene04rangesoldier", "Scene05rangethreesoldiers", "Scene08rangesoldierscorpion",
                             "Scene09rangesoldierUMP45"})
        table.add({name, kListed, kByName, {}});
}

}  // namespace content
