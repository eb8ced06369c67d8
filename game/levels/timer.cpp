/*
 * Counts a wave down and then runs the whole passage to the next scene. update() lowers timeLeft
 * and calls timeisup(), which starts waitfor() and stops time; the coroutine then saves progress,
 * may ask for an advert and loads. start() has to come first, because it finds the sound sources
 * and reads the volume that waitfor() uses at the end.
 */
#include "game/levels/timer.h"

#include <array>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/levels/SceneSteps.h"
#include "game/ragdolls/ShownNumber.h"

namespace game {

namespace {
// Gives null both when no object carries the tag and when the tagged object has no audio source;
// enable() then does nothing.
eng::AudioSource* sourceOnTagged(eng::Scene& scene, const char* tag) {
    eng::GameObject* o = scene.findWithTag(tag);
    return o ? o->getComponent<eng::AudioSource>() : nullptr;
}
void enable(const eng::Handle<eng::AudioSource>& h, bool on) {
    if (eng::AudioSource* s = h.get()) s->setEnabled(on);
}
}  // namespace

void timer::reflect(eng::Reflector& r) {
    r.field("timeLeft", timeLeft);
    r.field("timertext", timertext);
    r.field("Victory", Victory);
    r.field("nextlevelimage_", nextlevelimage_);
    r.field("timedisposal", timedisposal);
    r.field("gameoverimage", gameoverimage);
    r.field("timeleftINT", timeleftINT);
    r.field("actualelveltext", actualelveltext);
    r.field("buildnumber", buildnumber);
    r.field("alarmsource", alarmsource);
    r.field("winsource", winsource);
    r.field("maincamera", maincamera);
    r.field("volume", volume);
    r.field("invoketime", invoketime);
    r.field("gamelevel", gamelevel);
    r.field("range", range);
    r.operation("timeisup", this, &timer::timeisup);
}

bool timer::advertAfter(int buildIndex) {
    // These are build indices, not wave numbers: 6 is the scene shown as wave 4, and 36 is wave
    // 34.
    static constexpr std::array kAfter = {6, 8, 12, 16, 18, 20, 24, 28, 32, 36};
    for (int i : kAfter)
        if (i == buildIndex) return true;
    return false;
}

void timer::start() {
    // The settings screen's default: a player who never moved the volume slider hears
    // the game at full volume, not muted, after the first won wave.
    volume = get(eng::prefs(engine()), kVolume, 1.f);
    alarmsource = sourceOnTagged(scene(), "alarm");
    winsource = sourceOnTagged(scene(), "winsoundsource");
    // The first wave sits at build index 3, shown as "WAVE 1", and the last at 42, shown as "WAVE
    // 40".
    gamelevel = buildnumber = scene().buildIndex();
    if (eng::Text* t = actualelveltext.get())
        t->text = "WAVE " + std::to_string(gamelevel - 2) + " OF " + std::to_string(kWaves);
    timeLeft = kWaveLength;
    invoketime = 6;
}

void timer::update() {
    timeLeft -= engine().time().deltaTime();
    // The remainder keeps the sign of timeLeft, as the countdown shows it.
    const float shown = std::fmod(timeLeft, 60.f);
    // Rounds to the nearest whole number instead of cutting off: 12.7 gives 13, where a plain cast
    // would give 12.
    timeleftINT = static_cast<int>(std::nearbyint(shown));
    timedisposal = shownNumber(shown);
    if (eng::Text* t = timertext.get()) t->text = timedisposal;
    if (timeLeft <= 0 && !won_) {
        won_ = true;
        timeisup();
    }
}

void timer::timeisup() {
    // timeisup() is also a reflected operation, so it can be called before the countdown ends;
    // setting the flag here keeps update() from calling it again.
    won_ = true;
    // A second waitfor() would ask for another advert and load a scene twice.
    if (isRunning("waitfor")) return;
    startRoutine(waitfor(), "waitfor");
    engine().time().setTimeScale(0);
}

eng::Routine timer::waitfor() {
    if (eng::Text* v = Victory.get()) {
        v->fontSize = kVictoryFontSize;
        v->text = "Well Done";
    }
    if (eng::Text* t = actualelveltext.get()) t->text.clear();
    if (eng::Text* t = timertext.get()) t->text.clear();
    enable(winsource, true);
    if (eng::Text* v = Victory.get()) v->gameObject().setActive(false);
    engine().time().setTimeScale(0);
    if (eng::GameObject* picture = nextlevelimage_.get()) picture->setActive(true);
    // Reported when the wave is won, not when it starts: a reload after a loss is no win.
    if (gamelevel >= 3) eng::analytics(engine()).customEvent("justwinthislevelv25", "level", gamelevel);
    // The time scale is 0 here, so a wait in scaled time would never end.
    co_await eng::Wait::realSeconds(kVictoryWait);

    const int here = scene().buildIndex();
    eng::Preferences& prefs = eng::prefs(engine());
    if (get(prefs, kLevelContinue, 0) < here) set(prefs, kLevelContinue, here + 1);
    // Winning index 42 can have stored 43 just above; this puts progress back to the first wave.
    if (here == kLastWave) set(prefs, kLevelContinue, 3);
    if (advertAfter(gamelevel)) eng::ads(engine()).show();
    co_await eng::Wait::realSeconds(kAdvertWait);

    // The time scale belongs to the engine and outlives the scene, so it must be restored before
    // the load or the next wave would start frozen.
    engine().time().setTimeScale(1);
    if (auto* audio = engine().system<eng::AudioSystem>()) audio->setMasterVolume(volume);
    enable(winsource, false);
    enable(alarmsource, false);
    if (here == kLastWave) {
        co_await eng::Wait::realSeconds(kCreditsWait);
        engine().loadScene("finalcredits");
    } else {
        engine().loadScene(here + 1);
    }
}

}  // namespace game
