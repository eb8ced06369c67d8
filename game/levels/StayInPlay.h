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

// Keeps a level's ragdoll (or pig) in the play area: when any of its bodies is flung
// further than `range` metres (across the ground) from where it stood, or falls below
// `lowest`, the whole body is put back in the pose it was built in, at rest, and stands
// there again until the next hit. Without it one missile can throw a man out of the
// place for good, and a level won by hitting him can no longer be won.
//
// The poses are taken when the scene starts; a part that came off (a lost head) is no
// longer below this object and stays where it is.
class StayInPlay : public eng::ComponentOf<StayInPlay> {
public:
    float range = 14;
    float lowest = -3;
    float highest = 30;
    int putBacks = 0;  // how often it was brought back (the console, tests)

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
    void putBack();

    std::vector<Pose> poses_;
    eng::Vec3 home_;
    int settle_ = 0;  // fixed steps until the bodies put back are sent to sleep
};

}  // namespace game
