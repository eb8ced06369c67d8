#include "content/SceneTable.h"
#include "content/menus/SandboxMenus.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

// The timed challenge with the pause of the levels: the pause button and the back key
// stop the round, and its menu leads on to the main menu, so a player is never held in
// the round's loop.
void buildChallengeWithPause(eng::Scene& scene) {
    scenes::buildKitchenChallenge(scene);
    menus::addLevelMenus(scene, {scene.find("Main Camera"), scene.find("Weapons"), scene.find("Weapons UI")});
    // Under the weapons' RESTART, clear of the clock and the high score above it.
    if (eng::GameObject* pause = scene.findPath("Menus/PauseButton"))
        if (auto* rt = pause->getComponent<eng::RectTransform>()) rt->place({0, 1}, {18, -180}, {150, 52});
}

}  // namespace

// The sandbox scenes outside the character catalogue.
void addSandboxScenes(SceneTable& table) {
    table.add({scenes::kKitchenChallenge, kListed, kByName, buildChallengeWithPause});
}

}  // namespace content
