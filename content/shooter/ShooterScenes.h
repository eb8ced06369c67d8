#pragma once

namespace eng {
class Scene;
}  // namespace eng

namespace content::shooter {

inline constexpr const char* kRangeSoldier = "Scene04rangesoldier";
inline constexpr const char* kRangeThreeSoldiers = "Scene05rangethreesoldiers";
inline constexpr const char* kRangeScorpion = "Scene08rangesoldierscorpion";
inline constexpr const char* kRangeUmp = "Scene09rangesoldierUMP45";

// The shooting range with the walker and its sticks, the mouse aim of a first-person
// shooter on a desktop, the fire area, the kill and headshot totals, the ammunition box
// on the booth's counter, and soldiers walking up the lanes toward the player, each one
// who falls replaced at the far end:
//   Scene04rangesoldier        the sniper rifle; two soldiers at a time
//   Scene05rangethreesoldiers  the sniper rifle and a homing tracer launcher (a tap on a
//                              soldier sends a logged tracer after it); three soldiers
//   Scene08rangesoldierscorpion  the scorpion, which pushes but never wounds, and homing
//                              missiles to the tapped point that bring soldiers down
//   Scene09rangesoldierUMP45   the UMP and the AK (keys 1 and 2, or the swap button),
//                              likewise pushing only, with tracers that follow what was tapped
void buildRangeSoldier(eng::Scene& scene);
void buildRangeThreeSoldiers(eng::Scene& scene);
void buildRangeScorpion(eng::Scene& scene);
void buildRangeUmp(eng::Scene& scene);

}  // namespace content::shooter
