#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing, but runs each voice's clock in real time at its pitch, so that a clip
// ends when it would have ended on a speaker.
class SilentBackend final : public AudioBackend {
public:
    bool start(uint32_t voice, const AudioClipPtr& clip, const VoiceParams& params) override;
    void update(uint32_t voice, const VoiceParams& params) override;
    void stop(uint32_t voice) override;
    void setPaused(uint32_t voice, bool paused) override;
    bool finished(uint32_t voice) const override;
    float offset(uint32_t voice) const override;
    void setListener(float, const Vec3&, const Vec3&, const Vec3&) override {}
    void advance(float realSeconds) override;

private:
    struct Clock {
        float length = 0;
        float offset = 0;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool done = false;
    };
    std::unordered_map<uint32_t, Clock> clocks_;
};

}  // namespace eng
