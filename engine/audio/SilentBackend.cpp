/*
 * Stands in for real playback by keeping time only: starting a voice gives it a clock, advancing
 * moves the running clocks on, and queries read them. A voice without a clock reads as finished at
 * offset 0.
 */
#include "engine/audio/SilentBackend.h"

#include <cmath>

namespace eng {

bool SilentBackend::start(uint32_t voice, const AudioClipPtr& clip, const VoiceParams& params) {
    Clock c;
    c.length = clip ? clip->length() : 0.f;
    c.pitch = params.pitch;
    c.loop = params.loop;
    // A null or zero-length clip is done at once, even when looping, which also keeps advance()
    // from calling fmod with a zero length.
    c.done = c.length <= 0;
    clocks_[voice] = c;
    return true;
}

void SilentBackend::update(uint32_t voice, const VoiceParams& params) {
    auto it = clocks_.find(voice);
    if (it == clocks_.end()) return;
    it->second.pitch = params.pitch;
    it->second.loop = params.loop;
}

void SilentBackend::stop(uint32_t voice) { clocks_.erase(voice); }

void SilentBackend::setPaused(uint32_t voice, bool paused) {
    auto it = clocks_.find(voice);
    if (it != clocks_.end()) it->second.paused = paused;
}

bool SilentBackend::finished(uint32_t voice) const {
    auto it = clocks_.find(voice);
    return it == clocks_.end() || it->second.done;
}

float SilentBackend::offset(uint32_t voice) const {
    auto it = clocks_.find(voice);
    return it == clocks_.end() ? 0.f : it->second.offset;
}

void SilentBackend::advance(float realSeconds) {
    for (auto& [id, c] : clocks_) {
        if (c.paused || c.done) continue;
        c.offset += realSeconds * c.pitch;
        if (c.offset < c.length) continue;
        if (c.loop) {
            // Keeps the overshoot, so a 2 s loop that reaches 2.3 s goes on from 0.3 s.
            c.offset = std::fmod(c.offset, c.length);
        } else {
            c.offset = c.length;
            c.done = true;
        }
    }
}

}  // namespace eng
