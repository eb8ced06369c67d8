/*
 * Runs a timed scoring round. Start loads the record and sets the clock, update counts down and
 * asks for the comparison when time is up, and the end of the round starts a routine that may show
 * an advert and then reloads the scene. The sum is reset on whichever component `keeper` returns,
 * while the clock, the texts and the record used are this component's own.
 */
#include "game/ragdolls/somadasmagnitudes.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/SavedKeys.h"
#include "game/ragdolls/ShownNumber.h"

namespace game {

namespace {
void setText(const eng::Handle<eng::Text>& t, std::string s) {
    if (eng::Text* text = t.get()) text->text = std::move(s);
}
}  // namespace

void somadasmagnitudes::reflect(eng::Reflector& r) {
    r.field("somamagnitude", somamagnitude);
    r.field("highscore", highscore);
    r.field("hightext", hightext);
    r.field("timeleft", timeleft);
    r.field("somadasmagnitudesvar", somadasmagnitudesvar);
    r.field("congratulationsparticles", congratulationsparticles);
    r.field("newrecord", newrecord);
    r.field("damagetext", damagetext);
    r.field("timelefttext", timelefttext);
    r.field("winaudiosource", winaudiosource);
    r.field("invokebool", invokebool);
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.operation("sethighscore", this, &somadasmagnitudes::sethighscore);
    r.operation("sethighscore300", this, &somadasmagnitudes::sethighscore300);
    r.operation("ShowAd", this, &somadasmagnitudes::ShowAd);
    r.operation("playalarm", this, &somadasmagnitudes::playalarm);
    r.operation("winsound", this, &somadasmagnitudes::winsound);
}

// Returning a reference spares the places that zero the sum a null check of their own.
somadasmagnitudes& somadasmagnitudes::keeper() {
    somadasmagnitudes* k = somadasmagnitudesvar.get();
    return k ? *k : *this;
}

void somadasmagnitudes::start() {
    // An identifier already set on the component wins over the settings, and it must be settled
    // before the ad service is initialized below.
    if (gameId.empty()) {
        if (auto* s = engine().system<eng::GameSettings>()) gameId = s->values.secondaryGameId;
    }
    if (auto* ads = engine().system<eng::AdService>()) ads->initialize(gameId, false);
    if (eng::GameObject* back = scene().findWithTag("Back"))
        somadasmagnitudesvar = back->getComponent<somadasmagnitudes>();
    timeleft = invokebool ? 60.f : 120.f;
    auto* prefs = engine().system<eng::Preferences>();
    // Without a preferences service the record counts as 0, so a positive sum still celebrates but
    // is not stored.
    highscore = prefs ? get(*prefs, kHighScore, 0.f) : 0.f;
    setText(hightext, "HIGHSCORE " + shownNumber(highscore));
    // The delay is the same for both round lengths: the alarm comes with about 5.2 s left of 60,
    // or 65.2 s left of 120.
    invoke(&somadasmagnitudes::playalarm, kAlarmDelay);
}

void somadasmagnitudes::update() {
    timeleft -= engine().time().deltaTime();
    setText(timelefttext, "TIME LEFT " + shownNumber(timeleft));
    if (timeleft <= 0) {
        // When a record is set, these 3 s outlast the 2 s end wait, so the comparison is not asked
        // for again before the reload.
        timeleft = 3;
        invoke(&somadasmagnitudes::sethighscore, 0.f);
    }
}

void somadasmagnitudes::sethighscore() {
    const float s = somamagnitude, h = highscore;
    // With a record of 120, a sum of 121 is stored, while 120 itself takes the other branch.
    if (s > h) {
        // The `highscore` field keeps its old value; start reads the stored one after the reload.
        if (auto* prefs = engine().system<eng::Preferences>()) set(*prefs, kHighScore, s);
        setText(newrecord, "New Record!");
        if (eng::GameObject* p = congratulationsparticles.get()) p->setActive(true);
        winsound();
        setText(hightext, "TIME IS OVER");
        startRoutine(Showadsdelayed(), "Showadsdelayed");
        setText(damagetext, "");
    } else {
        // An equal sum (a fresh store's 0 against an untouched man) ends as a round below
        // the record does: left alone it would never end.
        endBelowRecord();
    }
}

void somadasmagnitudes::sethighscore300() { endBelowRecord(); }

void somadasmagnitudes::endBelowRecord() {
    keeper().somamagnitude = 0;
    timeleft = 0;
    setText(hightext, "TIME IS OVER");
    startRoutine(Showadsdelayed(), "Showadsdelayed");
    setText(damagetext, "");
}

// Ends the round as well: the routine zeroes the sum and reloads the scene whether or not an
// advert is shown.
void somadasmagnitudes::ShowAd() { startRoutine(Showadsdelayed(), "Showadsdelayed"); }

void somadasmagnitudes::playalarm() {
    eng::AudioSource* src = winaudiosource.get();
    if (!src) return;
    // This volume stays on the source that `winsound` also uses, and is set even when there is no
    // alarm clip.
    src->volume = 0.4f;
    if (alarmclip) src->playOneShot(alarmclip);
}

void somadasmagnitudes::winsound() {
    eng::AudioSource* src = winaudiosource.get();
    if (src && applause) src->playOneShot(applause);
}

eng::Routine somadasmagnitudes::Showadsdelayed() {
    co_await eng::Wait::seconds(kEndWait);
    // A missing service or an advert that is not ready only skips the show; the reset and reload
    // below follow regardless.
    if (auto* ads = engine().system<eng::AdService>(); ads && ads->isReady(placementId)) {
        if (auto content = ads->content(placementId); content && content->isShowable()) ads->show(*content);
    }
    keeper().somamagnitude = 0;
    engine().loadScene(scene().name());
}

}  // namespace game
