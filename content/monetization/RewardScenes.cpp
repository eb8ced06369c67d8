#include "content/SceneTable.h"
#include "content/monetization/AdvanceScreen.h"
#include "content/monetization/RewardScreen.h"
#include "content/monetization/ShareScreen.h"

namespace content {

// The reward screens and the share screen at the even build indices of the level
// sequence. Each reward screen offers all four weapons; they differ in whose no-thanks
// moves the player on and in the ragdoll offered beside them.
void addRewardScenes(SceneTable& table) {
    using monetization::ExtraRagdoll;
    using monetization::NoThanksBy;
    table.add(
        {"reward missile", 4, kByName, [](eng::Scene& s) { monetization::buildRewardScreen(s, NoThanksBy::Missile); }});
    table.add({"reward grenade", 8, kByName,
               [](eng::Scene& s) { monetization::buildRewardScreen(s, NoThanksBy::Grenade, ExtraRagdoll::Man); }});
    table.add(
        {"reward stone", 12, kByName, [](eng::Scene& s) { monetization::buildRewardScreen(s, NoThanksBy::Stone); }});
    table.add({"share", 16, kByName, monetization::buildShareScreen});
    table.add({"reward explosion", 18, kByName,
               [](eng::Scene& s) { monetization::buildRewardScreen(s, NoThanksBy::Explosion); }});
    table.add({"reward stone 2", 22, kByName,
               [](eng::Scene& s) { monetization::buildRewardScreen(s, NoThanksBy::Stone, ExtraRagdoll::Woman); }});
    // The advance screen with the opening interstitial, out of the stepped sequence: it
    // leads on to build index 4 by itself.
    table.add({"advance", kListed, kByName, monetization::buildAdvanceScreen});
}

}  // namespace content
