#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BuildOrder.h"
#include "engine/core/SceneRegistry.h"

namespace content {

// A row's place in one build order.
enum BuildPlace : int {
    // Not in this build: the scene is loaded by name only.
    kByName = -1,
    // In this build, after every fixed index, in table order (a sandbox scene that a
    // restart reloads by its own build index, say).
    kListed = -2,
};

// One scene of the game: its name, its build index in the main and in the waves build
// (a fixed index, or a `BuildPlace`), and the builder that makes its objects. A row with
// an empty builder names a planned scene that is not made yet: it keeps its build index
// so that the indices around it stay fixed, and the registry leaves it out.
struct SceneRow {
    std::string name;
    int mainIndex = kByName;
    int wavesIndex = kByName;
    eng::SceneBuilder build;
};

// Every scene of the game. The registry, both build orders, the opening scene and the
// console's `scenes` listing are all derived from it.
class SceneTable {
public:
    void add(SceneRow row) { rows_.push_back(std::move(row)); }
    const std::vector<SceneRow>& rows() const { return rows_; }
    const SceneRow* find(std::string_view name) const;

private:
    std::vector<SceneRow> rows_;
};

// The game's table, assembled once from the rows of each part of the game below.
const SceneTable& sceneTable();

// The build order made from the rows' main (or waves) indices: fixed indices first,
// then the listed rows in table order from the first index after the fixed ones. An index
// that no row holds reads as an empty name (a fault the table's test reports).
eng::BuildOrder mainBuildOrderOf(const SceneTable& table);
eng::BuildOrder wavesBuildOrderOf(const SceneTable& table);

// The rows of each part of the game, each in the file of its part.
void addMenuScenes(SceneTable& table);       // content/menus/MenuScenes.cpp
void addCharacterScenes(SceneTable& table);  // content/menus/CharacterScenes.cpp
void addSandboxScenes(SceneTable& table);    // content/scenes/SandboxScenes.cpp
void addShooterScenes(SceneTable& table);    // content/shooter/ShooterScenes.cpp
void addLevelScenes(SceneTable& table);      // content/levels/LevelScenes.cpp
void addWaveScenes(SceneTable& table);       // content/levels/WaveScenes.cpp
void addRewardScenes(SceneTable& table);     // content/monetization/RewardScenes.cpp
void addGalleryScenes(SceneTable& table);    // content/gallery/GalleryScenes.cpp
void addCreatureScenes(SceneTable& table);   // content/creatures/CreatureSceneRows.cpp

}  // namespace content
