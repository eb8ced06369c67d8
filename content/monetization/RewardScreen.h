#pragma once

namespace eng {
class Scene;
}

namespace content::monetization {

// Which member of the weapon reward family the screen's no-thanks button belongs to
// (each moves on its own way).
enum class NoThanksBy { Missile, Grenade, Stone, Explosion };
// A ragdoll offered beside the four weapons.
enum class ExtraRagdoll { None, Man, Woman };

// The weapon reward screen between two levels, over the living room:
//   "RewardCanvas" with four weapon cards ("Missile", "Grenade", "Stone", "Explosion"),
//       each with its level, its "Upgrade" button and its maximum-level caption; an
//       optional ragdoll card ("Ragdoll"); "NoThanks" at the bottom and "RateUs" at the
//       top right
//   "Rewards" holding the four members (reward_missile, rewargranadedbutton,
//       reward_stone, reward_explosion), the ragdoll reward when offered, the rate-us
//       links (rateus, rateuslevels) and the banner (bannerscript)
void buildRewardScreen(eng::Scene& scene, NoThanksBy noThanks, ExtraRagdoll extra = ExtraRagdoll::None);

}  // namespace content::monetization
