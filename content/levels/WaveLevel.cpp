// A wave level: the player in an open place with the sandbox weapons, enemies walking in
// from ahead, thirty seconds to survive. The wave's number comes from the scene's build index, its room
// and difficulty from the wave tables.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "content/characters/Cast.h"
#include "content/characters/WalkingEnemy.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "content/levels/PlayLevel.h"
#include "content/levels/Waves.h"
#include "content/menus/SandboxMenus.h"
#include "content/player/WalkerRig.h"
#include "content/rooms/Rooms.h"
#include "content/scenes/WeaponRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelFraming.h"
#include "game/levels/WaveKnockdown.h"
#include "game/levels/collisiongameover.h"
#include "game/levels/raycastcollision.h"
#include "game/levels/timer.h"
#include "game/ragdolls/navmeshspeed.h"
#include "game/ragdolls/navmeshtarget.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/EnemyWaves.h"

namespace content::levels {

namespace {

using eng::Color;
using eng::Vec3;

// The room of each wave: the farm, the desert and the house open the first waves (as the
// main menu's themed waves), then the outdoor places take turns.
RoomBuilder roomOf(int wave) {
    switch (wave) {
        case 1: return buildFarm;
        case 3: return buildDesert;
        case 5: return buildHouse;
        default: break;
    }
    static constexpr std::array<RoomBuilder, 4> kTurns = {buildPark, buildFarm, buildDesert, buildHouse};
    return kTurns[static_cast<size_t>(wave) % kTurns.size()];
}

// The walking cast of a wave, the kinds in the order they come: zombies alone in the
// first waves, then soldiers among them, then aliens, then gorillas and skeletons too;
// each wave opens with another kind of the mix.
std::vector<int> looksOf(int wave) {
    static constexpr std::array kCast = {2, 1, 4, 6, 8};  // zombie, soldier, alien, gorilla, skeleton
    const size_t kinds = wave < 10 ? 1 : wave < 20 ? 2 : wave < 30 ? 3 : kCast.size();
    std::vector<int> looks;
    for (size_t i = 0; i < kinds; ++i) looks.push_back(kCast[(i + static_cast<size_t>(wave)) % kinds]);
    return looks;
}

// The enemy of a wave, as the spawner copies it: it walks after the player at the wave's
// pace, its sight ray and its touch end the wave, and any hit of the weapons knocks it
// down for good.
eng::GameObject& waveEnemy(eng::Scene& scene, int look, const WaveDesign& design) {
    WalkingEnemyParts enemy = buildWalkingEnemy(scene.templates(), cast::throwerLook(look));
    eng::GameObject& root = *enemy.body.root;
    root.addComponent<game::navmeshtarget>();
    auto& pace = root.addComponent<game::navmeshspeed>();
    pace.navspeed = design.speed;
    pace.navacell = design.acceleration;
    auto& sight = root.addComponent<game::raycastcollision>();
    sight.torsodirection = enemy.body.chest;
    // Its loss is reported by build index, as the wave timer reports a win.
    sight.gamelevelint = scene.buildIndex();
    auto& health = root.addComponent<game::EnemyHealth>();
    health.startingHealth = 1;
    health.spawn = &root;
    for (eng::Rigidbody* bone : enemy.bodies) {
        health.enemy_rigidibodies.emplace_back(bone);
        bone->gameObject().addComponent<game::WaveKnockdown>();
    }
    return root;
}

// Where the enemies appear: on an arc ahead of the player, facing them, so that each one
// walks in where the player sees it; staggered 0, 2 and 4 m further off, and kept on
// the room's ground (every wave room is at least 60 m across).
void spawnPoints(eng::Scene& scene, game::EnemyWaves& spawner, Vec3 feet, float yaw, const WaveDesign& design) {
    constexpr int kPoints = 7;
    eng::GameObject& parent = spawner.gameObject();
    for (int i = 0; i < kPoints; ++i) {
        // Centre first, then alternately right and left of it, further out each time.
        const int side = (i + 1) / 2 * (i % 2 ? 1 : -1);
        const float a = (yaw + design.spread * static_cast<float>(side) / (kPoints / 2)) * eng::kDegToRad;
        const float r = design.spawnRadius + 2.f * static_cast<float>(i % 3);
        const Vec3 at{std::clamp(feet.x + std::sin(a) * r, -27.f, 27.f), feet.y,
                      std::clamp(feet.z + std::cos(a) * r, -27.f, 27.f)};
        eng::GameObject& point = scene.createObject("Spawn point", &parent);
        point.transform().setPosition(at);
        point.transform().lookAt({feet.x, at.y, feet.z});
        spawner.spawnPoints.emplace_back(&point);
    }
}

}  // namespace

void buildWave(eng::Scene& scene) {
    const int wave = std::max(1, scene.buildIndex() - 2);
    const WaveDesign design = waveDesign(wave);
    const RoomBuilder builder = roomOf(wave);
    eng::GameObject& room = builder(scene);
    eng::GameObject* spot = room.transform().find("Player spot");
    const Vec3 feet = spot ? spot->transform().position() : Vec3{};
    // The farm's yard and the house's garden are fenced, with the barn and the house
    // across the way ahead: a wave there is fought facing the open fields behind the
    // spot, where the enemies can come from anywhere on their arc.
    const bool fenced = builder == buildFarm || builder == buildHouse;
    const float yaw = (spot ? spot->transform().rotation().eulerAngles().y : 0) + (fenced ? 180.f : 0.f);
    player::WalkerRig walker = player::buildWalker(scene, feet, yaw);
    // Held upright the view widens, so the enemies coming in from the sides show sooner.
    walker.camera->addComponent<game::LevelFraming>();
    // The sandbox weapons in hand, their buttons down the right side, the chosen one ready.
    scenes::WeaponRig weapons = scenes::buildWeaponRig(scene, *walker.camera);
    if (eng::GameObject* index = weapons.canvas->transform().find("LevelNumber")) index->setActive(false);
    // The pause of the levels: a wave can be paused, resumed and left for the main menu.
    menus::addLevelMenus(scene, {walker.camera, scene.find("Weapons"), weapons.canvas}, menus::kPauseUnderRestart);

    // The player's touch: an enemy entering this volume ends the wave.
    auto& reach = walker.player->addComponent<eng::SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 0.7f;
    walker.player->addComponent<game::collisiongameover>();

    eng::GameObject& canvas = levelCanvas(scene, "WaveCanvas", 5);
    canvas.setTag("canvas");
    auto& clock = canvas.addComponent<game::timer>();
    clock.actualelveltext = &caption(scene, canvas, "WaveCaption", "", 30, {0, 1}, {24, -18}, {400, 40},
                                     eng::TextAnchor::UpperLeft, Color::rgb(255, 235, 120));
    clock.timertext = &caption(scene, canvas, "Countdown", "30", 64, {0.5f, 1}, {0, -14}, {240, 80});
    clock.Victory = &caption(scene, canvas, "Victory", "", 60, {0.5f, 0.5f}, {0, 120}, {1000, 200});
    placeUpright(canvas, clock.Victory->gameObject(), {0.5f, 0.5f}, {0, -250}, {620, 200});
    // The end-of-wave pictures on a canvas of their own over the pause button's, taking
    // every tap while they are up: nothing of the frozen game shows through or answers.
    eng::GameObject& screens = levelCanvas(scene, "WaveScreens", 7);
    clock.nextlevelimage_ = &picture(scene, screens, "WaveCleared", "WELL DONE",
                                     "Wave " + std::to_string(wave) + " survived", Color{0.05f, 0.25f, 0.1f, 0.8f});
    clock.gameoverimage = &picture(scene, screens, "GameOver", "GAME OVER", "They got you. The wave starts again.",
                                   Color{0.35f, 0.02f, 0.02f, 0.82f});
    for (eng::GameObject* shown : {clock.nextlevelimage_.get(), clock.gameoverimage.get()})
        shown->getComponent<eng::Image>()->raycastTarget = true;
    eng::Text& hint =
        caption(scene, canvas, "Hint", "Survive 30 seconds: tap them to knock them down, don't let them touch you!", 20,
                {0.5f, 0}, {0, 52}, {900, 34}, eng::TextAnchor::MiddleCenter, Color::rgb(220, 230, 255));
    eng::Text& controls =
        caption(scene, canvas, "Controls", "Move: W A S D or the arrow keys (left stick on a touch screen)", 17,
                {0.5f, 0}, {0, 20}, {900, 30}, eng::TextAnchor::MiddleCenter, Color::rgb(190, 200, 220));
    // Held upright: the captions clear of the weapon buttons, the lines above the sticks.
    placeUpright(canvas, clock.actualelveltext->gameObject(), {0, 1}, {22, -18}, {330, 40});
    placeUpright(canvas, clock.timertext->gameObject(), {0, 1}, {190, -100}, {150, 70});
    placeUpright(canvas, hint.gameObject(), {0.5f, 0}, {0, 330}, {600, 60});
    placeUpright(canvas, controls.gameObject(), {0.5f, 0}, {0, 280}, {600, 44});

    // What the game-over ray brings up: the line under the game-over picture.
    eng::Text& again = caption(scene, screens, "GetReady", "GET READY...", 34, {0.5f, 0.5f}, {0, -140}, {600, 60},
                               eng::TextAnchor::MiddleCenter, Color::rgb(255, 220, 120));
    again.gameObject().setTag("rewardbutton");
    again.gameObject().setActive(false);

    for (auto [tag, clip, volume] : {std::tuple{"alarm", "alarm", 0.6f}, std::tuple{"winsoundsource", "applause", 1.f},
                                     std::tuple{"deathscream", "scream", 1.f}}) {
        eng::GameObject& o = scene.createObject(tag);
        o.setTag(tag);
        switchedSound(o, clip, volume);
    }

    // The enemies walk in one after another, the kinds of the wave in turn, as many on
    // their way at once as the wave asks; each one knocked down is followed by another.
    auto& spawner = scene.createObject("Waves").addComponent<game::EnemyWaves>();
    spawner.alive = design.enemies;
    spawner.delay = design.interval;
    const std::vector<int> looks = looksOf(wave);
    spawner.enemy = &waveEnemy(scene, looks.front(), design);
    for (size_t i = 1; i < looks.size(); ++i) spawner.others.emplace_back(&waveEnemy(scene, looks[i], design));
    spawnPoints(scene, spawner, feet, yaw, design);
    scene.createObject("Blasts").addComponent<game::WaveBlasts>();
}

void buildFinalCredits(eng::Scene& scene) {
    buildOpenSpace(scene);
    eng::GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 2, -8});
    cam.transform().lookAt({0, 3, 10});
    cam.addComponent<eng::Camera>();

    eng::GameObject& canvas = levelCanvas(scene, "Credits", 5);
    caption(scene, canvas, "Title", "ALL 40 WAVES SURVIVED!", 64, {0.5f, 1}, {0, -60}, {1200, 90},
            eng::TextAnchor::MiddleCenter, Color::rgb(255, 220, 90));
    const char* lines[] = {"Thanks for playing", "Game design, code, rooms and ragdolls: the Ragdoll Sandbox team",
                           "Physics: Bullet    Navigation: Recast & Detour", "Sound: OpenAL Soft    Window: SDL2",
                           "Saved games: SQLite    Interface: Dear ImGui"};
    float y = -190;
    for (const char* line : lines) {
        caption(scene, canvas, "Line", line, 26, {0.5f, 1}, {0, y}, {1200, 40});
        y -= 52;
    }
    eng::Engine& engine = scene.engine();
    button(scene, canvas, "MainMenu", "MAIN MENU", {0.5f, 0}, {0, 50}, {300, 80}, Color{0.15f, 0.35f, 0.75f, 0.95f}, 28)
        .onClick.add([&engine] { engine.loadScene("StartMenu"); });
}

}  // namespace content::levels
