#include <array>

#include "content/SceneTable.h"
#include "content/levels/LevelBuilders.h"

namespace content {
namespace {

// The play levels (odd build indices 3 to 23) and the roster screens (6, 10, 14, 20, 24)
// of the level sequence; the reward and share screens between them are elsewhere.
struct SequenceScene {
    const char* name;
    int buildIndex;
    void (*build)(eng::Scene&);
};
constexpr std::array<SequenceScene, 16> kSequence = {{
    {"level farm", 3, levels::buildFarmLevel},
    {"level desert", 5, levels::buildDesertLevel},
    {"roster 1", 6, levels::buildRosterScreen},
    {"level house", 7, levels::buildHouseLevel},
    {"level kitchen", 9, levels::buildKitchenLevel},
    {"roster 2", 10, levels::buildRosterScreen},
    {"level bedroom", 11, levels::buildBedroomLevel},
    {"level range", 13, levels::buildRangeLevel},
    {"roster 3", 14, levels::buildRosterScreen},
    {"level park", 15, levels::buildParkLevel},
    {"level sofa", 17, levels::buildSofaLevel},
    {"level crates", 19, levels::buildCratesLevel},
    {"roster 4", 20, levels::buildRosterScreen},
    {"level giant", 21, levels::buildGiantLevel},
    {"level barn", 23, levels::buildBarnLevel},
    {"roster 5", 24, levels::buildRosterScreen},
}};

}  // namespace

void addLevelScenes(SceneTable& table) {
    // The low-gravity space level at build index 2 of both builds.
    table.add({"level space", 2, 2, levels::buildSpaceLevel});
    for (const SequenceScene& s : kSequence) table.add({s.name, s.buildIndex, kByName, s.build});
    table.add({levels::kBonusFarm, kListed, kByName, levels::buildBonusFarm});
}

}  // namespace content
