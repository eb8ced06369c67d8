#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec3.h"

namespace eng {

// What a voice sounds like right now. Positions are in world space (left-handed, the
// engine's axes); the OpenAL backend converts them.
struct VoiceParams {
    float gain = 1;   // before the listener gain
    float pitch = 1;  // > 0
    bool loop = false;
    bool positional = false;  // false: flat 2D at the listener
    Vec3 position;
    float minDistance = 1;
    float maxDistance = 500;
};

// The sound device behind the audio system. Voices are named by the system's ids; the
// backend never sees components. Only AudioSystem talks to a backend.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `clip` from its beginning. False when the device has no voice left.
    virtual bool start(uint32_t voice, const AudioClipPtr& clip, const VoiceParams& params) = 0;
    virtual void update(uint32_t voice, const VoiceParams& params) = 0;
    virtual void stop(uint32_t voice) = 0;
    virtual void setPaused(uint32_t voice, bool paused) = 0;
    // True once a non-looping voice played to its end (or the voice is unknown).
    virtual bool finished(uint32_t voice) const = 0;
    // Seconds into the clip.
    virtual float offset(uint32_t voice) const = 0;
    virtual void setListener(float gain, const Vec3& position, const Vec3& forward, const Vec3& up) = 0;
    // Called once per frame with the frame's real time.
    virtual void advance(float realSeconds) = 0;
};

}  // namespace eng
