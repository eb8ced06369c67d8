#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Image.h"

namespace game {

// The ragdoll thrower, live while its object is active (weapon 4 of the weapon switch).
// A tap on a target throws a copy of ragdoll `ragdoll_number` from the muzzle toward the
// tapped point at a speed drawn from minforce..maxforce, shows the arm for 0.3 s, removes
// the copy 11 s later and stores 4 under "weapon_number". Every body of the copy flies at
// the throw speed, so the ragdoll leaves whole instead of being yanked along by its root.
//
// Ragdolls 0 to 2 are always there; ragdoll k (3..13) once reward slot k - 3 holds 1. The
// slots are read when the scene starts; `Change_ragdoll_UI` moves on to the next available
// one, shows its picture and stores the choice under "ragdoll_number_weapon".
//
// `ShowAd` and `ShowAd_woman` each ask for one rewarded video. A finished one grants the
// police ragdoll (3) or the woman (5): their keys, and the ragdoll's reward slot as well,
// without which the grant would unlock nothing. In the level sequence (3..24) a finished
// or skipped video then moves on to the next build index; one that failed to play says
// so and leaves the player where he is. Elsewhere the scene goes on: a granted ragdoll
// is unlocked and chosen at once and the thrower taken in hand (the weapon switch's
// `changetoRAGDOLL`); reloading the scene, as it did, threw the player's damage away.
class ragdollinstantiate : public eng::ComponentOf<ragdollinstantiate> {
public:
    static constexpr int kRagdolls = 14;
    static constexpr int kSlots = 11;
    static constexpr float kLifetime = 11;
    static constexpr int kPoliceRagdoll = 3, kWomanRagdoll = 5;

    eng::Handle<eng::GameObject> arm;
    std::vector<eng::Handle<eng::Image>> ragdoll_images;  // one per ragdoll index
    std::vector<eng::Handle<eng::GameObject>> ragdoll;    // the 14 templates
    eng::Handle<eng::GameObject> endgun;                  // the muzzle
    int ragdoll_number = 0;
    float throwSpeed = 0;
    std::string placementId = "rewardedVideo";
    // Below the 18 m/s at which a flying ragdoll's own gore takes its head off.
    float minforce = 12;
    float maxforce = 16;
    int level = 0;
    std::string gameId;  // empty: the primary game identifier of the game's settings
    int cop_rewardcompletedint = 0;
    int woman_rewardcompletedint = 0;
    int actual_scene_build = 0;
    std::array<int, kSlots> ragdoll_reward{};  // ragdoll_reward_0 .. ragdoll_reward_10

    void reflect(eng::Reflector& r) override;
    void update() override { stonemouseclick(); }

    void stonemouseclick();
    void Change_ragdoll_UI();
    eng::Routine armdesable();
    void ShowAd();
    void ShowAd_woman();
    void HandleShowResult(eng::ShowResult result);
    void HandleShowResult3(eng::ShowResult result);

protected:
    void start() override;

private:
    // Shows picture j alone, chooses ragdoll j and stores the choice.
    void take(int j);
    // Shows the picture of the current choice alone, changing nothing else.
    void showChosenPicture();
    void requestVideo(void (ragdollinstantiate::*handler)(eng::ShowResult));
    // After a reward's result: the next level in the sequence, else `granted` (a ragdoll
    // index, -1 for none) unlocked and chosen here.
    void moveOn(int granted);
};

}  // namespace game
