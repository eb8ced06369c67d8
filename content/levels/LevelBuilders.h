#pragma once

namespace eng {
class Scene;
}

// The builders of the level scenes, by the rows of content/levels/LevelScenes.cpp and
// WaveScenes.cpp.
namespace content::levels {

// The play levels of the sequence (odd build indices 3 to 23) and the space level at 2.
void buildSpaceLevel(eng::Scene& scene);
void buildFarmLevel(eng::Scene& scene);
void buildDesertLevel(eng::Scene& scene);
void buildHouseLevel(eng::Scene& scene);
void buildKitchenLevel(eng::Scene& scene);
void buildBedroomLevel(eng::Scene& scene);
void buildRangeLevel(eng::Scene& scene);
void buildParkLevel(eng::Scene& scene);
void buildSofaLevel(eng::Scene& scene);
void buildCratesLevel(eng::Scene& scene);
void buildGiantLevel(eng::Scene& scene);
void buildBarnLevel(eng::Scene& scene);

// A roster screen: the eleven reward ragdolls offered one at a time for a video.
void buildRosterScreen(eng::Scene& scene);

// The bonus farm sandbox of the main menu: every ragdoll, the pigs, the pit and the two
// clearing buttons, no goal.
void buildBonusFarm(eng::Scene& scene);

// One wave of the waves build (its number from its build index) and the credits after
// the last.
void buildWave(eng::Scene& scene);
void buildFinalCredits(eng::Scene& scene);

// The scene the desert level's secret button opens.
inline constexpr const char* kBonusFarm = "sandbox level bonus select ragdoll celeiro";

}  // namespace content::levels
