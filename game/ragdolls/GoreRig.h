#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"

namespace game {

// The fields and the two effects that `head_lost` and `magnitude_gore` share. A gore
// ragdoll carries two heads: `head_one`, the rig's head, and `head_two`, a loose head with
// its own rigid body, tied to the neck by `head_two_joint` and inactive until the head
// comes off. The burst creates `super_blood_template` and removes `full_body_ragdoll`.
//
// Every step that needs a reference finds it set in a well-built ragdoll; where one is
// missing the effect stops at that step (as any unmet scene precondition does) instead
// of touching an empty reference.
class GoreRig : public eng::Component {
public:
    eng::Handle<eng::GameObject> head_one;
    eng::Handle<eng::GameObject> head_two;
    eng::Handle<eng::CharacterJoint> head_two_joint;
    float mag = 15;               // speed at which the head comes off, m/s
    float mag_explode_body = 35;  // speed at which the body bursts, m/s
    eng::Handle<eng::GameObject> body_particles;
    eng::Handle<eng::GameObject> super_blood_template;
    eng::Handle<eng::GameObject> full_body_ragdoll;
    eng::Handle<eng::AudioSource> spine_audio;
    eng::Handle<eng::AudioSource> head_decap_audio;
    bool is_dead = false;

    // How long the loose head stays after it came off (scaled seconds).
    static constexpr float kLooseHeadSeconds = 9.8f;

protected:
    GoreRig() = default;
    GoreRig(const GoreRig&) = default;
    void reflectFields(eng::Reflector& r);

    // The steps of the head coming off, each false when its reference is missing (and
    // then doing nothing). The variants run them in their own orders.
    bool hideRigHead();       // deactivate head_one (its velocity is kept for the loose head)
    bool silenceSpine();      // disable spine_audio
    bool showLooseHead();     // activate head_two where the rig's head was
    bool removeNeckJoint();   // remove head_two_joint at once
    bool startDecapSound();   // enable head_decap_audio, which starts its sound
    bool giveHeadVelocity();  // the loose head carries on as the rig's head was moving
    bool startNeckBlood();    // activate body_particles
    bool freeLooseHead();     // head_two becomes a root object, keeping its world pose
    bool scheduleLooseHeadRemoval();
    // What a fast enough speed does, each variant in its own way: the head comes off, or
    // the whole ragdoll bursts at `position`.
    virtual void headOff() = 0;
    virtual void burst(eng::Vec3 position) = 0;
    // A limb already moving at `mag` or faster takes the head off, at `mag_explode_body`
    // or faster bursts the ragdoll at the limb's position.
    void reactToOwnSpeed();
    // A hit from outside the ragdoll by a body that leaves it at `mag` or faster takes
    // the head off, one at `mag_explode_body` or faster bursts the ragdoll at the hitting
    // body's position. The speed is the striking body's once the contact is solved, as
    // the common velocity of it and the limb (`strikeSpeed`): a light stone stopped by a
    // heavy chest has given up most of its speed. Objects tagged "Robot" never cause
    // gore, and a dead ragdoll ignores hits.
    void onCollisionEnter(const eng::Collision& collision) override;

    // Whether `other` belongs to this ragdoll. A ragdoll's limbs knock into each other as it
    // falls; that is no hit from outside, and must not take the head off a man who only
    // collapses. Hits from anything else count.
    bool isOwnBody(const eng::GameObject& other) const;

    // The speed of the first rigid body of `o` or its descendants; false when it has none.
    static bool firstBodySpeed(const eng::GameObject& o, float& speed);

private:
    eng::Vec3 headVelocity_;     // the rig head's velocity, taken before the head is hidden
    bool headWasShown_ = false;  // whether showLooseHead found the loose head still hidden
};

}  // namespace game
