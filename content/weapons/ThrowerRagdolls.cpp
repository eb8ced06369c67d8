/*
 * Supplies the ragdoll thrower with its templates and their portraits, both indexed by the cast's
 * order. Templates are looked up by name in a store scene and built only when absent, so the store
 * itself serves as the cache. Portraits are drawn from the same looks by a per-pixel function and
 * kept in a static array.
 */
#include "content/weapons/ThrowerRagdolls.h"

#include <cmath>
#include <string>

#include "content/characters/Cast.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/sounds/Sounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Picture.h"
#include "game/ragdolls/robotkylesound.h"

namespace content::weapons {

namespace {

// The cast's robot among the thrower's ragdolls.
constexpr int kRobot = 12;

// How far the pelvis stands above the feet of a standing humanoid.
constexpr float kPelvisHeight = 0.95f;

// A live scene keeps its templates in a separate store; a scene that is not live holds them
// itself.
eng::Scene& storeOf(eng::Scene& scene) { return scene.live() ? scene.templates() : scene; }

eng::GameObject& buildThrown(eng::Scene& store, const std::string& name, int index) {
    eng::GameObject& holder = store.createObject(name);
    ragdolls::GameRagdollOptions options;
    options.watchOwnSpeed = true;
    // Placing the feet at -0.95 brings the pelvis, 0.95 above them, to the holder's origin.
    ragdolls::GameRagdoll r = ragdolls::buildGameRagdoll(store, cast::throwerLook(index), {0, -kPelvisHeight, 0},
                                                         eng::Quat::identity(), &holder, options);
    if (index == kRobot && r.parts.chest) {
        // The robot speaks when anything touches its chest, through the chest's own
        // hit-sound source.
        r.parts.chest->addComponent<game::robotkylesound>().robotsound = sounds::get("robot_hit");
    }
    return holder;
}

// Scales each offset by its radius, so the edge lies at 1. With the head's centre 0.22 and radius
// 0.12, v = 0.30 gives about 0.44, inside. Radii must not be zero.
bool inEllipse(float u, float v, float cx, float cy, float rx, float ry) {
    const float dx = (u - cx) / rx, dy = (v - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

bool inBox(float u, float v, float x0, float y0, float x1, float y1) {
    return u >= x0 && u <= x1 && v >= y0 && v <= y1;
}

}  // namespace

std::array<eng::GameObject*, 14> throwerRagdolls(eng::Scene& scene) {
    eng::Scene& store = storeOf(scene);
    std::array<eng::GameObject*, 14> out{};
    for (int i = 0; i < cast::kThrowerRagdolls; ++i) {
        // The name is the lookup key, so it must differ between looks: two sharing one would share
        // a template.
        const std::string name = "Thrown " + cast::throwerLook(i).name;
        eng::GameObject* found = store.findPath(name);
        out[static_cast<size_t>(i)] = found ? found : &buildThrown(store, name, i);
    }
    return out;
}

std::shared_ptr<const eng::Picture> throwerPortrait(int index) {
    static std::array<std::shared_ptr<const eng::Picture>, 14> cache;
    // Checked before the index reaches the array; callers must expect nullptr.
    if (index < 0 || index >= cast::kThrowerRagdolls) return nullptr;
    auto& slot = cache[static_cast<size_t>(index)];
    if (slot) return slot;
    const HumanoidLook look = cast::throwerLook(index);
    const eng::Color top = look.hasJacket ? look.jacket : look.shirt;
    // A skirt leaves the legs bare, so they take the skin colour.
    const eng::Color legs = look.skirt ? look.skin : look.trousers;
    slot = eng::Picture::generate(64, 64, [=](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        // 0.25 is the radius 0.5 squared: the disc touches the picture's edges and the corners
        // stay transparent.
        if (dx * dx + dy * dy > 0.25f) return eng::Color::clear();
        // The first matching shape wins, so the order of these tests decides what lies in front.
        if (inEllipse(u, v, 0.5f, 0.22f, 0.11f, 0.12f)) return look.skin;  // head
        if (inBox(u, v, 0.36f, 0.34f, 0.64f, 0.64f)) return top;           // body
        if (inBox(u, v, 0.26f, 0.36f, 0.35f, 0.6f) || inBox(u, v, 0.65f, 0.36f, 0.74f, 0.6f))
            return top * 0.85f;  // arms
        if (inBox(u, v, 0.38f, 0.64f, 0.48f, 0.9f) || inBox(u, v, 0.52f, 0.64f, 0.62f, 0.9f)) return legs;
        return eng::Color::rgb(225, 230, 238);
    });
    return slot;
}

}  // namespace content::weapons
