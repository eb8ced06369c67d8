#include <array>

#include "content/SceneTable.h"

namespace content {
namespace {

// The play levels (odd build indices 3 to 23) and the roster screens (6, 10, 14, 20, 24)
// of the level sequence; the reward and share screens between them are elsewhere.
struct SequenceScene {
    const char* name;
    int buildIndex;
};
constexpr std::array<SequenceScene, 16> kSequence = {{
    {"level farm", 3},
    {"level desert", 5},
    {"roster 1", 6},
    {"level house", 7},
    {"level kitchen", 9},
    {"roster 2", 10},
    {"level bedroom", 11},
    {"level range", 13},
    {"roster 3", 14},
    {"level park", 15},
    {"level sofa", 17},
    {"level crates", 19},
    {"roster 4", 20},
    {"level giant", 21},
    {"level barn", 23},
    {"roster 5", 24},
}};

}  // namespace

void addLevelScenes(SceneTable& table) {
    // The low-gravity space level at build index 2 of both builds.
    table.add({"level space", 2, 2, {}});
    for (const SequenceScene& s : kSequence) table.add({s.name, s.buildIndex, kByName, {}});
    table.add({"sandbox level bonus select ragdoll celeiro", kListed, kByName, {}});
}

}  // namespace content
