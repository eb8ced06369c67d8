#pragma once

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "game/levels/GameOverScreen.h"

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
class raycastcollision : public eng::ComponentOf<raycastcollision>, public GameOverScreen {
public:
    static constexpr float kRayLength = 2;
    static constexpr float kWait = 3;

    eng::RaycastHit Hit;  // the last ray's hit
    eng::Handle<eng::GameObject> torsodirection;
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
