#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

// OpenAL Soft: one AL source per voice (pooled), one AL buffer per clip (made on the
// clip's first play, freed when the clip is gone). The world's left-handed axes are
// mirrored in z for OpenAL's right-handed ones, so that left stays left.
class OpenALBackend final : public AudioBackend {
public:
    // Opens the default device; nullptr (with the reason in `error`) when none opens.
    static std::unique_ptr<OpenALBackend> open(std::string& deviceName, std::string& error);
    ~OpenALBackend() override;

    bool start(uint32_t voice, const AudioClipPtr& clip, const VoiceParams& params) override;
    void update(uint32_t voice, const VoiceParams& params) override;
    void stop(uint32_t voice) override;
    void setPaused(uint32_t voice, bool paused) override;
    bool finished(uint32_t voice) const override;
    float offset(uint32_t voice) const override;
    void setListener(float gain, const Vec3& position, const Vec3& forward, const Vec3& up) override;
    void advance(float realSeconds) override;

private:
    struct Impl;
    explicit OpenALBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
