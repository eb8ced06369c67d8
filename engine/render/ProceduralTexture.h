#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// The pixels of a procedural surface pattern: `size` x `size` RGBA bytes, rows from
// the top, tiling seamlessly in both directions. Values sit mostly near white so that
// the material colour they multiply stays recognisable; the pattern is in the darker
// lines, grain and speckles. Texture::None gives plain white. Deterministic: the same
// kind and size always give the same pixels.
std::vector<uint8_t> generateTexture(Texture kind, int size = 256);

}  // namespace eng
