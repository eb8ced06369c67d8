/*
 * Fills the engine's scene registry and the two build orders from one scene table, so they agree
 * on each scene's name.
 */
#include "content/Content.h"
#include "content/SceneTable.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/core/Engine.h"

namespace content {

void registerScenes(eng::Engine& engine) {
    for (const SceneRow& row : sceneTable().rows())
        if (row.build) engine.scenes().add(row.name, row.build);
}

std::string openingScene(eng::Engine& engine) {
    const std::string* first = engine.buildOrder().at(0);
    // Needs registerScenes to have run: a first scene with no builder in the registry gives way to
    // the sandbox below.
    if (first && engine.scenes().find(*first)) return *first;
    return scenes::kKitchenSandbox;
}

eng::BuildOrder mainBuildOrder() { return mainBuildOrderOf(sceneTable()); }
eng::BuildOrder wavesBuildOrder() { return wavesBuildOrderOf(sceneTable()); }

}  // namespace content
