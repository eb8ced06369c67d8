/*
 * Turns a humanoid into a game ragdoll by adding sounds, hit components and, with gore, the
 * head-loss rig. makeGameRagdoll works in a fixed order: it copies the bare head and adds the neck
 * blood, then equips each limb, then wires the gore components, which need an audio source found
 * in the limb pass. The build functions place a new humanoid and pass it on to that step.
 * findGameRagdoll recovers the same struct later from object names and components, and countBursts
 * relies on it to swap burst effects.
 */
#include "content/ragdolls/GameRagdoll.h"

#include <algorithm>
#include <limits>
#include <string>

#include "content/characters/Looks.h"
#include "content/effects/ParticleLooks.h"
#include "content/ragdolls/RagdollEffects.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/BurstBonus.h"
#include "game/ragdolls/changematerial.h"
#include "game/ragdolls/cratessounds.h"
#include "game/ragdolls/head_lost.h"
#include "game/ragdolls/magnitude_gore.h"
#include "game/ragdolls/magnitudesoma.h"

namespace content::ragdolls {

namespace {

// Both names are also lookup keys: findGameRagdoll searches for the same constants, so a copied
// ragdoll can be read back without stored pointers.
constexpr const char* kLooseHead = "LooseHead";
constexpr const char* kNeckBlood = "NeckBlood";

// Starting rfind at position 0 allows a match only at the very beginning, so this is a prefix
// test: "Visual Skin" passes, "Left Visual" does not.
bool isVisual(const eng::GameObject& o) { return o.name().rfind("Visual", 0) == 0; }

// How much of the limb a visual covers: the volume of its mesh's bounds.
float coverage(const eng::GameObject& visual) {
    auto* mr = visual.getComponent<eng::MeshRenderer>();
    // Without vertices there are no bounds to start from; such a visual ranks 0 and sorts behind
    // those with volume.
    if (!mr || !mr->mesh || mr->mesh->positions.empty()) return 0;
    eng::Vec3 lo = mr->mesh->positions.front(), hi = lo;
    for (const eng::Vec3& p : mr->mesh->positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Measured in the mesh's own units, without the object's scale. A perfectly flat mesh has
    // volume 0 however wide it is.
    const eng::Vec3 d = hi - lo;
    return d.x * d.y * d.z;
}

// Puts a limb's visual children ahead of its child limbs, the one that shows most of the
// limb first (the face on the head, the jacket on the chest): the hurt flash recolours the
// first renderer it finds.
void visualsFirst(eng::GameObject& limb, bool isHead) {
    // Gathered into a separate list first, because setSiblingIndex below changes the very child
    // order this loop walks.
    std::vector<eng::GameObject*> visuals;
    for (eng::GameObject* c : limb.transform().children())
        if (isVisual(*c)) visuals.push_back(c);
    // On the head, "Visual Skin" gets the largest float, so the face comes first even when another
    // visual has bigger bounds.
    auto rank = [isHead](const eng::GameObject* v) {
        return isHead && v->name() == "Visual Skin" ? std::numeric_limits<float>::max() : coverage(*v);
    };
    // The stable sort leaves visuals of equal rank in the order they already had.
    std::stable_sort(visuals.begin(), visuals.end(),
                     [&](const eng::GameObject* a, const eng::GameObject* b) { return rank(a) > rank(b); });
    // Filling the slots from 0 upwards never displaces a visual already placed. With children
    // limb, A, B and B the larger: B goes to 0 (B, limb, A), then A to 1 (B, A, limb).
    for (size_t i = 0; i < visuals.size(); ++i) visuals[i]->transform().setSiblingIndex(i);
}

// Depends on visualsFirst having run on the limb; before that, the search through the children
// could meet a child limb's renderer first.
eng::MeshRenderer* firstRenderer(eng::GameObject& limb) { return limb.getComponentInChildren<eng::MeshRenderer>(true); }

eng::GameObject& buildLooseHead(eng::Scene& scene, const HumanoidParts& parts) {
    // A copy of the head as it is now (body, collider, visuals and its joint to the chest),
    // made before the head gets its game components.
    eng::GameObject& head = *parts.head;
    // The copy takes the head's present position and rotation, so it sits exactly where the real
    // head is, and it hangs below the chest rather than the neck.
    eng::GameObject& loose =
        scene.instantiate(head, head.transform().position(), head.transform().rotation(), parts.chest);
    loose.setName(kLooseHead);
    loose.setActive(false);
    return loose;
}

eng::GameObject& buildNeckBlood(eng::Scene& scene, eng::GameObject& neck) {
    eng::GameObject& o = scene.createObject(kNeckBlood, &neck);
    // The emitter sprays along its +z: point it up out of the neck.
    o.transform().setLocalRotation(eng::Quat::fromTo(eng::Vec3::forward(), eng::Vec3::up()));
    o.addComponent<eng::ParticleSystem>(looks::kNeckBlood);
    o.setActive(false);
    return o;
}

}  // namespace

// Call it once per humanoid: nothing here looks for the results of an earlier call, so a second
// one would add another loose head and double every limb's components.
GameRagdoll makeGameRagdoll(eng::Scene& scene, const HumanoidParts& parts, const GameRagdollOptions& options) {
    GameRagdoll out;
    out.parts = parts;
    // Without a root the result holds only the parts as given, with null pointers and empty lists.
    if (!parts.root) return out;

    eng::GameObject* looseHead = nullptr;
    eng::GameObject* neckBlood = nullptr;
    eng::AudioSource* decapAudio = nullptr;
    // Gore needs all three parts: the head to copy, the chest to hold the copy, the neck for the
    // blood and the sound. If one is null, gore is dropped quietly and the limbs still get their
    // sounds and flashes.
    const bool gore = options.gore && parts.head && parts.chest && parts.neck;
    if (gore) {
        looseHead = &buildLooseHead(scene, parts);
        neckBlood = &buildNeckBlood(scene, *parts.neck);
        decapAudio = &parts.neck->addComponent<eng::AudioSource>();
        decapAudio->clip = sounds::get("decapitation");
        decapAudio->playOnAwake = true;
        decapAudio->spatialBlend = 1;
        // Disabled so that a source set to play on awake stays silent while the head is still on.
        decapAudio->setEnabled(false);
    }
    // Called with or without gore, so building any ragdoll also puts the effect templates in the
    // store.
    EffectTemplates effects = effectTemplates(scene);

    int limbIndex = 0;
    eng::AudioSource* spineAudio = nullptr;
    std::vector<eng::AudioSource*> sources;
    for (eng::GameObject* limb : parts.limbs) {
        visualsFirst(*limb, limb == parts.head);
        auto& src = limb->addComponent<eng::AudioSource>();
        src.playOnAwake = false;
        src.spatialBlend = 1;
        sources.push_back(&src);
        if (limb == parts.spine) spineAudio = &src;

        auto& sound = limb->addComponent<game::cratessounds>();
        sound.mag = options.hitSoundThreshold;
        sound.audioSource = &src;
        // Cycles through four clips: limb 0 gets flesh_hit_1, limb 3 flesh_hit_4 and limb 4
        // flesh_hit_1 again.
        sound.woodsound = sounds::get("flesh_hit_" + std::to_string(1 + limbIndex % 4));

        auto& flash = limb->addComponent<game::changematerial_paid_ragdolls>();
        // A limb with no renderer still gets the flash component, but its two materials are not
        // set here.
        if (eng::MeshRenderer* mr = firstRenderer(*limb)) {
            flash.material1 = mr->material;
            flash.material2 = hurtMaterial(mr->material);
        }
        limb->addComponent<game::magnitudesoma>();
        ++limbIndex;
    }
    // If the spine is not among the limbs, the first limb's source stands in, so this stays null
    // only when there are no limbs at all.
    if (!spineAudio && !sources.empty()) spineAudio = sources.front();

    if (gore) {
        // Takes the common base GoreRig, so the same wiring serves both gore components below.
        auto wire = [&](game::GoreRig& g) {
            g.head_one = parts.head;
            g.head_two = looseHead;
            g.head_two_joint = looseHead->getComponent<eng::CharacterJoint>();
            g.body_particles = neckBlood;
            g.super_blood_template = effects.superBlood;
            g.full_body_ragdoll = parts.root;
            g.spine_audio = spineAudio;
            g.head_decap_audio = decapAudio;
        };
        // A second pass, because spineAudio is settled only after all limbs have their sources; a
        // limb listed before the spine would otherwise be wired without it.
        for (eng::GameObject* limb : parts.limbs) {
            const bool trunk = limb == parts.pelvis || limb == parts.spine || limb == parts.chest || limb == parts.head;
            if (options.goreOnTrunkOnly && !trunk) continue;
            // A limb gets one component or the other, so at most one of the two result lists is
            // filled.
            if (options.watchOwnSpeed) {
                auto& g = limb->addComponent<game::magnitude_gore>();
                wire(g);
                out.watchers.push_back(&g);
            } else {
                auto& g = limb->addComponent<game::head_lost>();
                wire(g);
                out.gore.push_back(&g);
            }
        }
    }
    out.looseHead = looseHead;
    out.neckBlood = neckBlood;
    return out;
}

GameRagdoll buildGameRagdoll(eng::Scene& scene, const HumanoidLook& look, eng::Vec3 position, eng::Quat rotation,
                             eng::GameObject* parent, const GameRagdollOptions& options) {
    HumanoidParts parts = buildHumanoid(scene, look, parent);
    // The pose is set before makeGameRagdoll copies the head, so the copy is made where the
    // ragdoll will stand.
    parts.root->transform().setPositionAndRotation(position, rotation);
    return makeGameRagdoll(scene, parts, options);
}

GameRagdoll buildManInSuit(eng::Scene& scene, eng::Vec3 position, eng::Quat rotation, eng::GameObject* parent) {
    return buildGameRagdoll(scene, looks::manInSuit(), position, rotation, parent);
}

// The lists follow the order of parts.limbs, as they do when built. Without gore the pointers stay
// null and the lists empty.
GameRagdoll findGameRagdoll(eng::GameObject& root) {
    GameRagdoll out;
    out.parts = findHumanoidParts(root);
    if (out.parts.chest) {
        out.looseHead = out.parts.chest->transform().find(kLooseHead);
        if (out.parts.neck) out.neckBlood = out.parts.neck->transform().find(kNeckBlood);
    }
    for (eng::GameObject* limb : out.parts.limbs)
        if (auto* g = limb->getComponent<game::head_lost>()) out.gore.push_back(g);
    for (eng::GameObject* limb : out.parts.limbs)
        if (auto* g = limb->getComponent<game::magnitude_gore>()) out.watchers.push_back(g);
    return out;
}

void countBursts(eng::GameObject& root, game::BurstBonus& bonus) {
    eng::Scene& store = bonus.scene().templates();
    // Finding the copy by name lets later calls for other ragdolls share the one made by the
    // first.
    eng::GameObject* counted = store.find("CountedBurst");
    const GameRagdoll r = findGameRagdoll(root);
    // Both kinds are merged through their base class, so it does not matter whether the ragdoll
    // was built with watchOwnSpeed.
    std::vector<game::GoreRig*> gore(r.gore.begin(), r.gore.end());
    gore.insert(gore.end(), r.watchers.begin(), r.watchers.end());
    for (game::GoreRig* g : gore) {
        // The counter goes on a copy, not on the shared effect, so ragdolls never passed here keep
        // bursting uncounted. Components without an effect are skipped only until a copy exists;
        // after that, each one receives it.
        if (!counted) {
            const eng::GameObject* effect = g->super_blood_template.get();
            if (!effect) continue;
            counted = &store.instantiate(*effect);
            counted->setName("CountedBurst");
            counted->addComponent<game::BurstCounted>();
        }
        g->super_blood_template = counted;
    }
}

}  // namespace content::ragdolls
