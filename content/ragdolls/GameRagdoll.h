#pragma once

#include <vector>

#include "content/characters/Humanoid.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {
class BurstBonus;
class head_lost;
class magnitude_gore;
}  // namespace game

namespace content::ragdolls {

struct GameRagdollOptions {
    // Relative contact speed above which a limb sounds and flashes (`cratessounds.mag`).
    float hitSoundThreshold = 8;
    // Head loss and burst (`head_lost` on every limb, the loose head, the neck blood).
    bool gore = true;
    // With gore, `magnitude_gore` on every limb instead of `head_lost`: the ragdoll also
    // watches its own speed every frame (18 m/s takes the head off, 22 bursts it) but not
    // when it is created, so one thrown slower than that flies whole.
    bool watchOwnSpeed = false;
    // With gore, the gore component only on the trunk and head (pelvis, spine, chest,
    // head) instead of every limb: a blow to an arm or a leg scores and sounds, but only
    // a blow to the body or the head can take the head off or burst him.
    bool goreOnTrunkOnly = false;
};

// A humanoid made into a sandbox ragdoll. Every limb (each body of the humanoid) carries:
//   - an AudioSource for its hit sounds and `cratessounds` with a flesh-hit clip,
//   - `changematerial_paid_ragdolls` with the limb's first renderer's material as the
//     normal one and its hurt look (RagdollEffects.h) as the hurt one,
//   - `magnitudesoma`, so every contact adds to the damage sum of the scene's keeper,
//   - with gore, `head_lost`, all of them sharing one rig:
//       head_one  the humanoid's "Head"
//       head_two  "LooseHead" below "Chest": a copy of the head with its own body, tied
//                 to the chest by a character joint, inactive until the head comes off
//       body_particles  "NeckBlood" below "Chest/Neck": a looping spurt, inactive
//       head_decap_audio  the AudioSource on "Neck" (disabled; the decapitation sound)
//       spine_audio  the spine's hit-sound source
//       super_blood_template  the "SuperBlood" effect template of the scene
//       full_body_ragdoll  the root
// Bodies keep the tags of the look ("Enemy" on ordinary ragdolls). Each limb's visual
// children come first among its children, so that the flash finds the limb's own look.
//
// Works in a live scene (while its builder runs) and in a template store; copies of a
// built ragdoll are game ragdolls too.
struct GameRagdoll {
    HumanoidParts parts;
    eng::GameObject* looseHead = nullptr;
    eng::GameObject* neckBlood = nullptr;
    std::vector<game::head_lost*> gore;           // one per limb, pelvis first; empty without gore
    std::vector<game::magnitude_gore*> watchers;  // the same, for watchOwnSpeed
};

// Turns a humanoid from buildHumanoid (or a copy of one) into a game ragdoll.
GameRagdoll makeGameRagdoll(eng::Scene& scene, const HumanoidParts& parts, const GameRagdollOptions& options = {});

// Builds `look` with its feet at `position`, facing `rotation`'s forward, and makes it a
// game ragdoll.
GameRagdoll buildGameRagdoll(eng::Scene& scene, const HumanoidLook& look, eng::Vec3 position,
                             eng::Quat rotation = eng::Quat::identity(), eng::GameObject* parent = nullptr,
                             const GameRagdollOptions& options = {});

// The man in a suit, the first ragdoll of the sandbox.
GameRagdoll buildManInSuit(eng::Scene& scene, eng::Vec3 position, eng::Quat rotation = eng::Quat::identity(),
                           eng::GameObject* parent = nullptr);

// Reads the parts of a built or copied game ragdoll back from its root.
GameRagdoll findGameRagdoll(eng::GameObject& root);

// The ragdoll under `root` (a scene's or a template's) bursts into a copy of its burst
// effect that reports to the scene's burst score (one copy in the templates for the
// scene, made from the first ragdoll's effect).
void countBursts(eng::GameObject& root, game::BurstBonus& bonus);

}  // namespace content::ragdolls
