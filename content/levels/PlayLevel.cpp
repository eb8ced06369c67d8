#include "content/levels/PlayLevel.h"

#include "content/characters/Cast.h"
#include "content/effects/ParticleLooks.h"
#include "content/levels/LevelKit.h"
#include "content/menus/SandboxMenus.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/ui/SliderBar.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelFraming.h"
#include "game/levels/RespawnLost.h"
#include "game/levels/StayInPlay.h"
#include "game/levels/TargetClock.h"
#include "game/levels/levelchange.h"
#include "game/levels/sliderunlock.h"
#include "game/levels/slowmotion.h"
#include "game/ragdolls/RestingRagdoll.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace content::levels {

namespace {

using eng::Color;
using eng::Vec3;

constexpr Color kPanel{0.12f, 0.12f, 0.14f, 0.78f};

eng::Vec3 spot(eng::GameObject& room, const char* name, eng::Quat* turn) {
    eng::GameObject* m = room.transform().find(name);
    if (!m) return {};
    if (turn) *turn = m->transform().rotation();
    return m->transform().position();
}

// Previous and next under the weapons' restart button, the slow-motion toggle below
// them. Both go through the level changer, so back on the first level wraps round to the
// last screen of the sequence as next on the last one wraps to the first (the pause menu
// leads to the main menu); the space level before the sequence has no way back.
void levelButtons(eng::Scene& scene, PlayLevel& level, int number) {
    eng::GameObject& hud = *level.hud;
    eng::Button& back = button(scene, hud, "PreviousLevel", "< BACK", {0, 1}, {18, -220}, {150, 52}, kPanel);
    eng::Button& next =
        button(scene, hud, "NextLevel", "NEXT >", {0, 1}, {178, -220}, {150, 52}, Color{0.10f, 0.42f, 0.18f, 0.85f});
    back.onClick.add(level.changer, &game::levelchange::previous_sceneload);
    back.gameObject().setActive(number > 0);
    next.onClick.add(level.changer, &game::levelchange::next_sceneload);

    eng::Button& slow = button(scene, hud, "SlowMotion", "SLOW-MO", {0, 1}, {18, -282}, {150, 52}, kPanel);
    auto& toggle = hud.addComponent<game::slowmotion>();
    toggle.slowmotionbuttonimage = slow.getComponent<eng::Image>();
    toggle.msfpscontroller = level.walker.walker;
    slow.onClick.add(&toggle, &game::slowmotion::slowmotion_ON);
}

}  // namespace

PlayLevel buildPlayLevel(eng::Scene& scene, RoomBuilder room, int number, const std::string& title,
                         const std::string& goal) {
    PlayLevel level;
    level.room = &room(scene);
    level.ragdollSpot = spot(*level.room, "Ragdoll spot", &level.ragdollTurn);
    eng::Quat playerTurn;
    const Vec3 feet = spot(*level.room, "Player spot", &playerTurn);
    level.walker = player::buildWalker(scene, feet, playerTurn.eulerAngles().y);
    level.weapons = scenes::buildWeaponRig(scene, *level.walker.camera);

    eng::GameObject& back = scene.createObject("Back");
    back.setTag("Back");
    level.keeper = &back.addComponent<game::somadasmagnitudes>();
    level.keeper->setEnabled(false);

    level.hud = &levelCanvas(scene, "Level HUD", 4);
    // The title carries the level's number in the order a player meets the levels; the
    // weapons' own label of the build index is put away, so the screen shows one number.
    if (eng::GameObject* index = level.weapons.canvas->transform().find("LevelNumber")) index->setActive(false);
    const std::string numbered = number > 0 ? "LEVEL " + std::to_string(number) + ": " + title : "BONUS: " + title;
    // Held upright, the title and goal lie over the middle of the view (the farm's red
    // barn, the house's roof): a plate under them keeps them readable.
    uprightPlate(scene, *level.hud, "TitlePlate", {12, -402}, {362, 108});
    eng::Text& damage = scenes::buildDamageText(scene, *level.hud);
    eng::Text& titleText = caption(scene, *level.hud, "LevelTitle", numbered, 26, {0, 1}, {24, -18}, {520, 36},
                                   eng::TextAnchor::UpperLeft, Color::rgb(255, 255, 255));
    eng::Text& goalText = caption(scene, *level.hud, "LevelGoal", goal, 19, {0, 1}, {24, -54}, {620, 50},
                                  eng::TextAnchor::UpperLeft, Color::rgb(190, 230, 255));
    // Held upright, the weapon buttons fill the right half of the top: the damage moves
    // to the top left, the title and goal under the buttons of the left side.
    placeUpright(*level.hud, damage.gameObject(), {0, 1}, {18, -12}, {340, 56});
    placeUpright(*level.hud, titleText.gameObject(), {0, 1}, {22, -410}, {340, 34});
    placeUpright(*level.hud, goalText.gameObject(), {0, 1}, {22, -446}, {340, 60});

    eng::GameObject& changer = scene.createObject("LevelChanger");
    level.changer = &changer.addComponent<game::levelchange>();
    level.changer->actual_level = number;
    levelButtons(scene, level, number);
    // The pause menus, so a level can always be paused and left for the main menu.
    menus::addLevelMenus(scene, {level.walker.camera, scene.find("Weapons"), level.weapons.canvas});

    level.framing = &level.walker.camera->addComponent<game::LevelFraming>();
    level.framing->walker = level.walker.walker;
    for (eng::GameObject* canvas : {level.hud, level.weapons.canvas, scene.find("Menus")})
        if (canvas) level.framing->clearOf.emplace_back(canvas);
    return level;
}

