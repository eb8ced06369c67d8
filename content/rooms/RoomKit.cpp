/*
 * Builds the static half of a place. Pieces are sorted as they come into mesh builders by shadow
 * mode and surface, while colliders become child objects straight away; finish() then turns each
 * filled builder into a renderer with the shared surface material. The modes set by shell() and
 * physicMaterial() apply to the calls made after them, so order matters. The free functions at the
 * end add suns, lamps and markers without a kit.
 */
#include "content/rooms/RoomKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using eng::Color;
using eng::Quat;
using eng::Texture;
using eng::Vec3;

namespace {
// Indexed by RoomSurface, so the order must match the enum; a new surface needs its name here as
// well as a case in make(). finish() names its children from it too.
const char* const kNames[] = {"Plain", "Tiles", "Wood",  "Plaster",  "Wallpaper", "Metal",  "Gloss", "Fabric",
                              "Grass", "Sand",  "Brick", "Concrete", "Marble",    "Carpet", "Glass", "Glow"};

// Makes a fresh material for one surface; roomMaterial() keeps it. Whatever a case does not set
// stays at the Material default. Count is not a surface: it has no entry in kNames, which is read
// before the switch.
eng::MaterialPtr make(RoomSurface s) {
    auto m = std::make_shared<eng::Material>();
    m->name = std::string("room ") + kNames[static_cast<int>(s)];
    switch (s) {
        case RoomSurface::Plain: m->smoothness = 0.25f; break;
        case RoomSurface::Tiles:
            m->texture = Texture::Tiles;
            m->textureScale = 2.5f;
            m->smoothness = 0.6f;
            break;
        case RoomSurface::Wood:
            m->texture = Texture::Wood;
            m->textureScale = 1.2f;
            m->smoothness = 0.35f;
            break;
        case RoomSurface::Plaster:
            m->texture = Texture::Noise;
            m->textureScale = 1;
            m->smoothness = 0.1f;
            break;
        case RoomSurface::Wallpaper:
            m->texture = Texture::Stripes;
            m->textureScale = 2;
            m->smoothness = 0.1f;
            break;
        case RoomSurface::Metal:
            m->texture = Texture::Metal;
            m->textureScale = 1.5f;
            m->smoothness = 0.7f;
            m->metallic = 0.85f;
            break;
        case RoomSurface::Gloss: m->smoothness = 0.85f; break;
        case RoomSurface::Fabric:
            m->texture = Texture::Fabric;
            m->textureScale = 4;
            m->smoothness = 0.1f;
            break;
        case RoomSurface::Grass:
            m->texture = Texture::Grass;
            m->textureScale = 0.6f;
            m->smoothness = 0.05f;
            break;
        case RoomSurface::Sand:
            m->texture = Texture::Sand;
            m->textureScale = 0.5f;
            m->smoothness = 0.05f;
            break;
        case RoomSurface::Brick:
            m->texture = Texture::Brick;
            m->textureScale = 1.5f;
            m->smoothness = 0.1f;
            break;
        case RoomSurface::Concrete:
            m->texture = Texture::Concrete;
            m->textureScale = 0.8f;
            m->smoothness = 0.15f;
            break;
        case RoomSurface::Marble:
            m->texture = Texture::Marble;
            m->textureScale = 0.7f;
            m->smoothness = 0.7f;
            break;
        case RoomSurface::Carpet:
            m->texture = Texture::Carpet;
            m->textureScale = 2;
            m->smoothness = 0.02f;
            break;
        case RoomSurface::Glass:
            m->transparent = true;
            m->color = Color(1, 1, 1, 0.35f);
            m->smoothness = 0.95f;
            break;
        case RoomSurface::Glow: m->unlit = true; break;
        case RoomSurface::Count: break;
    }
    return m;
}
}  // namespace

// Makes a surface's material on first use and hands out the same one for the rest of the run, so a
// change to a returned material shows in whatever room uses that surface.
eng::MaterialPtr roomMaterial(RoomSurface s) {
    static eng::MaterialPtr cache[static_cast<int>(RoomSurface::Count)];
    auto& m = cache[static_cast<int>(s)];
    if (!m) m = make(s);
    return m;
}

RoomKit& RoomKit::solid(RoomSurface s, Vec3 center, Vec3 size, Color c, Quat rot) {
    decoBox(s, center, size, c, rot);
    return collider(center, size, rot);
}

RoomKit& RoomKit::deco(RoomSurface s, const eng::Mesh& mesh, Vec3 pos, Color c, Quat rot, Vec3 scale) {
    int i = static_cast<int>(s);
    builders_[shell_][i].add(mesh, pos, rot, scale, c);
    used_[shell_][i] = true;
    return *this;
}

RoomKit& RoomKit::decoBox(RoomSurface s, Vec3 center, Vec3 size, Color c, Quat rot) {
    return deco(s, *eng::meshes::box(size), center, c, rot);
}

// Gives each box a child of its own, which lets it carry its own turn, tag and physic material. No
// rigid body is added, so it stays put.
RoomKit& RoomKit::collider(Vec3 center, Vec3 size, Quat rot, const std::string& tag) {
    auto& o = scene_.createObject("Collider", &root_);
    o.transform().setLocalPosition(center);
    o.transform().setLocalRotation(rot);
    if (!tag.empty()) o.setTag(tag);
    auto& b = o.addComponent<eng::BoxCollider>();
    b.size = size;
    b.material = material_;
    ++colliders_;
    return *this;
}

