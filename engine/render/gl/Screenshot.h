#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng::gl {

// Reads the bound read framebuffer's `width` x `height` pixels (bottom row first, as GL
// gives them) and writes them top row first as an RGB PNG. False with the reason in
// `error` when the file cannot be written.
bool writeFramebufferPng(const std::string& path, int width, int height, std::string& error);

// Writes RGBA rows (top row first) as an RGB PNG; the image part of the above.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace eng::gl
