#pragma once

#include "engine/core/BuildOrder.h"

namespace eng {
class Engine;
}

namespace content {

// Registers every scene builder the game has with the engine.
void registerScenes(eng::Engine& engine);

// The two builds of the game: the main one (menus, sandbox scenes, the level sequence)
// and the waves one (forty wave levels). Both open on "StartMenu" at build index 0.
eng::BuildOrder mainBuildOrder();
eng::BuildOrder wavesBuildOrder();

}  // namespace content
