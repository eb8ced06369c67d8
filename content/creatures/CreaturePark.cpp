#include <array>

#include "content/characters/Cast.h"
#include "content/characters/ChasingEnemy.h"
#include "content/characters/Looks.h"
#include "content/creatures/CreatureScenes.h"
#include "content/creatures/PlayerKit.h"
#include "content/creatures/ThrownCreature.h"
#include "content/creatures/WalkerBlows.h"
#include "content/creatures/Yard.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/rooms/Breakables.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Caption.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/creatures/Spawn_manager.h"
#include "game/creatures/instantiateragdolls.h"

namespace content::creatures {

namespace {

using eng::Color;
using Creature = cast::Creature;

// The park's creatures weigh this much more than the cast's, so that the thrower's fixed
// push sends them some 6 to 11 m/s, to land and tumble some 5 to 10 m ahead, large on screen.
constexpr float kHeavier = 1.3f;

// A thrown creature: a game ragdoll (scored, sounding, flashing, with gore) whose trunk
// the throw pushes, scoring once it has come down from the throw. Kept in the scene's
// template store.
eng::GameObject* creatureTemplate(eng::Scene& scene, Creature c) {
    eng::Scene& store = scene.templates();
    HumanoidParts parts = cast::buildCreature(store, c);
    ragdolls::makeGameRagdoll(store, parts);
    for (eng::Rigidbody* body : parts.root->getComponentsInChildren<eng::Rigidbody>()) body->mass *= kHeavier;
    parts.root->addComponent<ThrownCreature>();
    return parts.root;
}

struct ThrowButton {
    const char* name;
    const char* title;
    void (game::instantiateragdolls::*op)();
    Color tint;
};

// In the thrower's order of fields, two columns of five at the left, below the weapons'
// restart button.
const std::array<ThrowButton, 10> kButtons = {{
    {"AlienButton", "ALIEN", &game::instantiateragdolls::alieninstantiate, Color::rgb(120, 200, 110)},
    {"MonsterButton", "MONSTER", &game::instantiateragdolls::mosnterinstantiate, Color::rgb(150, 90, 170)},
    {"SkeletonButton", "SKELETON", &game::instantiateragdolls::skeletoninstantiate, Color::rgb(210, 205, 190)},
    {"ZombieButton", "ZOMBIE", &game::instantiateragdolls::zombieinstantiate, Color::rgb(110, 150, 100)},
    {"HobgoblinButton", "HOBGOBLIN", &game::instantiateragdolls::hobgoblininstantiate, Color::rgb(170, 120, 70)},
    {"BigTrollButton", "BIG TROLL", &game::instantiateragdolls::bigtrollinstantiate, Color::rgb(120, 130, 150)},
    {"EarthTrollButton", "EARTH TROLL", &game::instantiateragdolls::earthtrollinstantiate, Color::rgb(140, 110, 80)},
    {"CrawlerButton", "CRAWLER", &game::instantiateragdolls::crawlerinstantiate, Color::rgb(190, 80, 80)},
    {"DevilButton", "DEVIL", &game::instantiateragdolls::diabominecraftfunction, Color::rgb(220, 60, 50)},
    {"ElfButton", "GREEN ELF", &game::instantiateragdolls::elfverdeinstantiate, Color::rgb(80, 190, 90)},
}};

// The walkers' punches land on the player: a red flash over the whole view (under the
// buttons, taking no taps), a count of the blows under the damage and a thump.
void walkerBlows(eng::Scene& scene, const PlayerKit& kit) {
    auto& blows = kit.walker.player->addComponent<WalkerBlows>();
    blows.camera = kit.walker.camera;
    eng::GameObject& veil = scene.createObject("HurtFlash", kit.hud);
    veil.transform().setSiblingIndex(0);
    veil.addComponent<eng::RectTransform>().stretch();
    auto& red = veil.addComponent<eng::Image>();
    red.color = Color{0.8f, 0.05f, 0.02f, 0};
    red.raycastTarget = false;
    blows.flash = &red;
    eng::GameObject& count = scene.createObject("HitsTaken", kit.hud);
    auto& at = count.addComponent<eng::RectTransform>();
    at.place({0.5f, 1}, {0, -66}, {520, 34});
    at.pivot = {0.5f, 1};
    blows.counter = &ui::addCaption(count, "", 24, eng::TextAnchor::UpperCenter, Color::rgb(255, 150, 130));
    auto& voice = kit.walker.player->addComponent<eng::AudioSource>();
    voice.playOnAwake = false;
    voice.clip = sounds::get("flesh_hit_3");
    blows.voice = &voice;
}

eng::GameObject& spot(eng::Scene& scene, const char* name, eng::Vec3 at, float yawDeg) {
    eng::GameObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    o.transform().setRotation(eng::Quat::euler(0, yawDeg, 0));
    return o;
}

}  // namespace

void buildCreaturePark(eng::Scene& scene) {
    eng::GameObject& yard = buildYard(scene, "Creature park");
    eng::GameObject* start = yard.transform().find("Player spot");
    PlayerKit kit = buildPlayerKit(scene, start->transform().position());

    auto& thrower = scene.createObject("CreatureThrower").addComponent<game::instantiateragdolls>();
    thrower.instantiateposition = kit.walker.player;
    thrower.maincamera = kit.walker.camera;
    thrower.alien = creatureTemplate(scene, Creature::Alien);
    thrower.monster3 = creatureTemplate(scene, Creature::Monster);
    thrower.skeleton = creatureTemplate(scene, Creature::Skeleton);
    thrower.zombie = creatureTemplate(scene, Creature::Zombie);
    thrower.hobgoblin = creatureTemplate(scene, Creature::Hobgoblin);
    thrower.bigtroll = creatureTemplate(scene, Creature::BigTroll);
    thrower.earthtroll = creatureTemplate(scene, Creature::EarthTroll);
    thrower.crawler = creatureTemplate(scene, Creature::Crawler);
    thrower.diabominecraft = creatureTemplate(scene, Creature::Devil);
    thrower.elfverdeminecraft = creatureTemplate(scene, Creature::GreenElf);
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const ThrowButton& b = kButtons[i];
        const eng::Vec2 at{18 + static_cast<float>(i / 5) * 150, 180 + static_cast<float>(i % 5) * 58};
        eng::GameObject& o = hudButton(scene, *kit.hud, b.name, b.title, at, {140, 50}, b.tint);
        o.getComponent<eng::Button>()->onClick.add(&thrower, b.op);
    }
    walkerBlows(scene, kit);
    hintLine(scene, *kit.hud, "Throw a creature with a button on the left - tap to fire - walkers come for you");

