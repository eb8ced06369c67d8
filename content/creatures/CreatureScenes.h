#pragma once

namespace eng {
class Scene;
}

namespace content::creatures {

// A yard where the ten creatures come flying from the player's camera by their buttons,
// and zombies and skeletons walk in on their timetables and chase the player.
inline constexpr const char* kCreaturePark = "creaturepark";
// A yard with a plinth where four statues appear in turn, and statues and crates to
// smash.
inline constexpr const char* kStatueGarden = "statuegarden";
// A yard of crates, glass cubes, brick walls and coloured blocks a tap smashes.
inline constexpr const char* kBreakablesYard = "breakablesyard";
// A creature driven by the keyboard, seen from behind; no walker, whose keys it uses.
inline constexpr const char* kCreatureKeys = "creaturekeys";

void buildCreaturePark(eng::Scene& scene);
void buildStatueGarden(eng::Scene& scene);
void buildBreakablesYard(eng::Scene& scene);
void buildCreatureKeys(eng::Scene& scene);

}  // namespace content::creatures
