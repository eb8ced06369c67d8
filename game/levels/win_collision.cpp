/*
 * Turns a contact into a delayed change of level, with the wait running in a coroutine.
 */
#include "game/levels/win_collision.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/levels/SceneSteps.h"

namespace game {

void win_collision::reflect(eng::Reflector& r) { r.field("actualscene", actualscene); }

void win_collision::onCollisionEnter(const eng::Collision&) {
    // The sound is optional: without an audio source the contact still wins.
    if (auto* source = getComponent<eng::AudioSource>()) source->play();
    startRoutine(loadnextscene(), "loadnextscene");
}

eng::Routine win_collision::loadnextscene() {
    co_await eng::Wait::seconds(kDelay);
    actualscene = scene().buildIndex();
    loadNextAfterWin(engine());
}

}  // namespace game
