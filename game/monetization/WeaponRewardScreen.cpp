/*
 * Offers a weapon level for a rewarded video, then moves on through the level sequence. `start`
 * records the scene's build index and the gamecontroller, sets up the ads and marks the weapons
 * already at the top level. After that either `ShowAd` leads to `HandleShowResult`, which stores
 * the new level, or `nothanks2` leaves without one. Both leave through `step`, which uses the
 * build index from `start`. What differs between the screens comes from `member`, `counter` and
 * `grenadeLayout`.
 */
#include "game/monetization/WeaponRewardScreen.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "game/SavedKeys.h"
#include "game/monetization/AdsCommon.h"
#include "game/monetization/LevelStep.h"

namespace game {

namespace {

// Accepts null, so an unset handle is skipped, and switches the component's whole object rather
// than the component alone.
void setObjectActive(eng::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}

}  // namespace

void WeaponRewardScreen::reflect(eng::Reflector& r) {
    r.field("slowmotionrewardcompleted", slowmotionrewardcompleted);
    // The same two fields either way; only their order depends on the layout.
    if (grenadeLayout()) {
        r.field("rate_us_button", rate_us_button);
        r.field("nothanks", nothanks);
    } else {
        r.field("nothanks", nothanks);
        r.field("rate_us_button", rate_us_button);
    }
    r.field("missilerewardbuton", missilerewardbuton);
    r.field("granaderewardbuton", granaderewardbuton);
    r.field("stonerewardbuton", stonerewardbuton);
    r.field("explosionderewardbuton", explosionderewardbuton);
    r.field("missilerewardtext", missilerewardtext);
    r.field("granaderewardtext", granaderewardtext);
    r.field("stonerewardtext", stonerewardtext);
    r.field("explosionrewardtext", explosionrewardtext);
    r.field("maxmissilerewardtext", maxmissilerewardtext);
    r.field("maxgranaderewardtext", maxgranaderewardtext);
    r.field("maxstonerewardtext", maxstonerewardtext);
    r.field("maxexplosionrewardtext", maxexplosionrewardtext);
    r.field("gamecontrollerscript", gamecontrollerscript);
    r.field("cliqueexplode", cliqueexplode);
    r.field("cliqueplasma", cliqueplasma);
    r.field("granadascript", granadascript);
    reflectCounter(r);
    r.field("rewardcanvas", rewardcanvas);
    r.field("adButton", adButton);
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.field("gamecontroler_script", gamecontroler_script);
    r.field("actual_scene_build", actual_scene_build);
    reflectExtra(r);
    r.operation("ShowAd", this, &WeaponRewardScreen::ShowAd);
    r.operation("nothanks2", this, &WeaponRewardScreen::nothanks2);
}

void WeaponRewardScreen::start() {
    // `step` counts from this index, so it has to be set before a button can leave the screen.
    actual_scene_build = scene().buildIndex();
    gamecontroler_script = scene().findComponent<gamecontroller>();
    initialiseAds(engine(), primaryGameId(engine(), gameId));

    eng::Preferences& store = eng::prefs(engine());
    // Ties a stored level to the widgets that show it; the handles are references to this screen's
    // own fields, so the rows must not outlive `start`.
    struct Weapon {
        SavedKey<int> key;
        eng::Handle<eng::Button>& button;
        eng::Handle<eng::Text>& caption;
        eng::Handle<eng::Text>& maxCaption;
    };
    const std::array<Weapon, 4> weapons{{
        {kGranadeLevel, granaderewardbuton, granaderewardtext, maxgranaderewardtext},
        {kMissileLevel, missilerewardbuton, missilerewardtext, maxmissilerewardtext},
        {kExplosionLevel, explosionderewardbuton, explosionrewardtext, maxexplosionrewardtext},
        {kStoneLevel, stonerewardbuton, stonerewardtext, maxstonerewardtext},
    }};
    for (const Weapon& w : weapons) {
        // Level 5 is the top. An unwritten key reads as 0 here and leaves the offer open.
        if (get(store, w.key, 0) != 5) continue;
        if (eng::Button* b = w.button.get()) {
            b->setEnabled(false);
            // Greyed as a disabled button, so the player sees why it does nothing.
            b->interactable = false;
            if (eng::Graphic* g = b->graphic()) g->setTint(b->disabledColor);
        }
        // The usual caption gives way to the one for a weapon at its maximum.
        if (eng::Text* t = w.caption.get()) t->setEnabled(false);
        if (eng::Text* t = w.maxCaption.get()) t->setEnabled(true);
    }
}

void WeaponRewardScreen::ShowAd() {
    showRewardedVideo(*this, placementId, &WeaponRewardScreen::waiting_, &WeaponRewardScreen::HandleShowResult);
}

void WeaponRewardScreen::close() {
    setObjectActive(nothanks.get(), false);
    setObjectActive(rewardcanvas.get(), false);
}

// The default counts only while no direction is stored. `levelStep` resets and fills
// `playerprogressscript`, so `keepDirection` has to come after it.
void WeaponRewardScreen::step(int defaultDirection) {
    levelStep(engine(), actual_scene_build, defaultDirection, playerprogressscript);
    keepDirection(playerprogressscript);
}

void WeaponRewardScreen::HandleShowResult(eng::ShowResult result) {
    const WeaponRewardMember& m = member();
    // No level is raised and no event is sent on this path; a skip moves on only for a screen
    // whose member has `stepsOnMiss` set.
    if (result != eng::ShowResult::Finished) {
        // A skipped video moves on; one that failed leaves the player on the screen to try
        // again, as a press with no video does.
        if (m.stepsOnMiss && result == eng::ShowResult::Skipped) step(1);
        return;
    }
    close();
    eng::Preferences& store = eng::prefs(engine());
    // An unwritten level counts as 1 here, so the first reward stores 2.
    const int level = get(store, m.levelKey, 1);
    // Keeps the stored level within 5: a 4 becomes 5 and the label reads "Level 5", while a stored
    // 5 stays. The event and the step follow in both cases.
    if (level >= 1 && level <= 4) {
        set(store, m.levelKey, level + 1);
        // The label is optional; without a gamecontroller the new level is stored all the same.
        if (gamecontroller* gc = gamecontroler_script.get())
            if (eng::Text* t = (gc->*m.levelText).get()) t->text = "Level " + std::to_string(level + 1);
    }
    engine().time().setTimeScale(1);
    // The event's name serves as its key too, and the counter goes up after the send.
    sendCounted(engine(), m.event, m.event, counter());
    step(1);
}

void WeaponRewardScreen::nothanks2() {
    close();
    engine().time().setTimeScale(1);
    // Switches off the button and its image but leaves their object active.
    if (eng::Button* b = rate_us_button.get()) {
        b->setEnabled(false);
        if (auto* image = b->getComponent<eng::Image>()) image->setEnabled(false);
    }
    if (grenadeLayout()) actual_scene_build = scene().buildIndex();
    // The member picks the direction used when none is stored, whereas a finished video falls back
    // to forward.
    step(member().nothanksDirection);
}

}  // namespace game
