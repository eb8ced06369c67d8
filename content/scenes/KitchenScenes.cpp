#include "content/scenes/KitchenScenes.h"

#include <string>

#include "content/characters/Looks.h"
#include "content/effects/ParticleLooks.h"
#include "content/player/WalkerRig.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/rooms/Kitchen.h"
#include "content/rooms/PropKit.h"
#include "content/scenes/SandboxRoom.h"
#include "content/scenes/WeaponRig.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Caption.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levels/BurstBonus.h"
#include "game/levels/LevelFraming.h"
#include "game/player/DragRigidbody.h"
#include "game/ragdolls/BIGcratessounds.h"
#include "game/ragdolls/RagdollComeback.h"
#include "game/ragdolls/RestingRagdoll.h"
#include "game/ragdolls/cratessounds.h"
#include "game/ragdolls/cratessoundssempitchtilt.h"
#include "game/ragdolls/lamp_crash.h"
#include "game/ragdolls/metalhit.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "game/weapons/ShownWithLauncher.h"
#include "game/weapons/forceslider.h"

namespace content::scenes {

namespace {

using eng::Color;

struct KitchenParts {
    eng::GameObject* hud = nullptr;
    eng::GameObject* weaponsCanvas = nullptr;
    eng::Text* damage = nullptr;
    game::somadasmagnitudes* keeper = nullptr;
    eng::GameObject* ragdollSpot = nullptr;
};

eng::Vec3 spot(eng::GameObject& kitchen, const char* name, eng::Quat* rotation = nullptr) {
    eng::GameObject* marker = kitchen.transform().find(name);
    if (!marker) return {};
    if (rotation) *rotation = marker->transform().rotation();
    return marker->transform().position();
}

eng::AudioSource& propSource(eng::GameObject& prop) {
    auto& src = prop.addComponent<eng::AudioSource>();
    src.playOnAwake = false;
    src.spatialBlend = 1;
    return src;
}

// The loose props of the kitchen knock when something hits them: the chairs with a
// wooden clack, the pans and the pot with a metal clang.
void addPropSounds(eng::GameObject& kitchen) {
    int n = 0;
    for (eng::GameObject* o : kitchen.transform().children()) {
        const std::string& name = o->name();
        if (name == "Chair") {
            auto& hit = o->addComponent<game::cratessounds>();
            hit.audioSource = &propSource(*o);
            hit.woodsound = content::sounds::get("wood_hit_" + std::to_string(1 + n++ % 4));
            hit.mag = 4;
        } else if (name == "Pan" || name == "Pot") {
            propSource(*o);
            auto& hit = o->addComponent<game::metalhit>();
            hit.metalsound = content::sounds::get("metal_hit_" + std::to_string(1 + n++ % 3));
            hit.mag = 3;
        }
    }
}

// More loose things for the sandbox, each with the hit sound of what it is made of: a big
// vegetable crate that thuds, a small wooden box, a steel bin and a table lamp whose
// bulb goes out when it is hit hard.
void addSoundingProps(eng::Scene& scene, eng::GameObject& kitchen) {
    const Color pine = Color::rgb(200, 160, 105), steel = Color::rgb(185, 188, 195);
    {
        PropKit crate(scene, &kitchen, "Crate", {4.6f, 0, 2.6f}, eng::Quat::euler(0, 12, 0));
        for (float y : {0.08f, 0.3f, 0.52f}) {
            crate.box(RoomSurface::Wood, {0, y, -0.33f}, {0.7f, 0.14f, 0.04f}, pine, false);
            crate.box(RoomSurface::Wood, {0, y, 0.33f}, {0.7f, 0.14f, 0.04f}, pine, false);
            crate.box(RoomSurface::Wood, {-0.33f, y, 0}, {0.04f, 0.14f, 0.62f}, pine * 0.95f, false);
            crate.box(RoomSurface::Wood, {0.33f, y, 0}, {0.04f, 0.14f, 0.62f}, pine * 0.95f, false);
        }
        crate.box(RoomSurface::Wood, {0, 0.02f, 0}, {0.66f, 0.04f, 0.66f}, pine * 0.8f, false);
        crate.collider({0, 0.3f, 0}, {0.7f, 0.6f, 0.7f});
        eng::GameObject& o = crate.finish(12);
        auto& src = propSource(o);
        src.clip = content::sounds::get("wood_hit_2");
        o.addComponent<game::BIGcratessounds>();
    }
    {
        PropKit box(scene, &kitchen, "Wooden box", {4.5f, 0.6f, 2.7f}, eng::Quat::euler(0, -20, 0));
        box.box(RoomSurface::Wood, {0, 0.12f, 0}, {0.36f, 0.24f, 0.28f}, Color::rgb(150, 100, 60));
        eng::GameObject& o = box.finish(2);
        propSource(o).pitch = 1.3f;
        auto& hit = o.addComponent<game::cratessoundssempitchtilt>();
        hit.woodsound = content::sounds::get("wood_hit_3");
        hit.mag = 3;
    }
    {
        PropKit bin(scene, &kitchen, "Bin", {-5.4f, 0, 5.2f});
        bin.mesh(RoomSurface::Metal, *eng::meshes::cylinder(0.2f, 0.6f, 20), {0, 0.3f, 0}, steel);
        bin.mesh(RoomSurface::Metal, *eng::meshes::cylinder(0.21f, 0.03f, 20), {0, 0.61f, 0}, steel * 0.85f);
        bin.collider({0, 0.3f, 0}, {0.38f, 0.6f, 0.38f});
        eng::GameObject& o = bin.finish(3);
        propSource(o).pitch = 0.8f;
        auto& hit = o.addComponent<game::metalhitsemtilt>();
        hit.metalsound = content::sounds::get("metal_hit_2");
        hit.mag = 3;
    }
    {
        // On the worktop by the fridge; its light is on the lamp's own object.
        PropKit lamp(scene, &kitchen, "Table lamp", {3.6f, 0.94f, 6.55f});
        lamp.mesh(RoomSurface::Metal, *eng::meshes::cylinder(0.09f, 0.03f, 16), {0, 0.015f, 0}, steel);
        lamp.mesh(RoomSurface::Metal, *eng::meshes::cylinder(0.012f, 0.32f, 8), {0, 0.18f, 0}, steel);
        lamp.mesh(RoomSurface::Fabric, *eng::meshes::cone(0.16f, 0.18f, 20), {0, 0.36f, 0}, Color::rgb(240, 225, 180));
        lamp.collider({0, 0.2f, 0}, {0.2f, 0.4f, 0.2f});
        eng::GameObject& o = lamp.finish(1.5f);
        auto& light = o.addComponent<eng::Light>();
        light.color = Color::rgb(255, 220, 160);
        light.intensity = 0.8f;
        light.range = 3;
        propSource(o);
        auto& crash = o.addComponent<game::lamp_crash>();
        crash.crashSoft = content::sounds::get("lamp_crash_soft");
        crash.crashHard = content::sounds::get("lamp_crash_hard");
    }
}

KitchenParts buildKitchenCommon(eng::Scene& scene) {
    KitchenParts parts;
    eng::GameObject& kitchen = content::buildKitchen(scene);
    addSoundingProps(scene, kitchen);
    addPropSounds(kitchen);
    makeSurfacesTargets(kitchen);
    parts.ragdollSpot = kitchen.transform().find("Ragdoll spot");

    eng::Quat playerTurn;
    eng::Vec3 playerFeet = spot(kitchen, "Player spot", &playerTurn);
    player::WalkerRig walker = player::buildWalker(scene, playerFeet, playerTurn.eulerAngles().y);
    // Held upright the view widens as a level's does, so the man shows whole.
    walker.camera->addComponent<game::LevelFraming>();

    eng::Quat manTurn;
    eng::Vec3 manFeet = spot(kitchen, "Ragdoll spot", &manTurn);
    // He stands where he was put until the first hit knocks him over. Only blows to his
    // body and head can take his head off or burst him, so that he takes many hits; a
    // new man comes in where he stood once he has burst.
    ragdolls::GameRagdollOptions man;
    man.goreOnTrunkOnly = true;
    auto standingMan = [&](eng::Scene& into, eng::Vec3 feet, eng::Quat turn) {
        eng::GameObject* root =
            ragdolls::buildGameRagdoll(into, looks::manInSuit(), feet, turn, nullptr, man).parts.root;
        root->addComponent<game::RestingRagdoll>();
        return root;
    };
    auto& comeback = scene.createObject("ManComeback").addComponent<game::RagdollComeback>();
    comeback.ragdoll = standingMan(scene, manFeet, manTurn);
    comeback.ragdollTemplate = standingMan(scene.templates(), {}, eng::Quat::identity());
    comeback.spot = parts.ragdollSpot;

    parts.weaponsCanvas = buildWeaponRig(scene, *walker.camera).canvas;

    // Touch drag: strong enough to haul the man up by his chest (his 70 kg hang some 0.8 m
    // below the handle), damped so that he does not swing about.
    auto& drag = scene.createObject("Dragger").addComponent<game::DragRigidbody>();
    drag.spring = 1200;
    drag.damper = 30;

    eng::GameObject& hud = scene.createObject("HUD");
    hud.addComponent<eng::Canvas>().sortOrder = 3;
    parts.hud = &hud;
    parts.damage = &buildDamageText(scene, hud);

    // The score keeper every scored body adds to.
    eng::GameObject& back = scene.createObject("Back");
    back.setTag("Back");
    parts.keeper = &back.addComponent<game::somadasmagnitudes>();

    // A man burst to pieces (the grenade's blast does it to every man it reaches) scores a
    // bonus of its own, as in the bonus farm: the burst takes him away in the frame of the
    // blow, before his limbs can add up the hit, and scored 60 to 200.
    eng::GameObject& shown = scene.createObject("BurstBonus", &hud);
    shown.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0, 90}, {900, 80});
    ui::addCaption(shown, "BURST +500", 54, eng::TextAnchor::MiddleCenter, Color::rgb(255, 120, 90));
    shown.setActive(false);
    auto& bursts = hud.addComponent<game::BurstBonus>();
    bursts.keeper = parts.keeper;
    bursts.caption = &shown;
    bursts.damagetext = parts.damage;
    ragdolls::countBursts(*comeback.ragdoll, bursts);
    ragdolls::countBursts(*comeback.ragdollTemplate, bursts);
    return parts;
}

