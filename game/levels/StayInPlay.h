#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {
class Rigidbody;
}

namespace game {

// Keeps a level's ragdoll (or pig) in the play area: when any of its bodies has been
// further than `range` metres (across the ground) from where it stood, or below `lowest`
// or above `highest`, for `outsideFor` seconds, the whole body is put back in the pose it
// was built in, at rest, and stands there again until the next hit. Without it one
// missile can throw a man out of the place for good, and a level won by hitting him can
// no longer be won. The wait lets the player see the throw: a blast flings a man past
// the range within a few steps, and put back at once he seemed never to have moved.
//
// The same when it lies out of the player's view (behind the main camera or off the
// screen) for `outOfViewFor` seconds away from its place (its first body more than
// `awayFromHome` metres across the floor from where it stood): a blast can leave a man
// on the floor in a corner of the room the camera does not see, inside the area, and
// the level looks empty and can no longer be won. One standing in his place while the
// player looks away stays.
//
// The poses are taken when the scene starts; a part that came off (a lost head) is no
// longer below this object and stays where it is. A man who lost a part (one that came off or
// was hidden, as a lost head is) is not stood
// back up without it (a headless man standing to attention on his mark): when the
// scene's `RespawnLost` watches him he is taken away, and it brings a fresh whole copy
// to his mark as after a burst; when nothing would replace him, what is left of him is
// put back awake and falls there as the ragdoll he is.
class StayInPlay : public eng::ComponentOf<StayInPlay> {
public:
    float range = 14;
    float lowest = -3;
    float highest = 30;
    float outsideFor = 2;    // s out of the area before it is put back
    float outOfViewFor = 3;  // s out of view, away from its place, before it is put back
    float awayFromHome = 1;  // m across the floor
    int putBacks = 0;        // how often it was brought back (the console, tests)

    void reflect(eng::Reflector& r) override;
    void start() override;
    void fixedUpdate() override;

private:
    struct Pose {
        eng::Handle<eng::Rigidbody> body;
        eng::Vec3 position;
        eng::Quat rotation;
    };
    bool outside() const;
    bool whole() const;
    bool lostFromView() const;
    void putBack();

    std::vector<Pose> poses_;
    eng::Vec3 home_;
    int settle_ = 0;     // fixed steps until the bodies put back are sent to sleep
    float outside_ = 0;  // s it has been out of the area
    float unseen_ = 0;   // s it has been out of view away from its place
};

}  // namespace game
