/*
 * Turns the walkers' punch animations into blows on the player. Each update fades the flash, then
 * follows every walker's punch clip and calls takeBlow when the clip passes its impact moment with
 * the player in reach. takeBlow counts the hit, lights the flash, plays the sound and sets a
 * shove, which fixedUpdate spends over the following physics steps. The swing records carry each
 * walker's clip time from one frame to the next.
 */
#include "content/creatures/WalkerBlows.h"

#include <algorithm>
#include <string>

#include "content/characters/EnemyLocomotion.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::creatures {

namespace {
constexpr const char* kPunches[] = {"attack01", "attack02"};
}  // namespace

void WalkerBlows::reflect(eng::Reflector& r) {
    r.field("camera", camera);
    r.field("flash", flash);
    r.field("counter", counter);
    r.field("voice", voice);
    r.field("impactAt", impactAt);
    r.field("shove", shove);
    r.field("shoveTime", shoveTime);
    r.field("flashAlpha", flashAlpha);
    r.field("flashTime", flashTime);
    r.field("hits", hits);
}

void WalkerBlows::start() {
    if (eng::Image* image = flash.get()) image->color.a = 0;
}

// Drops the records of walkers that are gone, then finds or adds this one's. The reference holds
// only until the next call, which may move the vector's elements.
WalkerBlows::Swing& WalkerBlows::swingOf(eng::GameObject& walker) {
    std::erase_if(swings_, [](const Swing& s) { return !s.walker.get(); });
    for (Swing& s : swings_)
        if (s.walker.get() == &walker) return s;
    Swing& s = swings_.emplace_back();
    s.walker = &walker;
    return s;
}

void WalkerBlows::update() {
    const float dt = engine().time().deltaTime();
    if (dt > 0 && flashLeft_ > 0) {
        flashLeft_ = std::max(0.f, flashLeft_ - dt);
        // A linear fade: with half of flashTime left, the veil shows half of flashAlpha.
        if (eng::Image* image = flash.get()) image->color.a = flashAlpha * flashLeft_ / flashTime;
    }
    const eng::GameObject* view = camera.get();
    // While time stands still no clip is sampled, so the swing records stay as they were.
    if (!view || dt <= 0) return;
    const eng::Vec3 eye = view->transform().position();
    for (EnemyLocomotion* walker : scene().findComponents<EnemyLocomotion>()) {
        // A walker knocked down has its locomotion and clips switched off: it swings no more.
        auto* clips = walker->getComponent<eng::Animation>();
        if (!walker->isActiveAndEnabled() || walker->attackWithin <= 0 || !clips || !clips->isActiveAndEnabled())
            continue;
        const char* playing = nullptr;
        for (const char* name : kPunches)
            if (clips->isPlaying(name)) playing = name;
        Swing& swing = swingOf(walker->gameObject());
        if (!playing) {
            // Back to 0 between punches, so that the next one is followed from its beginning.
            swing.lastTime = 0;
            continue;
        }
        const eng::AnimationClip* clip = clips->getClip(playing);
        const float now = clips->time(playing);
        const float impact = impactAt * (clip ? clip->length : 0);
        // A new punch starts from 0: its time falls below the last one's.
        const float last = now < swing.lastTime ? 0 : swing.lastTime;
        swing.lastTime = now;
        // The blow falls in the one frame that crosses the impact. With impact at 0.4, going from
        // 0.38 to 0.41 strikes; the next frame starts from 0.41 and does not. Without a clip,
        // impact is 0 and no blow falls.
        if (!(last < impact && now >= impact)) continue;
        eng::Vec3 from = walker->transform().position();
        eng::Vec3 gap = eye - from;
        gap.y = 0;
        // Reach is measured over the ground at the moment of impact, so a player who has stepped
        // back during the swing is missed.
        if (gap.length() <= walker->attackWithin) takeBlow(from);
    }
}

void WalkerBlows::takeBlow(eng::Vec3 from) {
    ++hits;
    if (eng::Text* text = counter.get()) text->text = "HITS TAKEN " + std::to_string(hits);
    flashLeft_ = flashTime;
    if (eng::Image* image = flash.get()) image->color.a = flashAlpha;
    if (eng::AudioSource* source = voice.get(); source && source->clip) source->playOneShot(source->clip);
    eng::Vec3 away = transform().position() - from;
    away.y = 0;
    // Standing on the same spot gives no direction to push, so the player is sent backward from
    // where this object faces.
    if (away.length() < 1e-3f) away = -transform().forward();
    // Distance over time gives the speed: a shove of 0.6 m in 0.2 s runs at 3 m/s. A blow during a
    // shove replaces it rather than adding to it.
    shoveVelocity_ = away.normalized() * (shove / shoveTime);
    shoveLeft_ = shoveTime;
}

void WalkerBlows::fixedUpdate() {
    if (shoveLeft_ <= 0) return;
    // The last step is cut to the time left, so the moves asked for add up to `shove`: 0.05 s at
    // steps of 0.02 is spent as 0.02, 0.02 and 0.01.
    const float dt = std::min(engine().time().fixedDeltaTime(), shoveLeft_);
    shoveLeft_ -= dt;
    if (auto* mover = getComponent<eng::CharacterController>()) mover->move(shoveVelocity_ * dt);
}

}  // namespace content::creatures
