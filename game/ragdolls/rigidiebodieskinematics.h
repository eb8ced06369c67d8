#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Routine.h"

namespace game {

// Turns an animated rig physical when something tagged "Guns" touches it: in the frame
// after the contact (a wait of real time, so a paused game does not hold it back) every
// body of `enemy_rigidibodies` stops being kinematic, and `spawn` is removed 5 s of scaled
// time later. Further contacts run the switch again; the removal first scheduled wins.
class rigidiebodieskinematics : public eng::ComponentOf<rigidiebodieskinematics> {
public:
    static constexpr float kRemoveAfter = 5;  // s

    std::vector<eng::Handle<eng::Rigidbody>> enemy_rigidibodies;
    eng::Handle<eng::GameObject> spawn;

    void reflect(eng::Reflector& r) override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

// The switch shared by the rig components: waits one frame of real time, makes every
// body dynamic and schedules the removal of `spawn`.
eng::Routine switchRigToPhysics(eng::Component& owner, std::vector<eng::Handle<eng::Rigidbody>> bodies,
                                eng::Handle<eng::GameObject> spawn, float removeAfter);

}  // namespace game
