#include <string>

#include "content/SceneTable.h"
#include "content/levels/LevelBuilders.h"

namespace content {
namespace {

// Wave n (1 to 40) sits at build index n + 2 of the waves build; the themed waves keep
// the indices the main menu starts by (farm 3, desert 5, house 7).
std::string waveName(int wave) {
    switch (wave) {
        case 1: return "wave farm";
        case 3: return "wave desert";
        case 5: return "wave house";
        default: return "wave " + std::to_string(wave);
    }
}

}  // namespace

void addWaveScenes(SceneTable& table) {
    for (int wave = 1; wave <= 40; ++wave) table.add({waveName(wave), kByName, wave + 2, levels::buildWave});
    table.add({"finalcredits", kByName, 43, levels::buildFinalCredits});
}

}  // namespace content
