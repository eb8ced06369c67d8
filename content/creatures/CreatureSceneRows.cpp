#include "content/SceneTable.h"
#include "content/creatures/CreatureScenes.h"

namespace content {

// The creature, statue and breakables sandboxes: in the main build after the fixed
// indices, so that a restart reloads them by their own index.
void addCreatureScenes(SceneTable& table) {
    table.add({creatures::kCreaturePark, kListed, kByName, creatures::buildCreaturePark});
    table.add({creatures::kStatueGarden, kListed, kByName, creatures::buildStatueGarden});
    table.add({creatures::kBreakablesYard, kListed, kByName, creatures::buildBreakablesYard});
    table.add({creatures::kCreatureKeys, kListed, kByName, creatures::buildCreatureKeys});
}

}  // namespace content
