#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// Brings a sound in shortly after the scene starts: silent from the moment the component
// is enabled, then at volume 0.1 after 0.45 s of game time (a jump, not a ramp).
class soundfadein : public eng::ComponentOf<soundfadein> {
public:
    static constexpr float kDelay = 0.45f;
    static constexpr float kVolume = 0.1f;

    eng::Handle<eng::AudioSource> audios;

    void reflect(eng::Reflector& r) override { r.field("audios", audios); }
    void onEnable() override;
    void start() override;
    void fadeinaudio();
};

}  // namespace game
