#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

// An RGBA picture for images, 8 bits a channel, rows from the top. Shared between
// images (std::shared_ptr<const Picture>); the renderer uploads it once per picture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    // Loads a PNG/JPEG/... file with stb_image; null (and a reason in `error`) on failure.
    static std::shared_ptr<const Picture> load(const std::string& path, std::string* error = nullptr);
    // A procedural picture: `shade(u, v)` with u, v in 0..1 from the top-left corner.
    static std::shared_ptr<const Picture> generate(int width, int height,
                                                   const std::function<Color(float u, float v)>& shade);
};

}  // namespace eng
