#pragma once

#include "content/characters/Looks.h"
#include "content/characters/WalkingEnemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/butoonfire.h"
#include "game/ragdolls/navmeshtarget.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/SnaiperRifle.h"
#include "game/shooter/scorepoints.h"
#include "tests/game/weapons/WeaponPieces.h"

// Pieces the shooter tests build scenes from.
namespace pieces {

// A canvas with a full-screen hold-to-fire area.
inline game::butoonfire& fireArea(eng::Scene& s) {
    eng::GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<eng::Canvas>();
    eng::GameObject& o = s.createObject("FireArea", &canvas);
    o.addComponent<eng::RectTransform>().stretch();
    o.addComponent<eng::Image>().color = eng::Color{1, 1, 1, 0};
    return o.addComponent<game::butoonfire>();
}

struct Enemy {
    eng::GameObject* root = nullptr;
    eng::GameObject* head = nullptr;
    eng::GameObject* chest = nullptr;
    game::EnemyHealth* health = nullptr;
    game::navmeshtarget* chase = nullptr;
};

// A walking soldier at `feet` facing the origin, with its hit points and its chase.
inline Enemy enemy(eng::Scene& s, eng::Vec3 feet, int health = 50) {
    content::WalkingEnemyParts parts = content::buildWalkingEnemy(s, content::looks::soldier());
    Enemy e;
    e.root = parts.body.root;
    e.head = parts.body.head;
    e.chest = parts.body.chest;
    e.root->transform().setPosition(feet);
    e.health = &e.root->addComponent<game::EnemyHealth>();
    e.health->startingHealth = health;
    for (eng::Rigidbody* rb : parts.bodies) e.health->enemy_rigidibodies.emplace_back(rb);
    e.health->spawn = e.root;
    e.chase = &e.root->addComponent<game::navmeshtarget>();
    return e;
}

// The kill and headshot counter, with its two texts.
inline game::scorepoints& score(eng::Scene& s) {
    eng::GameObject& o = s.createObject("Score");
    auto& sp = o.addComponent<game::scorepoints>();
    eng::GameObject& kills = s.createObject("Kills");
    sp.scorepointstext = &kills.addComponent<eng::Text>();
    eng::GameObject& heads = s.createObject("Headshots");
    sp.headshotstext = &heads.addComponent<eng::Text>();
    return sp;
}

// A gun of type T on its own object, shooting from `camera` without spread.
template <class T>
T& gun(eng::Scene& s, eng::GameObject& camera, int magazine = 12) {
    eng::GameObject& o = s.createObject("Gun", &camera);
    o.addComponent<eng::AudioSource>().playOnAwake = false;
    T& g = o.addComponent<T>();
    g.camera1 = &camera;
    g.Accuracy = 0;
    g.curAmmo = magazine;
    return g;
}

// The sniper rifle wired to a fire area and the score.
inline game::SnaiperRifle& rifle(eng::Scene& s, eng::GameObject& camera, game::butoonfire& area,
                                 game::scorepoints* score = nullptr) {
    auto& g = gun<game::SnaiperRifle>(s, camera);
    g.areabutton = &area;
    g.source = g.gameObject().getComponent<eng::AudioSource>();
    if (score) g.scorepoint = score;
    return g;
}

}  // namespace pieces
