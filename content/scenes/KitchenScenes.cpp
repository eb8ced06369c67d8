#include "content/scenes/KitchenScenes.h"

#include "content/player/WalkerRig.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/rooms/Kitchen.h"
#include "content/scenes/WeaponRig.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/DragRigidbody.h"
#include "game/ragdolls/RestingRagdoll.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace content::scenes {

namespace {

using eng::Color;

struct KitchenParts {
    eng::GameObject* hud = nullptr;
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

KitchenParts buildKitchenCommon(eng::Scene& scene) {
    KitchenParts parts;
    eng::GameObject& kitchen = content::buildKitchen(scene);
    parts.ragdollSpot = kitchen.transform().find("Ragdoll spot");

    eng::Quat playerTurn;
    eng::Vec3 playerFeet = spot(kitchen, "Player spot", &playerTurn);
    player::WalkerRig walker = player::buildWalker(scene, playerFeet, playerTurn.eulerAngles().y);

    eng::Quat manTurn;
    eng::Vec3 manFeet = spot(kitchen, "Ragdoll spot", &manTurn);
    // He stands where he was put until the first hit knocks him over.
    ragdolls::buildManInSuit(scene, manFeet, manTurn).parts.root->addComponent<game::RestingRagdoll>();

    buildWeaponRig(scene, *walker.camera);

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
    return parts;
}

eng::Text& hudText(eng::Scene& scene, eng::GameObject& hud, const char* name, eng::Vec2 anchor, eng::Vec2 position,
                   eng::Vec2 size, int fontSize, eng::TextAnchor align, Color color) {
    eng::GameObject& o = scene.createObject(name, &hud);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.place(anchor, position, size);
    auto& t = o.addComponent<eng::Text>();
    t.fontSize = fontSize;
    t.bold = true;
    t.shadow = true;
    t.alignment = align;
    t.color = color;
    t.raycastTarget = false;
    return t;
}

// Confetti over the man, shown on a new record.
eng::GameObject& celebration(eng::Scene& scene, eng::Vec3 where) {
    eng::GameObject& o = scene.createObject("Congratulations");
    o.transform().setPosition(where + eng::Vec3{0, 2.6f, 0});
    o.transform().setRotation(eng::Quat::euler(90, 0, 0));  // the cone opens downwards
    auto& ps = o.addComponent<eng::ParticleSystem>();
    ps.duration = 3;
    ps.looping = true;
    ps.startLifetime = 2.5f;
    ps.startSpeed = 2;
    ps.startSize = 0.07f;
    ps.endSize = 1;
    ps.startColor = Color::rgb(255, 210, 60);
    ps.endColor = Color{0.3f, 0.8f, 1, 0.6f};
    ps.rate = 120;
    ps.burst = 80;
    ps.gravityModifier = 0.25f;
    ps.shape = eng::ParticleShape::Cone;
    ps.shapeRadius = 1.2f;
    ps.shapeAngle = 50;
    ps.randomness = 0.8f;
    ps.drag = 0.5f;
    o.setActive(false);
    return o;
}

}  // namespace

void buildKitchenSandbox(eng::Scene& scene) {
    KitchenParts parts = buildKitchenCommon(scene);
    // No challenge here: the keeper only holds the sum (the scored bodies find it on the
    // "Back" object whether it runs or not).
    parts.keeper->setEnabled(false);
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
