#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace eng {

// How a surface looks. Plain data shared (shared_ptr) between the renderers that use
// it: changing a field changes every renderer holding this material; to change one
// renderer only, give it another material (the hurt flash swaps materials this way).
struct Material {
    std::string name;
    Color color = Color::white();     // albedo; alpha is the opacity when transparent
    Color emissive = Color::black();  // added light, unaffected by lighting or shadows
    float smoothness = 0.3f;          // 0 matte .. 1 mirror-like highlight
    float metallic = 0;               // 0 dielectric .. 1 metal (tints the highlight)
    Texture texture = Texture::None;
    float textureScale = 1;  // pattern repeats per metre of surface
    bool transparent = false;
    bool unlit = false;  // colour (and texture) as is, no lighting or shadows

    static std::shared_ptr<Material> make(Color color, Texture texture = Texture::None, float textureScale = 1) {
        auto m = std::make_shared<Material>();
        m->color = color;
        m->texture = texture;
        m->textureScale = textureScale;
        return m;
    }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
