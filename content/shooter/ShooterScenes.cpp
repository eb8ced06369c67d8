#include "content/shooter/ShooterScenes.h"

#include "content/SceneTable.h"
#include "content/characters/Looks.h"
#include "content/characters/WalkingEnemy.h"
#include "content/menus/SandboxMenus.h"
#include "content/player/WalkerRig.h"
#include "content/rooms/Rooms.h"
#include "content/shooter/GunModels.h"
#include "content/shooter/ShooterControls.h"
#include "content/sounds/Sounds.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Crosshair.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelFraming.h"
#include "game/monetization/ads_for_minutes.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/player/butoonfire.h"
#include "game/ragdolls/navmeshspeed.h"
#include "game/ragdolls/navmeshtarget.h"
#include "game/shooter/AmmoCounter.h"
#include "game/shooter/AmmoCrate.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/EnemyWaves.h"
#include "game/shooter/ExplosionDamage.h"
#include "game/shooter/GunRack.h"
#include "game/shooter/Improved_Tracer.h"
#include "game/shooter/Missile.h"
#include "game/shooter/MouseAim.h"
#include "game/shooter/ShootImprovedTracer.h"
#include "game/shooter/ShootObject.h"
#include "game/shooter/ShootTracer.h"
#include "game/shooter/SnaiperRifle.h"
#include "game/shooter/Tracer.h"
#include "game/shooter/ak47script.h"
#include "game/shooter/scorepoints.h"
#include "game/shooter/scorpionscript.h"
#include "game/shooter/umpscript.h"

