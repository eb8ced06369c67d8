#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/ragdolls/changematerial.h"

namespace game {

// The hit sound of a ragdoll limb or a prop, and the trigger of the limb's hurt flash.
// A contact whose relative speed exceeds `mag` plays `woodsound` once at a random pitch in
// [lowPitchRange, highPitchRange] and flashes the first `changematerial_paid_ragdolls` on
// this object or below it. The first 0.6 s (scaled time) after the component starts are
// silent, so a body that lands when it is created does not clatter.
class cratessounds : public eng::ComponentOf<cratessounds> {
public:
    static constexpr float kSilentSeconds = 0.6f;

    float mag = 8;
    eng::Handle<eng::AudioSource> audioSource;
    eng::AudioClipPtr woodsound;
    float lowPitchRange = 0.8f;
    float highPitchRange = 1.2f;
    float timecount = 0;  // seconds since start, counted until the silent window is over
    eng::Handle<changematerial_paid_ragdolls> changematerialscript;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

// Lowers the threshold of a `cratessounds` for a moment: each time it is enabled it sets
// `mag` of `soundscript` to 2, and 0.4 s after it starts to 4 (see `magchange`).
class magnitudechange : public eng::ComponentOf<magnitudechange> {
public:
    eng::Handle<cratessounds> soundscript;

    void reflect(eng::Reflector& r) override;
    void onEnable() override;
    void start() override;
    void magchange();
};

}  // namespace game
