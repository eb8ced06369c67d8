/*
 * Builds the effect objects used by ragdoll hits and derives the red hurt version of a surface's
 * material. effectTemplates picks the store, looks each effect up by name and calls its builder
 * only when the lookup finds nothing, so repeated calls return the same objects. hurtMaterial
 * keeps its own cache, shared by all scenes of the process.
 */
#include "content/ragdolls/RagdollEffects.h"

#include <map>

#include "content/effects/ParticleLooks.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ragdolls/ParticleDespawn.h"

namespace content::ragdolls {

namespace {

eng::Scene& storeOf(eng::Scene& scene) { return scene.live() ? scene.templates() : scene; }

eng::GameObject* existing(eng::Scene& store, const char* name) { return store.findPath(name); }

eng::GameObject& buildSuperBlood(eng::Scene& store) {
    // The name must match the one effectTemplates looks for, or every call would build another
    // copy; the same holds for the other builders.
    eng::GameObject& o = store.createObject("SuperBlood");
    o.addComponent<eng::ParticleSystem>(looks::kSuperBlood);
    auto& src = o.addComponent<eng::AudioSource>();
    src.clip = sounds::get("splatter");
    src.playOnAwake = true;
    src.spatialBlend = 1;
    // The splatter sound outlasts the particles a little; the object goes with its effect.
    o.addComponent<game::ParticleDespawn>();
    return o;
}

eng::GameObject& buildBloodMark(eng::Scene& store) {
    eng::GameObject& o = store.createObject("BloodMark");
    eng::GameObject& visual = store.createObject("Splat", &o);
    auto mat = eng::Material::make(eng::Color{0.42f, 0.01f, 0.02f, 1});
    mat->smoothness = 0.7f;
    // A radius of 0.125 gives the mark its width of 0.25. Both blobs share one material.
    visual.addComponent<eng::MeshRenderer>(eng::meshes::cylinder(0.125f, 0.004f, 20), mat).castShadows = false;
    // A second, smaller blob off-centre so that the mark does not look like a coin.
    eng::GameObject& drop = store.createObject("Drop", &o);
    // The offset is about 0.125 long (the root of 0.11² + 0.06²), so the drop is centred on the
    // big blob's rim and half of it sticks out. Raising it by 0.001 keeps the two equally thick
    // tops from lying in one plane and flickering.
    drop.transform().setLocalPosition({0.11f, 0.001f, 0.06f});
    drop.addComponent<eng::MeshRenderer>(eng::meshes::cylinder(0.04f, 0.004f, 12), mat).castShadows = false;
    return o;
}

eng::GameObject& buildSparks(eng::Scene& store) {
    eng::GameObject& o = store.createObject("Sparks");
    o.addComponent<eng::ParticleSystem>(looks::kSparks);
    o.addComponent<game::ParticleDespawn>();
    return o;
}

eng::GameObject& buildGreenBlood(eng::Scene& store) {
    eng::GameObject& o = store.createObject("GreenBlood");
    o.addComponent<eng::ParticleSystem>(looks::kGreenBlood);
    return o;
}

}  // namespace

EffectTemplates effectTemplates(eng::Scene& scene) {
    eng::Scene& store = storeOf(scene);
    EffectTemplates t;
    t.superBlood = existing(store, "SuperBlood");
    if (!t.superBlood) t.superBlood = &buildSuperBlood(store);
    t.bloodMark = existing(store, "BloodMark");
    if (!t.bloodMark) t.bloodMark = &buildBloodMark(store);
    t.sparks = existing(store, "Sparks");
    if (!t.sparks) t.sparks = &buildSparks(store);
    t.greenBlood = existing(store, "GreenBlood");
    if (!t.greenBlood) t.greenBlood = &buildGreenBlood(store);
    return t;
}

eng::MaterialPtr hurtMaterial(const eng::MaterialPtr& normal) {
    // Keyed by address, checked against a weak reference so that a freed material whose
    // address is reused never hands out another surface's hurt look.
    struct Entry {
        std::weak_ptr<eng::Material> normal;
        eng::MaterialPtr hurt;
    };
    // Normal materials are held weakly, so the cache does not keep them alive; the hurt copies are
    // held strongly and stay for the life of the program, as no entry is ever erased.
    static std::map<const eng::Material*, Entry> cache;
    if (!normal) return nullptr;
    Entry& e = cache[normal.get()];
    eng::MaterialPtr& hurt = e.hurt;
    // True for a new entry, whose hurt look is still null, and for a reused address, where the old
    // weak reference no longer leads to this material.
    if (!hurt || e.normal.lock() != normal) {
        e.normal = normal;
        // A snapshot: changes made to the normal material after this do not reach its hurt look.
        hurt = std::make_shared<eng::Material>(*normal);
        hurt->name = normal->name + " hurt";
        // Keeping the alpha leaves a see-through surface see-through during the flash.
        hurt->color = eng::Color{1.f, 0.18f, 0.16f, normal->color.a};
        hurt->emissive = eng::Color{0.3f, 0.0f, 0.0f, 1};
    }
    return hurt;
}

}  // namespace content::ragdolls
