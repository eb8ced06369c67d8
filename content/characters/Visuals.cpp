/*
 * Provides the materials characters and props are drawn with and merges their pieces into few
 * meshes. VisualKit::add sorts each piece into a builder by surface, and flush turns every builder
 * in use into one child object with the shared material from surfaceMaterial. The Surface value is
 * the index into the names, the material cache and the kit's arrays alike.
 */
#include "content/characters/Visuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {
// In the order of the Surface enum; a new surface needs its name at the same place, before Count.
const char* const kSurfaceNames[] = {"Cloth", "Skin", "Metal", "Gloss", "Stone", "Fur"};

eng::MaterialPtr makeSurface(Surface s) {
    using eng::Texture;
    auto m = std::make_shared<eng::Material>();
    m->name = std::string("character ") + kSurfaceNames[static_cast<int>(s)];
    switch (s) {
        case Surface::Cloth:
            m->texture = Texture::Fabric;
            m->textureScale = 6;
            m->smoothness = 0.15f;
            break;
        case Surface::Skin:
            m->texture = Texture::Noise;
            m->textureScale = 3;
            m->smoothness = 0.35f;
            break;
        case Surface::Metal:
            m->texture = Texture::Metal;
            m->textureScale = 2;
            m->smoothness = 0.75f;
            m->metallic = 0.9f;
            break;
        // Sets no texture, so the material keeps its defaults apart from the smoothness.
        case Surface::Gloss: m->smoothness = 0.8f; break;
        case Surface::Stone:
            m->texture = Texture::Marble;
            m->textureScale = 1.5f;
            m->smoothness = 0.4f;
            break;
        case Surface::Fur:
            m->texture = Texture::Carpet;
            m->textureScale = 5;
            m->smoothness = 0.05f;
            break;
        case Surface::Count: break;
    }
    return m;
}
}  // namespace

eng::MaterialPtr surfaceMaterial(Surface s) {
    // Built once: every character shares them, and a hurt flash swaps the renderer's
    // material rather than changing these.
    static eng::MaterialPtr cache[static_cast<int>(Surface::Count)];
    // A reference, so the new material lands in the cache and the next call returns the same one.
    auto& m = cache[static_cast<int>(s)];
    if (!m) m = makeSurface(s);
    return m;
}

// Marks the surface as used, which is what flush and empty go by, and returns the kit so that
// calls can be chained.
VisualKit& VisualKit::add(Surface s, const eng::Mesh& mesh, eng::Vec3 pos, eng::Color color, eng::Quat rot,
                          eng::Vec3 scale) {
    int i = static_cast<int>(s);
    builders_[i].add(mesh, pos, rot, scale, color);
    used_[i] = true;
    return *this;
}

bool VisualKit::empty() const {
    for (bool u : used_)
        if (u) return false;
    return true;
}

void VisualKit::flush(eng::Scene& scene, eng::GameObject& owner) {
    // Counts only the surfaces in use: with just Cloth and Metal, they take places 0 and 1.
    size_t slot = 0;
    for (int i = 0; i < static_cast<int>(Surface::Count); ++i) {
        if (!used_[i]) continue;
        auto& o = scene.createObject(std::string("Visual ") + kSurfaceNames[i], &owner);
        o.addComponent<eng::MeshRenderer>(builders_[i].build(), surfaceMaterial(static_cast<Surface>(i)));
        // Visuals go before the child bones, so a look-up of the limb's first renderer
        // finds the limb's own look and not a child's.
        o.transform().setSiblingIndex(slot++);
        // Without a fresh builder, a second flush would add the old pieces again.
        builders_[i] = eng::MeshBuilder();
        used_[i] = false;
    }
}

}  // namespace content
