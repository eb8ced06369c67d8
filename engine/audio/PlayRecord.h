#pragma once

#include <cstdint>
#include <string>

namespace eng {

// One start of a sound, as the audio system saw it: what a test reads back to know what
// the game played.
struct PlayRecord {
    std::string clip;    // the clip's name
    std::string object;  // name of the source's object
    float volume = 1;    // source volume × one-shot scale, before the master volume
    float pitch = 1;
    float masterVolume = 1;  // the listener gain at that moment
    bool oneShot = false;
    bool loop = false;
    bool mute = false;
    uint64_t frame = 0;  // the engine's frame count
    double time = 0;     // scaled seconds since start
};

}  // namespace eng
