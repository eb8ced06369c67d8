#include "content/SceneTable.h"

namespace content {

// The reward screens and the share screen at the even build indices of the level sequence.
void addRewardScenes(SceneTable& table) {
    table.add({"reward missile", 4, kByName, {}});
    table.add({"reward grenade", 8, kByName, {}});
    table.add({"reward stone", 12, kByName, {}});
    table.add({"share", 16, kByName, {}});
    table.add({"reward explosion", 18, kByName, {}});
    table.add({"reward stone 2", 22, kByName, {}});
}

}  // namespace content
