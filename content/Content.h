#pragma once

#include <string>

#include "engine/core/BuildOrder.h"

namespace eng {
class Engine;
}

namespace content {

// Registers the builder of every made scene of the scene table (content/SceneTable.h).
void registerScenes(eng::Engine& engine);

// The scene the game opens on: build index 0 of the engine's build order when that scene
// exists, else the sandbox kitchen.
std::string openingScene(eng::Engine& engine);

// The two builds of the game, derived from the scene table: the main one (menus, sandbox
// scenes, the level sequence) and the waves one (forty wave levels). Both open on
// "StartMenu" at build index 0.
eng::BuildOrder mainBuildOrder();
eng::BuildOrder wavesBuildOrder();

}  // namespace content
