#pragma once

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content::scenes {

// The kitchen sandbox with the man in a suit: the first scene a player can play.
inline constexpr const char* kKitchenSandbox = "Scene19mansuitedkitchen";
// The same kitchen with the 60-second damage challenge and its high score.
inline constexpr const char* kKitchenChallenge = "Scene19mansuitedkitchenchallenge";

// The kitchen room, the walker with its camera and sticks, the man in a suit standing
// before the counters, the five weapons with their buttons, levels and power sliders,
// the "DAMAGE " display on "hurtmagsoma" and the score keeper on the object tagged
// "Back" (switched off here: the sandbox keeps no time).
void buildKitchenSandbox(eng::Scene& scene);

// The sandbox above with the score keeper running its challenge: "TIME LEFT " counting
// down from 60, "HIGHSCORE " with the stored best, the alarm, and on a new record
// "New Record!", the applause and the celebration particles.
void buildKitchenChallenge(eng::Scene& scene);

// Adds both scenes to the engine's registry.
void registerKitchenScenes(eng::Engine& engine);

}  // namespace content::scenes
