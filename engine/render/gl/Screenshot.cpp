/*
 * Copies pixels out of GL and saves them as a PNG. writeFramebufferPng reads them into memory and
 * turns the rows over, then hands the result to writePng, which checks the buffer, drops alpha and
 * encodes.
 */
#include "engine/render/gl/Screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/render/gl/Gl.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace eng::gl {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error) {
    // Sizes are multiplied as size_t so a large picture cannot overflow int. The check keeps the
    // copy loop inside rgba; surplus bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    // Open the file ourselves first: stb reports no reason when it cannot.
    FILE* probe = std::fopen(path.c_str(), "wb");
    if (!probe) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    std::fclose(probe);
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // Alpha is left out, so blending leftovers in the framebuffer cannot make the image
    // see-through.
    for (size_t i = 0, n = static_cast<size_t>(width) * static_cast<size_t>(height); i < n; ++i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        error = "cannot write '" + path + "'";
        // The probe already created or emptied the file, so a failed write would leave a useless
        // one behind.
        std::remove(path.c_str());
        return false;
    }
    return true;
}

bool writeFramebufferPng(const std::string& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing drawn yet";
        return false;
    }
    std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL's rows start at the bottom; PNG rows at the top.
    std::vector<uint8_t> flipped(px.size());
    // With height 3, row 0 lands in row 2 and row 1 stays put.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(height - 1 - y) * row], &px[static_cast<size_t>(y) * row], row);
    return writePng(path, width, height, flipped, error);
}

}  // namespace eng::gl
