/*
 * Holds the separate steps of a game over, which the detector puts in order: `takeMissing` fills
 * the handles, `show` puts up the screen, `freeze` stops the game and `close` ends it with a
 * reload. None of them calls another, and an empty handle just drops its piece from a step.
 */
#include "game/levels/GameOverScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/levels/SceneSteps.h"
#include "game/levels/timer.h"

namespace game {

void GameOverScreen::takeMissing(eng::Scene& scene) {
    if (eng::GameObject* canvas = scene.findWithTag("canvas"))
        if (auto* t = canvas->getComponent<timer>()) {
            fillEmpty(timertext, t->timertext);
            fillEmpty(actualelveltext, t->actualelveltext);
            fillEmpty(gameoverimage, t->gameoverimage);
        }
    fillEmpty(maincanvas, eng::Handle<eng::Canvas>(scene.findComponent<eng::Canvas>()));
    if (eng::GameObject* o = scene.findWithTag("deathscream"))
        fillEmpty(sourcemonster3, eng::Handle<eng::AudioSource>(o->getComponent<eng::AudioSource>()));
}

void GameOverScreen::show(const eng::Component& detector) {
    if (eng::Text* t = actualelveltext.get()) t->text.clear();
    if (eng::Text* t = timertext.get()) t->text.clear();
    setViewControls(detector.scene(), false);
    if (eng::GameObject* picture = gameoverimage.get()) picture->setActive(true);
    if (eng::AudioSource* scream = sourcemonster3.get()) scream->setEnabled(true);
    // The furthest level reached only ever rises: a game over in an earlier wave keeps it.
    raiseLevelContinue(detector.engine(), detector.scene().buildIndex());
}

void GameOverScreen::freeze(eng::Engine& engine) {
    engine.screen().cursorVisible = true;
    // Scaled time stands still from here on, so a wait that leads to `close` has to count real
    // time.
    engine.time().setTimeScale(0);
}

void GameOverScreen::close(eng::Engine& engine) {
    if (eng::GameObject* picture = gameoverimage.get()) picture->setActive(false);
    if (eng::Image* button = rewardbuton.get()) button->setEnabled(false);
    // The time scale belongs to the engine, not to the scene, so it is put back here rather than
    // left to the reload.
    engine.time().setTimeScale(1);
    reloadScene(engine);
}

}  // namespace game
