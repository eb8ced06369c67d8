#pragma once

namespace eng {
class Engine;
}

namespace content::levels {

// The forty waves of the waves build, wave n at build index n + 2.
inline constexpr int kWaveCount = 40;
inline constexpr int kFirstWaveIndex = 3;

// How hard a wave is: how many enemies come, how fast they walk and how quickly they get
// up to speed, and how far away they start.
struct WaveDesign {
    int enemies;
    int speed;          // m/s
    int acceleration;   // m/s^2
    float spawnRadius;  // m from the player
};

// Waves grow harder one by one: an enemy more every second wave (2 to 20), walking
// 3 m/s in the first wave up to 8 in the last (the walker runs at 17, so the last waves
// are survived by running through the gaps), starting 16 m away in the first and 20 m in
// the last.
WaveDesign waveDesign(int wave);

// Switches the game to the waves build and opens the wave at `buildIndex` (the first by
// default); what the main menu's waves button calls.
void startWaves(eng::Engine& engine, int buildIndex = kFirstWaveIndex);

}  // namespace content::levels
