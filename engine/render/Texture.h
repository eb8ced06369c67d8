#pragma once

namespace eng {

// The procedural surface patterns a material can carry. Each is generated once at
// start-up as a tiling greyscale-ish detail map that the material colour tints.
enum class Texture {
    None,
    Checker,   // two-tone squares (floors, test patterns)
    Wood,      // planks with grain
    Tiles,     // square tiles with grout lines (kitchens, bathrooms)
    Stripes,   // soft vertical stripes (wallpaper)
    Noise,     // fine mottling (plaster, stone, skin)
    Fabric,    // woven threads (sofas, beds, clothes)
    Grass,     // blades and patches
    Metal,     // brushed streaks
    Brick,     // bricks in running bond
    Concrete,  // coarse speckled grey
    Sand,      // fine grains with ripples
    Marble,    // veins
    Carpet,    // dense soft fibres
    Count
};

}  // namespace eng