    // Walkers on two timetables from gates ahead on either side, in view from the start
    // some 24 m off: zombies every 15 s at a shuffle, skeletons every 22 s at a trot.
    ChaseSettings slow;
    slow.navspeed = 1;
    slow.navacell = 4;
    ChaseSettings quick;
    quick.navspeed = 2;
    quick.navacell = 8;
    auto& zombies = scene.createObject("ZombieSpawner").addComponent<game::Spawn_manager>();
    zombies.spawn2 = buildChasingEnemy(scene.templates(), looks::zombie(), slow).body.root;
    zombies.spawntimer = 15;
    zombies.localplace = &spot(scene, "Zombie gate", {-10, 0, 10}, 155);
    auto& skeletons = scene.createObject("SkeletonSpawner").addComponent<game::Spawn_manager2>();
    skeletons.spawn2 = buildChasingEnemy(scene.templates(), looks::skeleton(), quick).body.root;
    skeletons.spawntimer = 22;
    skeletons.localplace = &spot(scene, "Skeleton gate", {10, 0, 10}, 205);

    // Something to knock over on the way.
    buildCrate(scene, nullptr, {-3, 0, -2}, 0.7f, 15);
    buildCrate(scene, nullptr, {-3, 0.7f, -2}, 0.6f, 40);
    buildCrate(scene, nullptr, {3.5f, 0, 0}, 0.8f, 5);
}

}  // namespace content::creatures
