#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Button.h"

namespace game {

// The roster of a roster level: eleven reward ragdolls, slots 0 to 10, each unlocked for
// good by a finished rewarded video ("ragdoll_reward_<n>" = 1). It shows one locked
// ragdoll at a time at its own position; the change button steps to the next locked one
// and the reward button offers the one on show. After a finished or skipped video the
// player leaves the level in the direction of travel (one that failed to play leaves him
// here with the notice that says so) ("advancelevel", read with default 0):
// forward from the last level of the sequence wraps to the first and back from the first
// to the last, as the level changer steps. A roster with every slot unlocked is skipped
// at once in the direction of travel, and its reward button never asks for a video.
// While no video can be shown the reward button is dimmed; a press then brings up the
// no-video notice and the player stays.
class ragdoll_spawner : public eng::ComponentOf<ragdoll_spawner> {
public:
    static constexpr int kSlots = 11;

    std::string MyPlacementId = "rewardedVideo";  // what the readiness handler answers to
    std::string gameId;                           // empty: the primary game identifier
    bool testMode = false;                        // not read: test mode is always off
    int actual_scene_build = 0;
    std::vector<eng::Handle<eng::GameObject>> ragdolls_array;  // slot n's template at n
    int ragdoll_number = 0;                                    // the slot the next change looks at
    std::vector<eng::Handle<eng::GameObject>> Ragdollsatscene;
    eng::Handle<eng::Button> reward_button;
    int allrewardscompleted = 0;
    int new_rewardcompletedint = 0;
    int advance_level = 0;
    std::array<int, kSlots> ragdoll_reward{};  // "ragdoll_reward_0".."ragdoll_reward_10" as read at start

    void reflect(eng::Reflector& r) override;
    void onEnable() override;
    void start() override;

    void Change_ragdolls();
    // The reward button's action for the slot on show, one operation per slot.
    void ShowAd(int slot);
    void ShowAd0() { ShowAd(0); }
    void ShowAd1() { ShowAd(1); }
    void ShowAd2() { ShowAd(2); }
    void ShowAd3() { ShowAd(3); }
    void ShowAd4() { ShowAd(4); }
    void ShowAd5() { ShowAd(5); }
    void ShowAd6() { ShowAd(6); }
    void ShowAd7() { ShowAd(7); }
    void ShowAd8() { ShowAd(8); }
    void ShowAd9() { ShowAd(9); }
    void ShowAd10() { ShowAd(10); }
    void HandleShowResult(int slot, eng::ShowResult result);
    // Lights the reward button up again when the placement is the roster's own (it is
    // dimmed while no video can be shown, and a press then only says so).
    void OnAdsReady(std::string_view placementId);

    // The slot whose ragdoll is on show, -1 for none.
    int slotOnShow() const { return onShow_; }

private:
    void leaveLevel();
    void finishVideo(eng::ShowResult result) { HandleShowResult(requestedSlot_, result); }
    void loadWrapped(int buildIndex);
    void offer(int slot);

    int onShow_ = -1;
    int requestedSlot_ = -1;
    bool videoPending_ = false;  // a second tap while a video runs asks for nothing
    eng::Color readyTint_;       // the reward button's own tint, kept while it is dimmed
    bool tintKept_ = false;
    void showReadiness(bool ready);
    eng::Handle<eng::GameObject> shown_;
};

}  // namespace game
