#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
class Component;
class Engine;
class Scene;
}  // namespace eng

namespace game {

// The wave levels' game-over screen as both game-over detectors drive it (by touch on the
// player, by sight on each enemy): its pieces, and the steps they share.
struct GameOverScreen {
    eng::Handle<eng::Canvas> maincanvas;
    eng::Handle<eng::GameObject> gameoverimage;
    eng::Handle<eng::Text> actualelveltext;
    eng::Handle<eng::Text> timertext;
    eng::Handle<eng::AudioSource> sourcemonster3;
    eng::Handle<eng::Image> rewardbuton;
    eng::AudioClipPtr deathscream;  // not read
    int range = 0;                  // not read

protected:
    // Fills the pieces not set per scene from `scene`: the wave timer's captions and
    // game-over picture (the `timer` on the object tagged "canvas"), the first canvas and
    // the death scream's source (on the object tagged "deathscream"). A piece the scene
    // lacks stays empty.
    void takeMissing(eng::Scene& scene);
    // The game is over: the wave captions empty, the view controls stop, the picture and
    // the death scream show, and "levelcontinue" rises to the scene's build index.
    void show(const eng::Component& detector);
    // Shows the cursor and freezes the game, until the screen closes.
    static void freeze(eng::Engine& engine);
    // After the wait: hides the picture and the reward button, sets the time scale back to 1
    // and reloads the scene.
    void close(eng::Engine& engine);
};

// Fills `into` from `found` when it is empty, so references set per scene stay.
template <class T>
void fillEmpty(eng::Handle<T>& into, const eng::Handle<T>& found) {
    if (!into) into = found;
}

}  // namespace game
