/*
 * Offers reward ragdolls one at a time in exchange for rewarded videos. At start the unlock flags
 * are read from the preferences; then either the level is left at once or Change_ragdolls finds a
 * locked slot for offer, which places the ragdoll and points the reward button at that slot's
 * action. A press goes through ShowAd to the video, whose outcome returns through finishVideo to
 * HandleShowResult, which stores a finished video's unlock.
 */
#include "game/levels/ragdoll_spawner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/levels/LevelSequence.h"
#include "game/levels/RewardedVideo.h"
#include "game/monetization/AdsCommon.h"

namespace game {

namespace {

using SlotAction = void (ragdoll_spawner::*)();
// Indexed by slot, as are the names below: entry n of both must belong to slot n, since reflect
// pairs them by index and offer picks the button's action from here.
constexpr std::array<SlotAction, ragdoll_spawner::kSlots> kSlotActions = {
    &ragdoll_spawner::ShowAd0, &ragdoll_spawner::ShowAd1, &ragdoll_spawner::ShowAd2,  &ragdoll_spawner::ShowAd3,
    &ragdoll_spawner::ShowAd4, &ragdoll_spawner::ShowAd5, &ragdoll_spawner::ShowAd6,  &ragdoll_spawner::ShowAd7,
    &ragdoll_spawner::ShowAd8, &ragdoll_spawner::ShowAd9, &ragdoll_spawner::ShowAd10,
};
const char* const kSlotActionNames[] = {"ShowAd0", "ShowAd1", "ShowAd2", "ShowAd3", "ShowAd4", "ShowAd5",
                                        "ShowAd6", "ShowAd7", "ShowAd8", "ShowAd9", "ShowAd10"};

}  // namespace

void ragdoll_spawner::reflect(eng::Reflector& r) {
    r.field("MyPlacementId", MyPlacementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.field("actual_scene_build", actual_scene_build);
    r.field("ragdolls_array", ragdolls_array);
    r.field("ragdoll_number", ragdoll_number);
    r.field("Ragdollsatscene", Ragdollsatscene);
    r.field("reward_button", reward_button);
    r.field("allrewardscompleted", allrewardscompleted);
    r.field("new_rewardcompletedint", new_rewardcompletedint);
    r.field("advance_level", advance_level);
    for (int n = 0; n < kSlots; ++n) {
        // The slot fields are named after their keys.
        const std::string name(kRagdollRewards[static_cast<size_t>(n)].name);
        r.field(name, ragdoll_reward[static_cast<size_t>(n)]);
    }
    r.operation("Change_ragdolls", this, &ragdoll_spawner::Change_ragdolls);
    for (int n = 0; n < kSlots; ++n) r.operation(kSlotActionNames[n], this, kSlotActions[static_cast<size_t>(n)]);
}

void ragdoll_spawner::onEnable() {
    gameId = primaryGameId(engine(), gameId);
    initialiseAds(engine(), gameId);
}

void ragdoll_spawner::start() {
    // The reward button follows the rewarded placement's readiness: dimmed while there
    // is no video to show, live again once the ad service reports one.
    eng::ads(engine()).onReady.add(this, &ragdoll_spawner::OnAdsReady);
    eng::Preferences& prefs = eng::prefs(engine());
    for (int n = 0; n < kSlots; ++n)
        ragdoll_reward[static_cast<size_t>(n)] = get(prefs, kRagdollRewards[static_cast<size_t>(n)], 0);
    advance_level = get(prefs, kAdvanceLevel, 0);
    const bool allUnlocked = std::all_of(ragdoll_reward.begin(), ragdoll_reward.end(), [](int v) { return v == 1; });
    // The flag is written before it is read back, so the visit that first finds all eleven slots
    // at 1 already leaves. A flag stored earlier also counts, whatever the slots say now.
    if ((advance_level == kBack || advance_level == kForward) && allUnlocked) set(prefs, kAllRewardsCompleted, 1);
    allrewardscompleted = get(prefs, kAllRewardsCompleted, 0);
    if (allrewardscompleted == 1) {
        leaveLevel();
    } else if (allrewardscompleted == 0) {
        ragdoll_number = 0;
        Change_ragdolls();
    }
}

// Starts at ragdoll_number and passes over unlocked slots. With slots 0 and 1 unlocked and 2
// locked, a start at 0 takes three passes, offers slot 2 and leaves ragdoll_number at 3 for the
// next change.
void ragdoll_spawner::Change_ragdolls() {
    // Each slot is looked at once per change; with none locked nothing is offered.
    for (int looked = 0; looked < kSlots; ++looked) {
        Ragdollsatscene.clear();
        for (const char* tag : {"Enemy", "Robot"})
            for (eng::GameObject* o : scene().findAllWithTag(tag)) {
                Ragdollsatscene.emplace_back(o);
                scene().destroy(*o);
            }
        // The limbs carry the tags; their untagged root goes with them.
        scene().destroy(shown_);
        // Reset before the search goes on, so that OnAdsReady leaves the button alone if no slot
        // ends up on offer.
        onShow_ = -1;

        const int n = ragdoll_number;
        // The step below keeps the number within 0 to 10 (10 goes to 0), so only a value set
        // elsewhere gets here; it loads the next build index whatever advance_level says.
        if (n < 0 || n >= kSlots) {
            loadWrapped(scene().buildIndex() + 1);
            return;
        }
        const int state = ragdoll_reward[static_cast<size_t>(n)];
        if (state != 0 && state != 1) return;
        ragdoll_number = (n + 1) % kSlots;
        if (state == 0) {
            offer(n);
            return;
        }
    }
    // Every slot unlocked: there is nothing to offer, so the button asks for nothing.
    if (eng::Button* b = reward_button.get()) {
        b->onClick.clear();
        b->interactable = false;
    }
}

void ragdoll_spawner::offer(int slot) {
    const eng::GameObject* original =
        static_cast<size_t>(slot) < ragdolls_array.size() ? ragdolls_array[static_cast<size_t>(slot)].get() : nullptr;
    eng::Random& random = engine().random();
    // All three are drawn even without a template, so each offer takes the same number of draws.
    // Draws of 10, 70 and 5 give Euler angles of 10, -70 and -5.
    const int a = random.range(0, 40);
    const int b = random.range(60, 90);
    const int c = random.range(0, 20);
    if (original) {
        const eng::Quat turn = eng::Quat::euler(static_cast<float>(a), static_cast<float>(-b), static_cast<float>(-c));
        shown_ = &scene().instantiate(*original, transform().position(), turn);
    }
    onShow_ = slot;
    eng::Button* button = reward_button.get();
    if (!button) return;
    // Without this the action of the slot offered before would still run on a press.
    button->onClick.clear();
    button->onClick.add(this, kSlotActions[static_cast<size_t>(slot)]);
    button->interactable = true;
    showReadiness(eng::ads(engine()).isReady(MyPlacementId));
}

void ragdoll_spawner::showReadiness(bool ready) {
    eng::Button* b = reward_button.get();
    if (!b) return;
    // Taken once, before the button is first dimmed; taken again later it could be the dimmed
    // colour, and readiness would no longer show.
    if (!tintKept_) {
        readyTint_ = b->normalColor;
        tintKept_ = true;
    }
    // Dimmed while no video can be shown; a press then says so (the ad service's
    // notice) instead of being swallowed by a dead button.
    b->normalColor = ready ? readyTint_ : b->disabledColor;
}

void ragdoll_spawner::ShowAd(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    if (videoPending_) return;
    // Kept apart from onShow_ because the finish callback gets only the result, and the roster may
    // change during the video. Set after the pending check, so a second tap cannot redirect the
    // reward.
    requestedSlot_ = slot;
    showRewardedVideo(*this, "rewardedVideo", &ragdoll_spawner::videoPending_, &ragdoll_spawner::finishVideo);
}

void ragdoll_spawner::HandleShowResult(int slot, eng::ShowResult result) {
    if (result == eng::ShowResult::Failed) return;  // the notice says so; he may try again
    if (result == eng::ShowResult::Finished && slot >= 0 && slot < kSlots) {
        set(eng::prefs(engine()), kRagdollRewards[static_cast<size_t>(slot)], 1);
        engine().time().setTimeScale(1);
        eng::analytics(engine()).customEvent("new_rewardcompleted", "new_rewardcompleted", new_rewardcompletedint);
        ++new_rewardcompletedint;
    }
    leaveLevel();
}

void ragdoll_spawner::OnAdsReady(std::string_view placementId) {
    if (placementId != MyPlacementId || onShow_ < 0) return;
    showReadiness(true);
}

void ragdoll_spawner::leaveLevel() {
    actual_scene_build = scene().buildIndex();
    if (advance_level == kForward) loadWrapped(actual_scene_build + 1);
    if (advance_level == kBack) loadWrapped(actual_scene_build - 1);
}

void ragdoll_spawner::loadWrapped(int buildIndex) {
    // Within the level sequence a step past either end wraps, as the level changer does.
    const int here = scene().buildIndex();
    // The scene being left decides, not the target: from kLastLevel a step forward becomes
    // kFirstLevel, while from a scene outside the sequence the index is loaded as given.
    if (here >= kFirstLevel && here <= kLastLevel) {
        if (buildIndex > kLastLevel) buildIndex = kFirstLevel;
        if (buildIndex < kFirstLevel) buildIndex = kLastLevel;
    }
    engine().loadScene(buildIndex);
}

}  // namespace game
