#pragma once

namespace eng {
class Engine;
}

namespace content::levels {

// The forty waves of the waves build, wave n at build index n + 2.
inline constexpr int kWaveCount = 40;
inline constexpr int kFirstWaveIndex = 3;

// How hard a wave is: how many enemies are on their way at once, how fast they walk and
// how quickly they get up to speed, how far away they appear, how wide round the way
// the player faces, and how soon after one another they come.
struct WaveDesign {
    int enemies;
    int speed;          // m/s
    int acceleration;   // m/s^2
    float spawnRadius;  // m from the player
    float spread;       // degrees either side of the way the player faces at the start
    float interval;     // s between two arrivals
};

// Waves grow harder one by one: an enemy more every second wave (2 to 20 at once),
// walking 2 m/s in the first wave up to 8 in the last (the walker runs at 17, so the
// last waves are survived by running through the gaps as well as knocking them down),
// appearing 16 m away in the first and 20 m in the last, within 15 degrees of straight
// ahead in the first and up to 45 (the edge of the view) in the last, one every 3 s in
// the first and every 0.8 s in the last.
WaveDesign waveDesign(int wave);

// Opens the wave at `buildIndex` (the first by default) in the waves build, visited from
// the game's own build until the player goes back to the main menu or into a scene of
// the game's own; what the main menu's waves button calls.
void startWaves(eng::Engine& engine, int buildIndex = kFirstWaveIndex);

}  // namespace content::levels
