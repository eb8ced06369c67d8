/*
 * Builds shared RGBA pictures, either decoded from a file by stb_image or computed pixel by pixel
 * from a shade function. Both paths fill the same packed layout, four bytes a pixel.
 */
#include "engine/ui/Picture.h"

#include <algorithm>
#include <cmath>

// The implementation comes from Debian's libstb.
#include <stb_image.h>

namespace eng {

std::shared_ptr<const Picture> Picture::load(const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 forces RGBA output whatever the file holds, so the copy below counts 4 bytes a
    // pixel and not `channels`.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = std::string("cannot read picture ") + path + ": " + stbi_failure_reason();
        return nullptr;
    }
    auto pic = std::make_shared<Picture>();
    pic->width = w;
    pic->height = h;
    pic->rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return pic;
}

std::shared_ptr<const Picture> Picture::generate(int width, int height,
                                                 const std::function<Color(float, float)>& shade) {
    auto pic = std::make_shared<Picture>();
    // A negative size becomes 0, which leaves the picture empty and never calls `shade`.
    pic->width = std::max(width, 0);
    pic->height = std::max(height, 0);
    pic->rgba.resize(static_cast<size_t>(pic->width) * pic->height * 4);
    // Clamping first keeps out-of-range colours from wrapping in the byte: 1.2 gives 255, and 0.5
    // gives 127.5, rounded to 128.
    auto byte = [](float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)); };
    for (int y = 0; y < pic->height; ++y)
        for (int x = 0; x < pic->width; ++x) {
            // Sample at pixel centres so a 2x2 picture reads u = 0.25 and 0.75.
            Color c = shade((x + 0.5f) / pic->width, (y + 0.5f) / pic->height);
            uint8_t* p = &pic->rgba[(static_cast<size_t>(y) * pic->width + x) * 4];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = byte(c.a);
        }
    return pic;
}

}  // namespace eng
