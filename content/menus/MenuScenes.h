#pragma once

namespace eng {
class Scene;
}

// The builders of the menu scenes: the main menu, the settings screen, the instructions,
// the ragdoll chooser, the eight character menus, the level chooser reached from the pause
// menu, and the effects test room.
namespace content::menus {

inline constexpr const char* kOptionsScene = "options";

void buildStartMenu(eng::Scene& scene);
void buildOptions(eng::Scene& scene);
void buildInstructions(eng::Scene& scene);
void buildSelectRagdoll(eng::Scene& scene);
void buildMoreLevels(eng::Scene& scene);
void buildTestScene(eng::Scene& scene);
// The menu scene of one character ("_manmenu" ... "_knightmenu").
void buildCharacterMenu(eng::Scene& scene, int character);

}  // namespace content::menus
