/*
 * Moves the player between neighbouring scenes and records how far they have come. The start step
 * must run before a button press, since it takes the build index from which both directions work
 * out their target. The two ends of the sequence go straight to the load, other scenes through a
 * routine that asks for an advert first. Both ways meet in one step that saves the direction and
 * loads.
 */
#include "game/levels/levelchange.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/levels/LevelSequence.h"
#include "game/levels/RewardedVideo.h"
#include "game/levels/SceneSteps.h"

namespace game {

void levelchange::reflect(eng::Reflector& r) {
    r.field("level", level);
    r.field("actual_level", actual_level);
    r.field("gameId", gameId);
    r.field("placementId", placementId);
    r.operation("next_sceneload", this, &levelchange::next_sceneload);
    r.operation("previous_sceneload", this, &levelchange::previous_sceneload);
}

void levelchange::start() {
    gameId = primaryGameId(engine(), gameId);
    initialiseAds(engine(), gameId);
    level = scene().buildIndex();
    // A screen of the sequence reached, by its buttons, by a win or from the menu, is
    // progress: the main menu offers the way on past the first level from it.
    if (level >= kFirstLevel && level <= kLastLevel) {
        raiseLevelContinue(engine(), level);
        eng::Preferences& prefs = eng::prefs(engine());
        // Only ever raised: with 9 stored, reaching scene 5 leaves 9, while with nothing stored
        // the default 0 counts as lower.
        if (get(prefs, kFurthestLevel, 0) < level) set(prefs, kFurthestLevel, level);
    }
    eng::analytics(engine()).customEvent("actual_level", "actual_level", actual_level);
}

void levelchange::step(int direction, int buildIndex) {
    set(eng::prefs(engine()), kAdvanceLevel, direction);
    engine().loadScene(buildIndex);
}

void levelchange::next_sceneload() {
    if (level == kLastLevel) return step(kForward, kFirstLevel);
    startRoutine(ShowAdWhenReady(), "ShowAdWhenReady");
}

void levelchange::previous_sceneload() {
    if (level == kFirstLevel) return step(kBack, kLastLevel);
    startRoutine(ShowAdWhenReady2(), "ShowAdWhenReady2");
}

eng::Routine levelchange::ShowAdWhenReady() {
    co_await eng::Wait::seconds(kAdDelay);
    // The advert's outcome is not awaited; the load follows after the fixed delay. From index 7
    // this loads 8, 0.75 s after the press.
    eng::ads(engine()).show(placementId);
    co_await eng::Wait::seconds(kLoadDelay);
    step(kForward, level + 1);
}

eng::Routine levelchange::ShowAdWhenReady2() {
    co_await eng::Wait::seconds(kAdDelay);
    eng::ads(engine()).show(placementId);
    co_await eng::Wait::seconds(kLoadDelay);
    step(kBack, level - 1);
}

}  // namespace game
