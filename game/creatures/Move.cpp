/*
 * Polls the keyboard each frame and turns held keys into movement and clips, in a fixed order:
 * walking or running, the release, the glide after a run, the clip keys, then turning. `move`
 * carries the build-up from frame to frame, while `stop` and `delay` carry the glide. The order
 * matters because a clip key can end the frame before the turn is reached.
 */
#include "game/creatures/Move.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"

namespace game {

namespace {

struct KeyClip {
    eng::Key key;
    const char* clip;
    float fade;       // s
    bool backToIdle;  // queue "idle01" behind it
};

// Tested in this order every frame.
constexpr std::array<KeyClip, 10> kKeyClips = {{
    {eng::Key::V, "damage away", 0.2f, true},
    {eng::Key::C, "dead away", 0.2f, false},
    {eng::Key::E, "attack03", 0.2f, true},
    {eng::Key::Q, "attack01", 0.2f, true},
    {eng::Key::W, "attack02", 0.2f, true},
    {eng::Key::A, "drop down", 0.2f, false},
    {eng::Key::Z, "sit up", 0.2f, true},
    {eng::Key::S, "damage", 0.1f, true},
    {eng::Key::X, "dead", 0.1f, false},
    {eng::Key::D, "idle02", 0.1f, true},
}};

}  // namespace

void Move::reflect(eng::Reflector& r) {
    r.field("move", move);
    r.field("stop", stop);
    r.field("blend", blend);
    r.field("delay", delay);
    r.field("AddRunSpeed", AddRunSpeed);
    r.field("AddWalkSpeed", AddWalkSpeed);
    r.field("hasAniComp", hasAniComp);
}

void Move::start() { hasAniComp = getComponent<eng::Animation>() != nullptr; }

bool Move::CheckAniClip(std::string_view name) const {
    const eng::Animation* anim = getComponent<eng::Animation>();
    return anim && anim->hasClip(name);
}

void Move::update() {
    const eng::Input& input = engine().input();
    const float dt = engine().time().deltaTime();
    // The flag set at the start decides whether the component is looked up at all, so one added
    // later is ignored.
    eng::Animation* anim = hasAniComp ? getComponent<eng::Animation>() : nullptr;
    auto forward = [this](float distance) { transform().translate({0, 0, distance}, eng::Space::Self); };

    if (anim) {
        if (input.key(eng::Key::UpArrow)) {
            // Growth counts frames, not seconds: the 170 or so frames before a run last about 2.8
            // s at 60 frames a second and 5.7 s at 30.
            move *= kGrowth;
            float speed;
            // A creature without a "run" clip keeps walking, however large `move` gets.
            if (move > kRunFrom && CheckAniClip("run")) {
                anim->crossFade("run");
                speed = kRunSpeed * AddRunSpeed;
            } else {
                anim->play("walk");
                speed = kWalkSpeed * AddWalkSpeed;
            }
            forward(speed * dt);
        }
        if (input.keyUp(eng::Key::UpArrow)) {
            if (anim->isPlaying("walk")) anim->crossFade("idle01", 0.3f);
            // Only this branch starts the glide; a creature released from a walk halts at once.
            if (anim->isPlaying("run")) {
                anim->crossFade("idle01", 0.5f);
                stop = true;
            }
            move = kStartMove;
        }
        if (stop) {
            const float first = dt * kRunSpeed * AddRunSpeed;
            // Falls in a straight line from a full running step to 0 as `delay` goes from 0 to 1.
            // With a 0.02 s frame and AddRunSpeed 1 the steps go 0.4 m, 0.39 m and so on, about
            // 8.2 m in all.
            blend = first + (0 - first) * std::clamp(delay, 0.f, 1.f);
            // A step of a ten-thousandth of the first is the rounding of the last one.
            if (blend > first * 1e-4f) {
                forward(blend);
                delay += kGlideStep;
            } else {
                stop = false;
                delay = 0;
            }
        }
    } else if (input.key(eng::Key::UpArrow)) {
        forward(kWalkSpeed * AddWalkSpeed * dt);
    }

    if (anim) {
        // Several held keys are each handled in turn, so with V and D down "damage away" is
        // requested first and "idle02" is then faded in over it.
        for (const KeyClip& k : kKeyClips) {
            if (!input.key(k.key)) continue;
            if (!CheckAniClip(k.clip)) return;
            anim->crossFade(k.clip, k.fade);
            if (k.backToIdle) anim->playQueued("idle01");
        }
    }

    // Scaled by frame time, this is 2 degrees in a 0.02 s frame; with both arrows held the turns
    // cancel out.
    if (input.key(eng::Key::LeftArrow)) transform().rotate({0, -kTurnSpeed * dt, 0}, eng::Space::Self);
    if (input.key(eng::Key::RightArrow)) transform().rotate({0, kTurnSpeed * dt, 0}, eng::Space::Self);
}

}  // namespace game