eng::Text& hudText(eng::Scene& scene, eng::GameObject& hud, const char* name, eng::Vec2 anchor, eng::Vec2 position,
                   eng::Vec2 size, int fontSize, eng::TextAnchor align, Color color) {
    eng::GameObject& o = scene.createObject(name, &hud);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.place(anchor, position, size);
    return ui::addCaption(o, "", fontSize, align, color);
}

// Confetti over the man, shown on a new record.
eng::GameObject& celebration(eng::Scene& scene, eng::Vec3 where) {
    eng::GameObject& o = scene.createObject("Congratulations");
    o.transform().setPosition(where + eng::Vec3{0, 2.6f, 0});
    o.transform().setRotation(eng::Quat::euler(90, 0, 0));  // the cone opens downwards
    o.addComponent<eng::ParticleSystem>(looks::kConfetti);
    o.setActive(false);
    return o;
}

}  // namespace

void buildKitchenSandbox(eng::Scene& scene) {
    KitchenParts parts = buildKitchenCommon(scene);
    // No challenge here: the keeper only holds the sum (the scored bodies find it on the
    // "Back" object whether it runs or not).
    parts.keeper->setEnabled(false);

    // The missile's level set by hand, for trying its levels out; the missile takes it at
    // its next start (RESTART), as it does a level won by a video.
    eng::GameObject& canvas = *parts.weaponsCanvas;
    // Under the weapon column, clear of the pause and menu buttons on the left.
    eng::Text& title = hudText(scene, canvas, "MissileLevelTitle", {1, 1}, {-18, -398}, {190, 24}, 16,
                               eng::TextAnchor::MiddleCenter, Color::white());
    title.text = "MISSILE LEVEL";
    title.gameObject().getComponent<eng::RectTransform>()->pivot = {1, 1};
    eng::Slider& level = buildHudSlider(scene, canvas, "MissileLevelSlider", {1, 1}, {-18, -428}, {190, 26}, 1, 5);
    auto& setter = level.gameObject().addComponent<game::forceslider>();
    eng::Handle<game::forceslider> handle(&setter);
    level.onValueChanged.add([handle](float) {
        if (auto* f = handle.get()) f->movesliderforce();
    });
    // Only under the missile, whose level it sets.
    auto& shown = canvas.addComponent<game::ShownWithLauncher>();
    shown.launcher = scene.findPath("Weapons/missile");
    shown.shown = {&title.gameObject(), &level.gameObject()};
}

