#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

// A sound in memory: mono samples in -1..1 at `sampleRate`. Clips are immutable once
// shared; sources and the audio system hold them through AudioClipPtr, and the OpenAL
// buffer made from a clip lives as long as the clip does.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    // Seconds at pitch 1.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
