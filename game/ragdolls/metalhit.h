#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// What the two metal clangs share: every contact point of a contact faster than `mag`
// (relative speed) plays `metalsound` once on the audio source of this object (found
// when it starts). They differ only in the pitch of each play.
class MetalClang : public eng::Component {
public:
    float mag = 8;
    eng::AudioClipPtr metalsound;
    eng::Handle<eng::AudioSource> audioSource;
    float lowPitchRange = 0.65f;
    float highPitchRange = 1.6f;

    void reflect(eng::Reflector& r) override;
    void start() override;

protected:
    MetalClang() = default;
    MetalClang(const MetalClang&) = default;
    // Plays the clangs of `collision`; with `randomPitch`, each at its own pitch drawn
    // from [lowPitchRange, highPitchRange], else at the source's pitch.
    void clang(const eng::Collision& collision, bool randomPitch);
};

// A metal prop's clang, each play at its own random pitch.
class metalhit : public eng::ComponentOf<metalhit, MetalClang> {
public:
    void onCollisionEnter(const eng::Collision& collision) override { clang(collision, true); }
};

// `metalhit` at the source's own pitch: the pitch fields are kept but not used.
class metalhitsemtilt : public eng::ComponentOf<metalhitsemtilt, MetalClang> {
public:
    void onCollisionEnter(const eng::Collision& collision) override { clang(collision, false); }
};

}  // namespace game
