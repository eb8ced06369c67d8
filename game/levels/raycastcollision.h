#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The wave levels' game over by sight, on each enemy: every frame, until it has fired
// once in the scene, a ray of 2 units from the torso along its forward axis looks for
// something tagged "Player" (the enemy's own colliders are looked through, the player's
// trigger volume counts). On a hit it empties the wave captions, stops the view controls
// and the touch detector of the player, shows the game-over picture, the death scream
// and the reward button, raises "levelcontinue" to the build index, sends
// "gameOverlevel", shows the cursor and freezes the game; 3 s of real time later it
// silences the scream, hides the picture and the button, sets the time scale to 1 and
// reloads the scene.
class raycastcollision : public eng::ComponentOf<raycastcollision> {
public:
    static constexpr float kRayLength = 2;
    static constexpr float kWait = 3;

    eng::RaycastHit Hit;  // the last ray's hit
    eng::Handle<eng::GameObject> torsodirection;
    eng::Handle<eng::Canvas> maincanvas;
    eng::Handle<eng::Image> rewardbuton;
    eng::Handle<eng::GameObject> gameoverimage;
    eng::Handle<eng::Text> actualelveltext;
    eng::Handle<eng::Text> timertext;
    eng::AudioClipPtr deathscream;  // not read
    eng::Handle<eng::AudioSource> sourcemonster3;
    int range = 0;         // not read
    int gamelevelint = 0;  // the level number reported to analytics

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;
    eng::Routine waitfor();

    bool fired() const { return fired_; }

private:
    bool seesPlayer();
    bool fired_ = false;
};

}  // namespace game
