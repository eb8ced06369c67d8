#include "game/levels/rewardbuttonslowmotion.h"

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "game/levels/RewardOffer.h"
#include "game/levels/RewardedVideo.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void rewardbuttonslowmotion::reflect(eng::Reflector& r) {
    r.field("slowmotionrewardcompleted", slowmotionrewardcompleted);
    r.field("nothanks", nothanks);
    r.field("rewardbuton", rewardbuton);
    r.field("rewardbuton2", rewardbuton2);
    r.field("rewardcanvas", rewardcanvas);
    r.field("adButton", adButton);
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.operation("ShowAd", this, &rewardbuttonslowmotion::ShowAd);
}

void rewardbuttonslowmotion::start() {
    gameId = secondaryGameId(engine(), gameId);
    initialiseAds(engine(), gameId);
}

void rewardbuttonslowmotion::ShowAd() {
    showRewardedVideo(*this, placementId, &rewardbuttonslowmotion::videoPending_,
                      &rewardbuttonslowmotion::HandleShowResult);
}

void rewardbuttonslowmotion::HandleShowResult(eng::ShowResult result) {
    if (result != eng::ShowResult::Finished) return;
    closeRewardOffer(rewardbuton, rewardbuton2, nothanks, rewardcanvas);
    engine().time().setTimeScale(kRewardScale);
    eng::analytics(engine()).customEvent("v2slowmotionrewardcompleted", "v2slowmotionrewardcompleted",
                                         slowmotionrewardcompleted);
}

}  // namespace game
