/*
 * Free functions that hold no state of their own: they act on the active scene, the saved
 * preferences or the tagged objects of a scene passed in.
 */
#include "game/levels/SceneSteps.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Crosshair.h"
#include "engine/render/MouseLook.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

void reloadScene(eng::Engine& engine) {
    eng::Scene& s = engine.scene();
    // A negative build index means the scene has none, so the name is the only way to load it
    // again.
    if (s.buildIndex() >= 0)
        engine.loadScene(s.buildIndex());
    else
        engine.loadScene(s.name());
}

void loadNextAfterWin(eng::Engine& engine) {
    set(eng::prefs(engine), kAdvanceLevel, 1);
    engine.loadScene(engine.scene().buildIndex() + 1);
}

void raiseLevelContinue(eng::Engine& engine, int value) {
    eng::Preferences& prefs = eng::prefs(engine);
    // A missing key reads as 0. With 7 stored, a value of 5 changes nothing and 9 is written.
    if (get(prefs, kLevelContinue, 0) < value) set(prefs, kLevelContinue, value);
}

std::vector<eng::GameObject*> findAllWithTagIncludingInactive(const eng::Scene& scene, std::string_view tag) {
    std::vector<eng::GameObject*> out;
    // Goes through the scene's own object list to reach inactive objects, leaving out those
    // already being destroyed.
    for (const auto& o : scene.objects())
        if (o->compareTag(tag) && !o->destroying()) out.push_back(o.get());
    return out;
}

void destroyAllWithTag(eng::Scene& scene, std::string_view tag) {
    for (eng::GameObject* o : scene.findAllWithTag(tag)) scene.destroy(*o);
}

void setViewControls(eng::Scene& scene, bool on, bool player) {
    if (player)
        if (eng::GameObject* p = scene.findWithTag("Player"))
            if (auto* look = p->getComponent<eng::MouseLook>()) look->setEnabled(on);
    // Looked up apart from the player, so the camera's controls switch even when no player is
    // found.
    if (eng::GameObject* cam = scene.findWithTag("MainCamera")) {
        if (auto* look = cam->getComponent<eng::MouseLook>()) look->setEnabled(on);
        if (auto* cross = cam->getComponent<eng::Crosshair>()) cross->setEnabled(on);
    }
}

}  // namespace game
