// The bonus farm of the main menu: a sandbox on the farm with the whole cast of ragdolls,
// pigs and the pit, and the two buttons that clear the yard.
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
#include "game/levels/levelchange.h"
#include "game/levels/restart_button.h"
#include "game/levels/restartbutton.h"
#include "game/monetization/adsforbonus.h"
#include "game/monetization/advertisingstart.h"
#include "game/ragdolls/RestingRagdoll.h"

namespace content::levels {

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
    // The clearing buttons take them away for good.
    standRagdolls(scene, front, level.ragdollTurn, {0, 1, 2, 3, 4}, 1.4f, false);
    standRagdolls(scene, front + Vec3{0, 0, -2.5f}, level.ragdollTurn, {5, 6, 7, 9}, 1.6f, false);
    for (int i = 0; i < 4; ++i)
        pitPig(scene, pitAt + Vec3{-4.5f + 3 * static_cast<float>(i), 0, 2.8f}, 40.f * static_cast<float>(i), false);

    // Clearing: the full clear brings a fresh man in at the ragdoll spot.
    eng::GameObject& fresh = scene.templates().createObject("FreshMan");
    ragdolls::buildManInSuit(scene.templates(), {}, {}, &fresh);
    fresh.addComponent<game::RestingRagdoll>();
    eng::GameObject& buttons = scene.createObject("ClearButtons");
    auto& full = buttons.addComponent<game::restart_button>();
    full.objects_full.emplace_back(&fresh);
    full.InstantiatePosition = &marker(scene, "FreshManSpot", level.ragdollSpot, level.ragdollTurn);
    auto& small = buttons.addComponent<game::restartbutton>();
    const eng::Color panel{0.12f, 0.12f, 0.14f, 0.78f};
    button(scene, *level.hud, "NewMan", "CLEAR ALL", {0, 1}, {18, -220}, {150, 52}, panel)
        .onClick.add(&full, &game::restart_button::restart);
    button(scene, *level.hud, "ClearRagdolls", "CLEAR", {0, 1}, {178, -220}, {150, 52}, panel)
        .onClick.add(&small, &game::restartbutton::clearbutton2);

    // A free sandbox pays its way with an interstitial every minute of play.
    eng::GameObject& adverts = scene.createObject("Adverts");
    adverts.addComponent<game::advertisingstart>();
    adverts.addComponent<game::adsforbonus>();
}

}  // namespace content::levels
