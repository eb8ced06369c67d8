#include "content/SceneTable.h"
#include "content/scenes/KitchenScenes.h"

namespace content {

// The sandbox scenes outside the character catalogue.
void addSandboxScenes(SceneTable& table) {
    table.add({scenes::kKitchenChallenge, kListed, kByName, scenes::buildKitchenChallenge});
}

}  // namespace content
