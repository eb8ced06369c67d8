#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

// Drives a creature from the keyboard with the clips of its legacy animation component.
// Up arrow walks it forward along its own axis ("walk" at 5 m/s × AddWalkSpeed); held
// long enough (`move` grows 1.5 % a frame from 20 past 250, about 170 frames) it runs
// ("run" at 20 m/s × AddRunSpeed). Letting go idles it ("idle01"), and out of a run it
// glides to a stop over 40 frames, each step shorter than the last. Left and right
// arrows turn it at 100 degrees a second. Held keys play the other clips:
//   V "damage away", C "dead away", E "attack03", Q "attack01", W "attack02",
//   A "drop down", Z "sit up", S "damage", X "dead", D "idle02"
// (those that are not death poses go back to "idle01" when done). A held key whose clip
// the creature lacks ends that frame's handling at once, the arrows included. Without an
// animation component the creature only walks and turns.
//
// W, A, S, D, Q and E are the walker's keys too: a creature driven by this lives in a
// scene without the walker.
class Move : public eng::ComponentOf<Move> {
public:
    static constexpr float kStartMove = 20, kRunFrom = 250, kGrowth = 1.015f;
    static constexpr float kWalkSpeed = 5, kRunSpeed = 20;  // m/s
    static constexpr float kTurnSpeed = 100;                // degrees per second
    static constexpr float kGlideStep = 0.025f;             // of the glide, per frame

    float move = kStartMove;  // the walk-to-run build-up
    bool stop = false;        // gliding to a stop
    float blend = 0;          // this frame's glide distance
    float delay = 0;          // glide progress, 0 to 1
    float AddRunSpeed = 1;
    float AddWalkSpeed = 1;
    bool hasAniComp = false;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

    bool CheckAniClip(std::string_view name) const;
};

}  // namespace game