void buildKitchenChallenge(eng::Scene& scene) {
    KitchenParts parts = buildKitchenCommon(scene);
    eng::GameObject& hud = *parts.hud;
    game::somadasmagnitudes& keeper = *parts.keeper;

    keeper.timelefttext =
        &hudText(scene, hud, "TimeLeft", {0, 1}, {24, -20}, {360, 44}, 30, eng::TextAnchor::UpperLeft, Color::white());
    keeper.timelefttext->text = "TIME LEFT 60";
    keeper.hightext = &hudText(scene, hud, "HighScore", {0, 1}, {24, -64}, {420, 36}, 24, eng::TextAnchor::UpperLeft,
                               Color::rgb(150, 220, 255));
    keeper.newrecord = &hudText(scene, hud, "NewRecord", {0.5f, 0.5f}, {0, 80}, {700, 90}, 64,
                                eng::TextAnchor::MiddleCenter, Color::rgb(255, 200, 40));
    keeper.damagetext = parts.damage;
    // What to do, in one line, for a player who has never seen the challenge.
    hudText(scene, hud, "Hint", {0.5f, 0}, {0, 150}, {1000, 40}, 26, eng::TextAnchor::MiddleCenter, Color::white())
        .text = "Hit the man as hard as you can: beat the high score before the time runs out!";
    eng::Vec3 where = parts.ragdollSpot ? parts.ragdollSpot->transform().position() : eng::Vec3{};
    keeper.congratulationsparticles = &celebration(scene, where);
    keeper.applause = content::sounds::get("applause");
    keeper.alarmclip = content::sounds::get("alarm");
    auto& speaker = keeper.gameObject().addComponent<eng::AudioSource>();
    speaker.playOnAwake = false;
    keeper.winaudiosource = &speaker;
}

void registerKitchenScenes(eng::Engine& engine) {
    engine.scenes().add(kKitchenSandbox, buildKitchenSandbox);
    engine.scenes().add(kKitchenChallenge, buildKitchenChallenge);
}

}  // namespace content::scenes
