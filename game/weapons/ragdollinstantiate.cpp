#include "game/weapons/ragdollinstantiate.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/SavedKeys.h"
#include "game/monetization/EarnedOffer.h"
#include "game/monetization/NoVideoNotice.h"
#include "game/weapons/LauncherFrame.h"
#include "game/weapons/gamecontroller.h"

namespace game {

namespace {

// The level scenes in which the pictures are brought in line with the stored choice.
bool isPicturedLevel(int buildIndex) { return buildIndex >= 3 && buildIndex <= 21 && buildIndex % 2 == 1; }

// The level sequence, where a reward's result steps on to the next build index.
constexpr int kFirstLevel = 3, kLastLevel = 24;

// Reward slot of a thrower ragdoll: ragdoll k is unlocked by slot k - 3.
constexpr int slotOf(int ragdollIndex) { return ragdollIndex - 3; }

// The ragdoll thrower's place among the weapons ("weapon_number").
constexpr int kThrowerWeapon = 4;

bool inLevelSequence(int buildIndex) { return buildIndex >= kFirstLevel && buildIndex <= kLastLevel; }

}  // namespace

void ragdollinstantiate::reflect(eng::Reflector& r) {
    r.field("arm", arm);
    r.field("ragdoll_images", ragdoll_images);
    r.field("ragdoll", ragdoll);
    r.field("endgun", endgun);
    r.field("ragdoll_number", ragdoll_number);
    r.field("throwSpeed", throwSpeed);
    r.field("placementId", placementId);
    r.field("minforce", minforce);
    r.field("maxforce", maxforce);
    r.field("level", level);
    r.field("gameId", gameId);
    r.field("cop_rewardcompletedint", cop_rewardcompletedint);
    r.field("woman_rewardcompletedint", woman_rewardcompletedint);
    r.field("actual_scene_build", actual_scene_build);
    for (size_t k = 0; k < ragdoll_reward.size(); ++k) r.field(kRagdollRewards[k].name, ragdoll_reward[k]);
    r.operation("stonemouseclick", this, &ragdollinstantiate::stonemouseclick);
    r.operation("Change_ragdoll_UI", this, &ragdollinstantiate::Change_ragdoll_UI);
    r.operation("ShowAd", this, &ragdollinstantiate::ShowAd);
    r.operation("ShowAd_woman", this, &ragdollinstantiate::ShowAd_woman);
}

void ragdollinstantiate::start() {
    eng::Preferences& store = eng::prefs(engine());
    for (size_t k = 0; k < ragdoll_reward.size(); ++k) ragdoll_reward[k] = get(store, kRagdollRewards[k], 0);
    actual_scene_build = level = scene().buildIndex();
    if (gameId.empty()) {
        if (auto* s = engine().system<eng::GameSettings>()) gameId = s->values.primaryGameId;
    }
    if (auto* ads = engine().system<eng::AdService>()) ads->initialize(gameId, false);
    ragdoll_number = get(store, kRagdollNumberWeapon, 0);
    if (isPicturedLevel(level)) {
        if (ragdoll_number == 0) {
            Change_ragdoll_UI();
            ragdoll_number = 0;
            Change_ragdoll_UI();
        } else {
            --ragdoll_number;
            Change_ragdoll_UI();
        }
    } else {
        // Elsewhere the choice stays as stored; its picture is the one shown, so that the
        // control never shows one ragdoll while another is thrown.
        showChosenPicture();
    }
}

void ragdollinstantiate::Change_ragdoll_UI() {
    bool passedLocked = false;
    for (;;) {
        const int r = ragdoll_number;
        if (r < 0 || r >= kRagdolls) {
            ragdoll_number = 0;
            continue;
        }
        if (r == 0 || r == 1) return take(r + 1);
        if (r == kRagdolls - 1) return take(0);
        const int slot = ragdoll_reward[static_cast<size_t>(slotOf(r + 1))];
        if (slot == 1) return take(r + 1);
        if (slot != 0) {
            // A slot holding anything but 0 or 1 ends the walk where it is.
            if (passedLocked) set(eng::prefs(engine()), kRagdollNumberWeapon, r);
            return;
        }
        ragdoll_number = r + 1;  // locked: pass over it
        passedLocked = true;
    }
}

void ragdollinstantiate::take(int j) {
    for (auto& image : ragdoll_images)
        if (eng::Image* i = image.get()) i->setEnabled(false);
    ragdoll_number = j;
    if (j >= 0 && static_cast<size_t>(j) < ragdoll_images.size())
        if (eng::Image* i = ragdoll_images[static_cast<size_t>(j)].get()) i->setEnabled(true);
    set(eng::prefs(engine()), kRagdollNumberWeapon, j);
}

void ragdollinstantiate::showChosenPicture() {
    if (ragdoll_number < 0 || static_cast<size_t>(ragdoll_number) >= ragdoll_images.size()) return;
    for (size_t k = 0; k < ragdoll_images.size(); ++k)
        if (eng::Image* i = ragdoll_images[k].get()) i->setEnabled(static_cast<int>(k) == ragdoll_number);
}

void ragdollinstantiate::stonemouseclick() {
    auto hit = launcher::tapTarget(*this);
    if (!hit) return;
    eng::GameObject* muzzle = endgun.get();
    if (!muzzle || ragdoll_number < 0 || static_cast<size_t>(ragdoll_number) >= ragdoll.size()) return;
    eng::GameObject* tpl = ragdoll[static_cast<size_t>(ragdoll_number)].get();
    if (!tpl) return;

    const eng::Vec3 from = muzzle->transform().position();
    const eng::Vec3 direction = (hit->point - from).normalized();
    throwSpeed = engine().random().range(minforce, maxforce);
    const eng::Quat turn = ragdoll_number == kWomanRagdoll ? transform().rotation() : muzzle->transform().rotation();
    eng::GameObject& copy = scene().instantiate(*tpl, from, turn);
    for (eng::Rigidbody* body : copy.getComponentsInChildren<eng::Rigidbody>(true))
        body->setVelocity(direction * throwSpeed);
    if (eng::GameObject* a = arm.get()) a->setActive(true);
    scene().destroy(copy, kLifetime);
    startRoutine(armdesable(), "armdesable");
    set(eng::prefs(engine()), kWeaponNumber, 4);
}

eng::Routine ragdollinstantiate::armdesable() {
    co_await eng::Wait::seconds(0.3f);
    if (eng::GameObject* a = arm.get()) a->setActive(false);
}

void ragdollinstantiate::ShowAd() { requestVideo(&ragdollinstantiate::HandleShowResult); }
void ragdollinstantiate::ShowAd_woman() { requestVideo(&ragdollinstantiate::HandleShowResult3); }

void ragdollinstantiate::requestVideo(void (ragdollinstantiate::*handler)(eng::ShowResult)) {
    auto* ads = engine().system<eng::AdService>();
    if (!ads) return;
    auto content = ads->content(placementId);
    if (!content || !content->isVideo()) {
        NoVideoNotice::show(scene());  // the player learns why nothing plays
        return;
    }
    eng::Handle<ragdollinstantiate> self(this);
    ads->show(*content, [self, handler](eng::ShowResult result) {
        ragdollinstantiate* me = self.get();
        if (!me) return;
        // A video that could not play says so and leaves the player where he is, to try
        // again, as a press with no video does.
        if (result == eng::ShowResult::Failed) {
            NoVideoNotice::show(me->scene(), NoVideoNotice::kFailedText);
            return;
        }
        (me->*handler)(result);
    });
}

void ragdollinstantiate::HandleShowResult(eng::ShowResult result) {
    if (result == eng::ShowResult::Finished) {
        eng::Preferences& store = eng::prefs(engine());
        set(store, kRagdollCop, 1);
        set(store, kRagdollCharacter, kPoliceRagdoll);
        set(store, kRagdollRewards[slotOf(kPoliceRagdoll)], 1);
        // Outside the levels the scene opens again with the thrower in hand and the new
        // ragdoll chosen, so the first tap throws what the video earned.
        if (!inLevelSequence(scene().buildIndex())) {
            set(store, kWeaponNumber, kThrowerWeapon);
            set(store, kRagdollNumberWeapon, kPoliceRagdoll);
        }
        engine().time().setTimeScale(1);
        eng::analytics(engine()).customEvent("cop_rewardcompleted", "cop_rewardcompleted", cop_rewardcompletedint);
        ++cop_rewardcompletedint;
        moveOn(kPoliceRagdoll);
        return;
    }
    moveOn(-1);
}

void ragdollinstantiate::HandleShowResult3(eng::ShowResult result) {
    if (result == eng::ShowResult::Finished) {
        eng::Preferences& store = eng::prefs(engine());
        set(store, kRagdollWoman, 1);
        set(store, kRagdollCharacter, kWomanRagdoll);
        set(store, kRagdollRewards[slotOf(kWomanRagdoll)], 1);
        // Outside the levels the scene opens again with the thrower in hand and the new
        // ragdoll chosen, so the first tap throws what the video earned.
        if (!inLevelSequence(scene().buildIndex())) {
            set(store, kWeaponNumber, kThrowerWeapon);
            set(store, kRagdollNumberWeapon, kWomanRagdoll);
        }
        engine().time().setTimeScale(1);
        eng::analytics(engine()).customEvent("woman_rewardcompleted", "woman_rewardcompleted",
                                             woman_rewardcompletedint);
        ++woman_rewardcompletedint;
        moveOn(kWomanRagdoll);
        return;
    }
    moveOn(-1);
}

void ragdollinstantiate::moveOn(int granted) {
    actual_scene_build = scene().buildIndex();
    if (inLevelSequence(actual_scene_build)) {
        engine().loadScene(actual_scene_build + 1);
        return;
    }
    // Outside the levels the player stays in the scene: opening it again threw away the
    // damage he had run up (the sum starts afresh with the scene) for a ragdoll that can
    // be his at once. What the video earned is chosen now, with the thrower in hand.
    if (granted < 0) return;
    ragdoll_reward[static_cast<size_t>(slotOf(granted))] = 1;
    for (EarnedOffer* offer : scene().findComponents<EarnedOffer>(true)) offer->refresh();
    take(granted);
    if (auto* weapons = scene().findComponent<gamecontroller>(true)) weapons->changetoRAGDOLL();
}

}  // namespace game
