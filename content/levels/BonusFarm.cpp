// The bonus farm of the main menu: a sandbox on the farm with the whole cast of ragdolls,
// pigs and the pit, a score for every burst, and the two buttons that clear the yard.
#include "content/characters/Cast.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "content/levels/Pit.h"
#include "content/levels/PlayLevel.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/rooms/Rooms.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/BurstBonus.h"
#include "game/levels/RespawnLost.h"
#include "game/levels/StayInPlay.h"
#include "game/levels/levelchange.h"
#include "game/levels/restart_button.h"
#include "game/levels/restartbutton.h"
#include "game/monetization/adsforbonus.h"
#include "game/monetization/advertisingstart.h"
#include "game/ragdolls/GoreRig.h"
#include "game/ragdolls/RestingRagdoll.h"
#include "game/ragdolls/head_lost.h"
#include "game/ragdolls/magnitude_gore.h"

namespace content::levels {

namespace {

// The caption and the score of a burst.
game::BurstBonus& addBurstBonus(eng::Scene& scene, const PlayLevel& level) {
    eng::Text& shown = caption(scene, *level.hud, "BurstBonus", "BURST +500", 54, {0.5f, 0.5f}, {0, 90}, {900, 80},
                               eng::TextAnchor::MiddleCenter, eng::Color::rgb(255, 120, 90));
    shown.gameObject().setActive(false);
    auto& bonus = level.hud->addComponent<game::BurstBonus>();
    bonus.keeper = level.keeper;
    bonus.caption = &shown.gameObject();
    return bonus;
}

// The root object called `name` made last.
eng::GameObject* newestRoot(eng::Scene& scene, std::string_view name) {
    const auto& objects = scene.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if ((*it)->name() == name && !(*it)->transform().parent()) return it->get();
    return nullptr;
}

}  // namespace

void buildBonusFarm(eng::Scene& scene) {
    using eng::Vec3;
    PlayLevel level = buildPlayLevel(scene, buildFarm, 0, "BONUS FARM", "No goal, no clock: have fun");
    // A sandbox, not a level of the sequence: no stepping from here.
    for (const char* b : {"Level HUD/PreviousLevel", "Level HUD/NextLevel"})
        if (eng::GameObject* o = scene.findPath(b)) o->setActive(false);
    level.changer->gameObject().setActive(false);
    scene.findPath("Level HUD/LevelTitle")->getComponent<eng::Text>()->text = "BONUS FARM";

    // The front row a step nearer the player than the farm's own pigs, the pit right
    // behind it.
    const Vec3 front = level.ragdollSpot + Vec3{0, 0, -1.5f};
    const Vec3 pitAt = front + Vec3{0, 0, 2.15f};
    buildPit(scene, pitAt, level.keeper, *level.hud);
    game::BurstBonus& bursts = addBurstBonus(scene, level);

    // Everyone here bursts into a burst that scores, and one lost to a burst or the pit
    // is replaced as in the levels, until a clearing button takes the yard away.
    eng::GameObject& fresh = *ragdolls::buildManInSuit(scene.templates(), {}).parts.root;
    fresh.setName("FreshMan");
    fresh.addComponent<game::RestingRagdoll>();
    fresh.addComponent<game::StayInPlay>();
    ragdolls::countBursts(fresh, bursts);
    std::vector<eng::GameObject*> yard = standRagdolls(scene, front, level.ragdollTurn, {0, 1, 2, 3, 4}, 1.4f, false);
    for (eng::GameObject* r :
         standRagdolls(scene, front + Vec3{0, 0, -2.5f}, level.ragdollTurn, {5, 6, 7, 9}, 1.6f, false))
        yard.push_back(r);
    for (eng::GameObject* r : yard) {
        ragdolls::countBursts(*r, bursts);
        respawnWhenLost(scene, *r);
    }
    for (int i = 0; i < 4; ++i)
        pitPig(scene, pitAt + Vec3{-4.5f + 3 * static_cast<float>(i), 0, 2.8f}, 40.f * static_cast<float>(i));

    // Clearing: the full clear brings a fresh man in at the ragdoll spot, who is then
    // the one replaced when lost; the small one leaves the yard empty.
    eng::GameObject& buttons = scene.createObject("ClearButtons");
    auto& full = buttons.addComponent<game::restart_button>();
    full.objects_full.emplace_back(&fresh);
    full.InstantiatePosition = &marker(scene, "FreshManSpot", level.ragdollSpot, level.ragdollTurn);
    auto& small = buttons.addComponent<game::restartbutton>();
    auto& respawns = *scene.findComponent<game::RespawnLost>();
    const eng::Color panel{0.12f, 0.12f, 0.14f, 0.78f};
    eng::Button& clearAll = button(scene, *level.hud, "NewMan", "CLEAR ALL", {0, 1}, {18, -220}, {150, 52}, panel);
    clearAll.onClick.add(&full, &game::restart_button::restart);
    clearAll.onClick.add(&respawns, &game::RespawnLost::forget);
    clearAll.onClick.add([&scene] {
        if (eng::GameObject* man = newestRoot(scene, "FreshMan")) respawnWhenLost(scene, *man);
    });
    eng::Button& clear = button(scene, *level.hud, "ClearRagdolls", "CLEAR", {0, 1}, {178, -220}, {150, 52}, panel);
    clear.onClick.add(&small, &game::restartbutton::clearbutton2);
    clear.onClick.add(&respawns, &game::RespawnLost::forget);

    // A free sandbox pays its way with an interstitial every minute of play.
    eng::GameObject& adverts = scene.createObject("Adverts");
    adverts.addComponent<game::advertisingstart>();
    adverts.addComponent<game::adsforbonus>();
}

}  // namespace content::levels
