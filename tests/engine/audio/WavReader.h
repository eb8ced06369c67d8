#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// Reads what OpenAL Soft's wave driver wrote: 16-bit PCM or 32-bit float, plain or
// "extensible" header, any channel count. Gives each channel and their average; empty
// when the file is missing or not understood.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> mono;
    std::vector<std::vector<float>> perChannel;
};

inline WavData readWav(const std::string& path) {
    WavData out;
    std::ifstream f(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return out;
    auto u16 = [&](size_t at) {
        uint16_t v;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    auto u32 = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    int format = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = u32(at + 4);
        size_t body = at + 8;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            format = u16(body);
            out.channels = u16(body + 2);
            out.sampleRate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
            if (format == 0xFFFE && size >= 40) format = u16(body + 24);  // the sub-format's first two bytes
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && out.channels > 0) {
            // A writer cut off before it finished may leave the size unset: read what is there.
            size_t end = std::min(bytes.size(), body + (size ? size : bytes.size()));
            size_t frame = static_cast<size_t>(out.channels) * static_cast<size_t>(bits / 8);
            out.perChannel.assign(static_cast<size_t>(out.channels), {});
            for (size_t p = body; frame && p + frame <= end; p += frame) {
                float sum = 0;
                for (int c = 0; c < out.channels; ++c) {
                    size_t s = p + static_cast<size_t>(c * bits / 8);
                    float v = 0;
                    if (format == 3 && bits == 32)
                        std::memcpy(&v, bytes.data() + s, 4);
                    else if (format == 1 && bits == 16)
                        v = static_cast<float>(static_cast<int16_t>(u16(s))) / 32768.f;
                    out.perChannel[static_cast<size_t>(c)].push_back(v);
                    sum += v;
                }
                out.mono.push_back(sum / static_cast<float>(out.channels));
            }
            break;
        }
        at = body + size + (size & 1);
    }
    return out;
}
