#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace eng {
class Scene;
}

namespace game {

// What both game-over detectors take from the scene when it starts: the wave timer's
// captions and game-over picture (the `timer` on the object tagged "canvas"), the text
// on the object tagged "nothanks", the first canvas and the death scream's source (on
// the object tagged "deathscream"). A piece the scene lacks stays empty.
struct GameOverRefs {
    eng::Handle<eng::Text> timertext;
    eng::Handle<eng::Text> actualelveltext;
    eng::Handle<eng::GameObject> gameoverimage;
    eng::Handle<eng::Text> nothankstext;
    eng::Handle<eng::Canvas> maincanvas;
    eng::Handle<eng::AudioSource> sourcemonster3;
};

GameOverRefs findGameOverRefs(eng::Scene& scene);

// Fills each empty handle of `into` from `found`, so references set per scene stay.
template <class T>
void fillEmpty(eng::Handle<T>& into, const eng::Handle<T>& found) {
    if (!into) into = found;
}

}  // namespace game