std::vector<eng::GameObject*> standRagdolls(eng::Scene& scene, Vec3 at, eng::Quat turn,
                                            std::initializer_list<int> looks, float spacing, bool respawn) {
    std::vector<eng::GameObject*> roots;
    const Vec3 side = turn * Vec3{1, 0, 0};
    float offset = -spacing * static_cast<float>(looks.size() - 1) / 2;
    for (int look : looks) {
        auto r = ragdolls::buildGameRagdoll(scene, cast::throwerLook(look), at + side * offset, turn);
        r.parts.root->addComponent<game::RestingRagdoll>();
        r.parts.root->addComponent<game::StayInPlay>();
        if (respawn) respawnWhenLost(scene, *r.parts.root);
        roots.push_back(r.parts.root);
        offset += spacing;
    }
    return roots;
}

void respawnWhenLost(eng::Scene& scene, eng::GameObject& live) {
    eng::GameObject* keeper = scene.find("Respawns");
    if (!keeper) keeper = &scene.createObject("Respawns");
    auto* respawns = keeper->getComponent<game::RespawnLost>();
    if (!respawns) respawns = &keeper->addComponent<game::RespawnLost>();
    respawns->watch(live, scene.templates().instantiate(live));
}

eng::GameObject& winEffect(eng::Scene& scene, Vec3 at) {
    eng::GameObject& o = scene.createObject("WinEffect");
    o.transform().setPosition(at + Vec3{0, 3, 0});
    o.transform().setRotation(eng::Quat::euler(90, 0, 0));  // the cone opens downwards
    o.addComponent<eng::ParticleSystem>(looks::kWinShower);
    o.setActive(false);
    return o;
}

eng::Text& lossCaption(eng::Scene& scene, const PlayLevel& level, const char* name, const std::string& text) {
    eng::Text& lost = caption(scene, *level.hud, name, text, 64, {0.5f, 0.5f}, {0, 90}, {1100, 110},
                              eng::TextAnchor::MiddleCenter, Color::rgb(255, 110, 90));
    lost.gameObject().setActive(false);
    // Held upright: wrapped inside the screen, over the ground below the middle of the view.
    placeUpright(*level.hud, lost.gameObject(), {0.5f, 0.5f}, {0, -250}, {620, 200});
    return lost;
}

game::sliderunlock& addDamageTarget(eng::Scene& scene, const PlayLevel& level, Vec3 effectAt, float damage) {
    eng::GameObject& hud = *level.hud;
    eng::GameObject& o = scene.createObject("DamageTarget", &hud);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.place({0.5f, 1}, {0, -84}, {440, 24});
    rt.pivot = {0.5f, 1};
    eng::Slider& slider = ui::addSliderBar(scene, o, {Color{0, 0, 0, 0.5f}, 12, {3, 3}, Color::rgb(90, 220, 110), 9});
    slider.minValue = 0;
    slider.maxValue = damage;
    slider.interactable = false;  // it shows the damage; the player cannot drag it
    // Over the whole bar, whatever size it takes (narrower held upright).
    caption(scene, o, "Goal", "TARGET " + std::to_string(static_cast<int>(damage)), 16, {0.5f, 0.5f}, {0, 0}, {440, 24})
        .getComponent<eng::RectTransform>()
        ->stretch();

    auto& target = o.addComponent<game::sliderunlock>();
    target.unlockslider = &slider;
    target.target = damage;
    target.somadasmagnitudesvar = level.keeper;
    target.newlevelparticles = &winEffect(scene, effectAt);
    target.winaudio = &switchedSound(o, "applause");
    target.gameoversource = &switchedSound(*level.hud, "alarm", 0.7f);
    eng::Text& win = caption(scene, hud, "WinLevelText", "LEVEL COMPLETE!", 72, {0.5f, 0.5f}, {0, 90}, {1000, 110},
                             eng::TextAnchor::MiddleCenter, Color::rgb(120, 255, 140));
    win.gameObject().setActive(false);
    placeUpright(hud, win.gameObject(), {0.5f, 0.5f}, {0, -250}, {620, 200});
    target.winleveltext = &win;
    target.gameovertext = &lossCaption(scene, level, "GameOverText", "TIME IS UP - TRY AGAIN");

    auto& clock = o.addComponent<game::TargetClock>();
    clock.target = &target;
    clock.text = &caption(scene, hud, "TargetTime", "TIME 60", 24, {0.5f, 1}, {0, -112}, {300, 34});
    // Under the goal line on a phone held upright.
    placeUpright(hud, o, {0, 1}, {18, -536}, {340, 24});
    placeUpright(hud, clock.text->gameObject(), {0, 1}, {18, -566}, {340, 34});
    return target;
}

void addPlayerBody(eng::Scene& scene, const PlayLevel& level) {
    eng::GameObject& o = scene.createObject("PlayerBody", level.walker.player);
    o.setTag("Player");
    auto& body = o.addComponent<eng::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& shape = o.addComponent<eng::CapsuleCollider>();
    shape.isTrigger = true;
    shape.radius = 0.4f;
    shape.height = 1.8f;
}

}  // namespace content::levels
