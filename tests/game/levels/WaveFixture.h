#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/collisiongameover.h"
#include "game/levels/raycastcollision.h"
#include "game/levels/timer.h"

// The pieces of a wave level that the timer and the game-over detectors work with: the
// canvas with the timer, its captions and pictures, the alarm and win sources, the death
// scream, the player (tagged "Player", with its trigger volume and the touch detector) at
// the origin and its camera.
struct WavePieces {
    game::timer* clock = nullptr;
    eng::GameObject* player = nullptr;
    eng::GameObject* gameover = nullptr;
    eng::GameObject* between = nullptr;
    eng::Image* rateus = nullptr;
    eng::Image* reward = nullptr;
};

inline eng::Text& waveText(eng::Scene& s, eng::GameObject& parent, const char* name) {
    return s.createObject(name, &parent).addComponent<eng::Text>();
}

inline WavePieces wavePieces(eng::Scene& s) {
    WavePieces p;
    eng::GameObject& canvas = s.createObject("Canvas");
    canvas.setTag("canvas");
    canvas.addComponent<eng::Canvas>();
    auto& t = canvas.addComponent<game::timer>();
    t.timertext = &waveText(s, canvas, "Countdown");
    t.actualelveltext = &waveText(s, canvas, "Wave");
    t.Victory = &waveText(s, canvas, "Victory");
    p.between = &s.createObject("Between", &canvas);
    p.between->setActive(false);
    t.nextlevelimage_ = p.between;
    p.gameover = &s.createObject("GameOver", &canvas);
    p.gameover->setActive(false);
    t.gameoverimage = p.gameover;
    p.clock = &t;
    for (const char* tag : {"alarm", "winsoundsource", "deathscream"}) {
        eng::GameObject& o = s.createObject(tag);
        o.setTag(tag);
        o.addComponent<eng::AudioSource>().setEnabled(false);
    }
    p.rateus = &s.createObject("RateUs", &canvas).addComponent<eng::Image>();
    p.reward = &s.createObject("Reward", &canvas).addComponent<eng::Image>();
    p.rateus->setEnabled(false);
    p.reward->setEnabled(false);

    p.player = &s.createObject("Player");
    p.player->setTag("Player");
    p.player->addComponent<eng::SphereCollider>().isTrigger = true;
    auto& touch = p.player->addComponent<game::collisiongameover>();
    touch.rateus = p.rateus;
    touch.rewardbuton = p.reward;
    eng::GameObject& cam = s.createObject("Main Camera", p.player);
    cam.setTag("MainCamera");
    cam.addComponent<eng::Camera>();
    return p;
}

// A kinematic enemy box tagged "Enemy" at `at`, facing `facing`, with the ray detector
// looking out of its front.
inline eng::GameObject& waveEnemy(eng::Scene& s, eng::Vec3 at, eng::Vec3 facing) {
    eng::GameObject& e = s.createObject("Enemy");
    e.setTag("Enemy");
    e.transform().setPosition(at);
    e.transform().lookAt(at + facing);
    e.addComponent<eng::Rigidbody>().isKinematic = true;
    e.addComponent<eng::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
    e.addComponent<game::raycastcollision>().torsodirection = &e;
    return e;
}