namespace content::shooter {

namespace {

using eng::Vec3;

// Where the soldiers come from: the far end of the lanes, facing the firing line.
constexpr Vec3 kSpawnPoints[] = {{-3.6f, 0, 13}, {3.6f, 0, 12}, {0, 0, 14}, {-1.2f, 0, 11}, {1.2f, 0, 13.5f}};

// The walker's capsule in the ranges, caps included; the eye is one metre above its middle.
constexpr float kWalkerHeight = 1.6f;
// The ammunition box, from the player's starting spot: on the counter at the left end of
// his booth (its walls stand 1.2 m to either side), and how near across the floor he must
// come to take ammunition from it. From where he starts and shoots, 1.5 m off, and
// anywhere along the middle of the booth he is out of reach and the reserve runs down: he
// steps over to the box for more.
constexpr Vec3 kAmmoBoxFromFeet = {-0.9f, 0.6f, 1.2f};
constexpr float kAmmoBoxReach = 0.9f;
// The firing line's counter, from the player's starting spot: its middle, top and depth,
// across the hall's full inside width.
constexpr float kCounterFromFeet = 1.2f;
constexpr float kCounterTop = 0.59f;
constexpr float kCounterDepth = 0.5f;
constexpr float kHallWidth = 12;
// The top of the rail over the counter: out of reach of a jump (the walker's feet rise
// 1.6 m) and above the booth walls (2 m).
constexpr float kRailTop = 2.4f;

struct Range {
    player::WalkerRig walker;
    eng::GameObject* hud = nullptr;
    game::butoonfire* fire = nullptr;
    game::scorepoints* score = nullptr;
    eng::Text* ammo = nullptr;
    eng::Button* reload = nullptr;
    eng::GameObject* templates = nullptr;
};

// The soldier of the ranges: walks the navigation mesh after the player at a steady
// pace, 50 hit points, falls as a ragdoll at 0.
eng::GameObject& soldier(eng::Scene& scene, eng::Vec3 at, float yaw, bool asTemplate) {
    eng::Scene& where = asTemplate ? scene.templates() : scene;
    WalkingEnemyParts parts = buildWalkingEnemy(where, looks::soldier());
    eng::GameObject& root = *parts.body.root;
    root.transform().setPositionAndRotation(at, eng::Quat::euler(0, yaw, 0));
    auto& speed = root.addComponent<game::navmeshspeed>();
    speed.navspeed = 2;
    speed.navacell = 6;
    root.addComponent<game::navmeshtarget>();
    // They come to fighting range, a few metres off, rather than into the player's face.
    if (parts.agent) parts.agent->stoppingDistance = 4;
    auto& health = root.addComponent<game::EnemyHealth>();
    health.startingHealth = 50;
    for (eng::Rigidbody* rb : parts.bodies) health.enemy_rigidibodies.emplace_back(rb);
    health.spawn = &root;
    // The death cry, on the head (a headshot turns it on).
    auto& cry = parts.body.head->addComponent<eng::AudioSource>();
    cry.clip = sounds::get("scream");
    cry.spatialBlend = 1;
    cry.setEnabled(false);
    return root;
}

// The ammunition box on the counter of the player's booth, at its left end, and the
// hint shown when the gun in hand has run dry away from it.
void ammoBox(eng::Scene& scene, eng::GameObject& hud, Vec3 feet) {
    eng::GameObject& box = scene.createObject("Ammo box");
    box.transform().setPositionAndRotation(feet + kAmmoBoxFromFeet, eng::Quat::euler(0, 12, 0));
    eng::MeshBuilder b("ammo_box");
    const eng::Color olive = eng::Color::rgb(78, 88, 48);
    b.add(*eng::meshes::box({0.46f, 0.22f, 0.26f}), {0, 0.11f, 0}, olive);
    b.add(*eng::meshes::box({0.48f, 0.04f, 0.28f}), {0, 0.23f, 0}, olive * 0.8f);                          // lid
    b.add(*eng::meshes::box({0.12f, 0.02f, 0.04f}), {0, 0.26f, 0}, eng::Color::rgb(40, 40, 40));           // handle
    b.add(*eng::meshes::box({0.47f, 0.05f, 0.005f}), {0, 0.12f, -0.131f}, eng::Color::rgb(230, 190, 40));  // stripe
    box.addComponent<eng::MeshRenderer>(b.build(), eng::Material::make(eng::Color::white()));
    auto& sound = box.addComponent<eng::AudioSource>();
    sound.playOnAwake = false;
    sound.spatialBlend = 1;
    auto& crate = box.addComponent<game::AmmoCrate>();
    crate.reach = kAmmoBoxReach;
    crate.refill = sounds::get("reload");
    eng::Text& hint = hudText(scene, hud, "AmmoHint", {0.5f, 0.5f}, {0, -90}, {640, 90}, 34);
    hint.alignment = eng::TextAnchor::MiddleCenter;
    hint.color = eng::Color::rgb(255, 120, 90);
    hint.gameObject().setActive(false);
    crate.hint = &hint;
}

// An unseen rail over the counter keeps the player in the booths: the walker's mover
// otherwise steps or jumps onto the counter and walks out into the lanes. It lies in the
// layer the ray casts skip, so shots, the homing launchers' aim and their projectiles
// pass over the counter as before; thrown bodies and crates still bounce off it.
void boothRail(eng::Scene& scene, Vec3 feet) {
    eng::GameObject& rail = scene.createObject("Booth rail");
    rail.setLayer(eng::kIgnoreRaycastLayer);
    rail.transform().setPosition({0, (kCounterTop + kRailTop) / 2, feet.z + kCounterFromFeet});
    rail.addComponent<eng::BoxCollider>().size = {kHallWidth, kRailTop - kCounterTop, kCounterDepth};
}

Range buildRange(eng::Scene& scene, int soldiers) {
    Range r;
    eng::GameObject& room = buildShootingRange(scene);
    eng::GameObject* spot = room.transform().find("Player spot");
    Vec3 feet = spot ? spot->transform().position() : Vec3{};
    boothRail(scene, feet);
    // A shorter capsule than the sandbox's puts the eye at 1.8 m, level with the middle of
    // a standing soldier's head, so a level shot at a man standing up is a headshot.
    player::WalkerOptions body;
    body.height = kWalkerHeight;
    r.walker = player::buildWalker(scene, feet, 0, body);
    r.walker.camera->addComponent<eng::Crosshair>().dot = true;
    // Held upright the view widens as a level's does, so the lanes show from wall to wall.
    r.walker.camera->addComponent<game::LevelFraming>();
    // A mouse aims as in a first-person shooter: a click captures it, motion turns the view.
    auto& mouse = r.walker.player->addComponent<game::MouseAim>();
    mouse.walker = r.walker.walker;

    eng::GameObject& hud = scene.createObject("Shooter HUD");
    hud.addComponent<eng::Canvas>().sortOrder = 0;  // under the walker's sticks
    r.hud = &hud;
    r.fire = &buildFireArea(scene, hud);
    eng::Text& kills = hudText(scene, hud, "Kills", {0, 1}, {28, -20}, {420, 44}, 32);
    eng::Text& heads = hudText(scene, hud, "Headshots", {0, 1}, {28, -64}, {420, 36}, 24);
    heads.color = eng::Color::rgb(255, 210, 90);
    kills.text = "KILLS 0";
    heads.text = "HEADSHOTS 0";
    r.ammo = &hudText(scene, hud, "Ammo", {1, 1}, {-28, -20}, {260, 52}, 40);
    r.ammo->alignment = eng::TextAnchor::UpperRight;

    // The touch layout's fire ring and reload button sit by the aim stick and come and go
    // with it; a desktop reloads with R.
    buildFireHint(scene, *r.walker.aimStick);
    eng::GameObject& reload = scene.createObject("ReloadButton", r.walker.aimStick);
    auto& reloadRect = reload.addComponent<eng::RectTransform>();
    reloadRect.place({0, 1}, {-40, 40}, {150, 64});
    reloadRect.pivot = {1, 0};
    auto& plate = reload.addComponent<eng::Image>();
    plate.color = eng::Color{0.15f, 0.15f, 0.18f, 0.55f};
    plate.cornerRadius = 14;
    r.reload = &reload.addComponent<eng::Button>();
    eng::Text& label = hudText(scene, reload, "Label", {0.5f, 0.5f}, {0, 0}, {150, 64}, 26);
    label.text = "RELOAD";
    label.alignment = eng::TextAnchor::MiddleCenter;

    eng::GameObject& keeper = scene.createObject("ScorePoints");
    r.score = &keeper.addComponent<game::scorepoints>();
    r.score->scorepointstext = &kills;
    r.score->headshotstext = &heads;

    // The touch pause, the keyboard pause (Escape or P) and the stored volume, as in the
    // levels; pausing hides the fire area so a tap on RESUME never shoots.
    menus::addLevelMenus(scene, {r.walker.camera, nullptr, &hud}, menus::kPauseUnderScore);
    // One interstitial after two minutes of shooting, as in the sandboxes.
    scene.createObject("Adverts").addComponent<game::ads_for_minutes>();

    ammoBox(scene, hud, feet);
    eng::Text& click = hudText(scene, hud, "AimHint", {0.5f, 0.5f}, {0, -160}, {520, 70}, 26);
    click.text = "CLICK TO AIM WITH THE MOUSE\nESCAPE TO PAUSE";
    click.alignment = eng::TextAnchor::MiddleCenter;
    click.color = eng::Color{1, 1, 1, 0.8f};
    mouse.hint = &click.gameObject();

    // The soldiers stand ready at the far end when the range opens, and each one who
    // falls is replaced 1.5 s later, so the range never runs out of men.
    for (int i = 0; i < soldiers; ++i) soldier(scene, kSpawnPoints[i], 180, false);
    eng::GameObject& w = scene.createObject("Waves");
    auto& spawner = w.addComponent<game::EnemyWaves>();
    spawner.alive = soldiers;
    spawner.delay = 1.5f;
    spawner.enemy = &soldier(scene, {}, 0, true);
    for (const Vec3& p : kSpawnPoints) {
        eng::GameObject& point = scene.createObject("Spawn point", &w);
        point.transform().setPositionAndRotation(p, eng::Quat::euler(0, 180, 0));
        spawner.spawnPoints.emplace_back(&point);
    }
    return r;
}

// Wires a gun's shared parts: camera, muzzle flash and light, sounds and clip, the
// effects, the reload button.
template <class Gun>
Gun& arm(eng::Scene& scene, Range& r, GunKind kind, const char* shot) {
    GunModel built = buildGunModel(scene, *r.walker.camera, kind);
    eng::GameObject& model = *built.object;
    Gun& gun = model.addComponent<Gun>();
    gun._Shoot = built.shot;
    gun.camera1 = r.walker.camera;
    gun.MuzzleFlash = model.transform().find("MuzzleFlash");
    gun.Light = model.transform().find("MuzzleFlash/MuzzleLight")->template getComponent<eng::Light>();
    gun.Shoot = sounds::get(shot);
    gun.Reloaded = sounds::get("reload");
    gun.metalHit = &bulletHoleTemplate(scene);
    gun.MetalSparks = &sparksTemplate(scene);
    r.reload->onClick.add(static_cast<game::HitscanGun*>(&gun), &game::HitscanGun::beginReload);
    return gun;
}

game::SnaiperRifle& sniper(eng::Scene& scene, Range& r) {
    auto& gun = arm<game::SnaiperRifle>(scene, r, GunKind::SniperRifle, "gunshot_sniper");
    gun.areabutton = r.fire;
    gun.source = gun.gameObject().template getComponent<eng::AudioSource>();
    gun.scorepoint = r.score;
    gun.curAmmo = 12;
    gun.maxAmmo = 12;
    gun.inventoryAmmo = 48;
    gun.damagePerShot = 25;
    auto& counter = gun.gameObject().template addComponent<game::AmmoCounter>();
    counter.gun = &gun;
    counter.text = r.ammo;
    return gun;
}

// A homing projectile of flight type T with its blast, and the launcher L that fires it
// from below the camera.
template <class L, class T>
L& homingLauncher(eng::Scene& scene, Range& r, int limit) {
    eng::GameObject& tpl = projectileTemplate(scene);
    T& flight = tpl.addComponent<T>();
    flight.Speed = 40;  // 24 m/s
    flight.LookSpeed = 4;
    flight.TimeTillTrack = 0.25f;
    flight.TimeTillExpire = 6;
    flight.DistanceTillStopLooking = 0.7f;
    eng::GameObject& blast = explosionTemplate(scene);
    blast.addComponent<game::ExplosionDamage>();
    flight.Explosion = &blast;

    eng::GameObject& o = scene.createObject("Homing launcher", r.walker.camera);
    o.setTag("Shooter");
    o.transform().setLocalPosition({-0.3f, -0.3f, 1.5f});
    L& launcher = o.addComponent<L>();
    launcher.Miss = &tpl;
    launcher.MissileLimit = limit;
    return launcher;
}

}  // namespace

void buildRangeSoldier(eng::Scene& scene) {
    Range r = buildRange(scene, 2);
    sniper(scene, r);
}

void buildRangeThreeSoldiers(eng::Scene& scene) {
    Range r = buildRange(scene, 3);
    sniper(scene, r);
    auto& launcher = homingLauncher<game::ShootImprovedTracer, game::Improved_Tracer>(scene, r, 1);
    eng::GameObject& marker = scene.templates().createObject("Tracer target");
    launcher.Target_ = &marker;
}

void buildRangeScorpion(eng::Scene& scene) {
    Range r = buildRange(scene, 2);
    auto& gun = arm<game::scorpionscript>(scene, r, GunKind::Scorpion, "gunshot_pistol");
    gun.bulletGUI = r.ammo;
    homingLauncher<game::ShootObject, game::Missile>(scene, r, 2);
    eng::GameObject& target = scene.createObject("Missile target");
    target.setTag("Target");
}

void buildRangeUmp(eng::Scene& scene) {
    Range r = buildRange(scene, 2);
    auto& gun = arm<game::umpscript>(scene, r, GunKind::Ump, "gunshot_rifle");
    gun.RateOfSpeed = 0.09f;
    gun.curAmmo = 25;
    gun.maxAmmo = 25;
    gun.inventoryAmmo = 75;
    auto& counter = gun.gameObject().addComponent<game::AmmoCounter>();
    counter.gun = &gun;
    counter.text = r.ammo;
    // The AK as a second gun: 1 and 2 take either, the swap button the other.
    auto& ak = arm<game::ak47script>(scene, r, GunKind::Ak, "gunshot_rifle");
    ak.RateOfSpeed = 0.1f;
    ak.curAmmo = 30;
    ak.maxAmmo = 30;
    ak.inventoryAmmo = 90;
    ak.bulletGUI = r.ammo;
    eng::GameObject& rackObject = scene.createObject("Gun rack");
    auto& rack = rackObject.addComponent<game::GunRack>();
    rack.guns = {&gun.gameObject(), &ak.gameObject()};
    eng::GameObject& swap = scene.createObject("SwapButton", r.walker.aimStick);
    auto& swapRect = swap.addComponent<eng::RectTransform>();
    swapRect.place({0, 1}, {-40, 120}, {150, 64});
    swapRect.pivot = {1, 0};
    auto& plate = swap.addComponent<eng::Image>();
    plate.color = eng::Color{0.15f, 0.15f, 0.18f, 0.55f};
    plate.cornerRadius = 14;
    swap.addComponent<eng::Button>().onClick.add(&rack, &game::GunRack::next);
    eng::Text& label = hudText(scene, swap, "Label", {0.5f, 0.5f}, {0, 0}, {150, 64}, 26);
    label.text = "SWAP";
    label.alignment = eng::TextAnchor::MiddleCenter;
    homingLauncher<game::ShootTracer, game::Tracer>(scene, r, 2);
}

}  // namespace content::shooter

namespace content {

// The shooting-range scenes with guns and walking enemies, loaded from the pause menu.
void addShooterScenes(SceneTable& table) {
    table.add({shooter::kRangeSoldier, kListed, kByName, shooter::buildRangeSoldier});
    table.add({shooter::kRangeThreeSoldiers, kListed, kByName, shooter::buildRangeThreeSoldiers});
    table.add({shooter::kRangeScorpion, kListed, kByName, shooter::buildRangeScorpion});
    table.add({shooter::kRangeUmp, kListed, kByName, shooter::buildRangeUmp});
}

}  // namespace content