// The inner size is kept free and the thickness goes outside. For {6, 3, 5} the floor is 6.6 by
// 5.6 with its top at y = 0, the +x wall is centred on 3.15 so its face is at 3, and the walls,
// 3.6 tall about y = 1.5, run from -0.3 to 3.3, the full depth of floor and ceiling.
RoomKit& RoomKit::box(Vec3 inner, RoomSurface floor, Color floorColor, RoomSurface wall, Color wallColor, bool ceiling,
                      Color ceilingColor) {
    const float t = 0.3f;
    const float hx = inner.x / 2, hz = inner.z / 2, h = inner.y;
    const bool wasShell = shell_;
    shell_ = true;
    solid(floor, {0, -t / 2, 0}, {inner.x + 2 * t, t, inner.z + 2 * t}, floorColor);
    // The walls run through the floor, the ceiling and each other's ends: where two boxes
    // only met, a limb flung into the seam was pushed out of one into the other and
    // back, and hung there (a man held up in the corner under the ceiling).
    const float wh = h + 2 * t;
    solid(wall, {0, h / 2, hz + t / 2}, {inner.x + 2 * t, wh, t}, wallColor);
    solid(wall, {0, h / 2, -hz - t / 2}, {inner.x + 2 * t, wh, t}, wallColor);
    solid(wall, {hx + t / 2, h / 2, 0}, {t, wh, inner.z + 2 * t}, wallColor);
    solid(wall, {-hx - t / 2, h / 2, 0}, {t, wh, inner.z + 2 * t}, wallColor);
    if (ceiling) solid(RoomSurface::Plain, {0, h + t / 2, 0}, {inner.x + 2 * t, t, inner.z + 2 * t}, ceilingColor);
    // Back to the caller's mode before the skirting, which therefore casts shadows unless the
    // caller had shell mode on.
    shell_ = wasShell;
    // Skirting boards where the walls meet the floor.
    const Color skirt = Color::rgb(245, 243, 238);
    // 2 cm thick and centred 1 cm in from the wall, so the back lies flush with it; there is no
    // collider, so nothing catches on it.
    decoBox(RoomSurface::Gloss, {0, 0.06f, hz - 0.01f}, {inner.x, 0.12f, 0.02f}, skirt);
    decoBox(RoomSurface::Gloss, {0, 0.06f, -hz + 0.01f}, {inner.x, 0.12f, 0.02f}, skirt);
    decoBox(RoomSurface::Gloss, {hx - 0.01f, 0.06f, 0}, {0.02f, 0.12f, inner.z}, skirt);
    decoBox(RoomSurface::Gloss, {-hx + 0.01f, 0.06f, 0}, {0.02f, 0.12f, inner.z}, skirt);
    return *this;
}

// The pieces are not seen until this runs. Builders are emptied afterwards, so a second call draws
// just what was added since, while the returned count runs on over the kit's life.
size_t RoomKit::finish() {
    for (int sh = 0; sh < 2; ++sh)
        for (int i = 0; i < kSurfaces; ++i) {
            if (!used_[sh][i]) continue;
            auto& o = scene_.createObject(std::string(sh ? "Shell " : "Room ") + kNames[i], &root_);
            auto& r =
                o.addComponent<eng::MeshRenderer>(builders_[sh][i].build(), roomMaterial(static_cast<RoomSurface>(i)));
            auto s = static_cast<RoomSurface>(i);
            // Light has to pass through glass and come out of glowing pieces, so these cast no
            // shadow in either mode.
            if (sh || s == RoomSurface::Glass || s == RoomSurface::Glow) r.castShadows = false;
            builders_[sh][i] = eng::MeshBuilder();
            used_[sh][i] = false;
        }
    return colliders_;
}

eng::GameObject& addSun(eng::Scene& scene, eng::GameObject& root, Vec3 eulerDeg, float intensity, Color color) {
    auto& o = scene.createObject("Sun", &root);
    o.transform().setLocalRotation(Quat::euler(eulerDeg));
    auto& l = o.addComponent<eng::Light>();
    l.type = eng::LightType::Directional;
    l.intensity = intensity;
    l.color = color;
    l.shadows = true;
    return o;
}

eng::GameObject& addLampLight(eng::Scene& scene, eng::GameObject& parent, Vec3 localPos, float range, float intensity,
                              Color color) {
    auto& o = scene.createObject("Lamp light", &parent);
    o.setTag("light");
    o.transform().setLocalPosition(localPos);
    auto& l = o.addComponent<eng::Light>();
    l.type = eng::LightType::Point;
    l.range = range;
    l.intensity = intensity;
    l.color = color;
    return o;
}

// A bare object with no component; the name is what a marker is looked up by, as the kitchen
// scenes do.
eng::GameObject& addSpot(eng::Scene& scene, eng::GameObject& root, const std::string& name, Vec3 pos, float yawDeg) {
    auto& o = scene.createObject(name, &root);
    o.transform().setLocalPosition(pos);
    o.transform().setLocalRotation(Quat::euler(0, yawDeg, 0));
    return o;
}

}  // namespace content
