#pragma once

#include <array>
#include <memory>

namespace eng {
class GameObject;
struct Picture;
class Scene;
}  // namespace eng

namespace content::weapons {

// The ragdoll thrower's fourteen templates, in the cast's order (content/characters/Cast.h),
// kept in a template store and found again by name on later calls. Each is a holder
// "Thrown <name>" with the game ragdoll below it, its pelvis at the holder's origin so
// that a copy made at the muzzle hangs in front of the player rather than above him.
// Their limbs score, sound and flash like the man's; their gore is `magnitude_gore`,
// which looks at their own speed every frame but not as they are made: thrown below its
// 18 m/s they leave the hand whole, and a blast that flings them faster takes their heads
// off or bursts them (`head_lost` would judge them at their throw speed as they appear).
std::array<eng::GameObject*, 14> throwerRagdolls(eng::Scene& scene);

// A small portrait of thrower ragdoll `index` for the next-ragdoll control: head, body and
// legs in the look's colours on a light disc. Made once per index.
std::shared_ptr<const eng::Picture> throwerPortrait(int index);

}  // namespace content::weapons
