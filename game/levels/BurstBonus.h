#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace game {

// Where a scene says so (the bonus farm), a ragdoll burst to pieces is a score of its
// own: `bonus` on the damage sum and the caption shown for `kCaptionTime`. A burst takes
// the ragdoll away in the frame of the blow, before its limbs can add up the hit, so
// without this a grenade that bursts four men scores next to nothing. The burst effect
// of such a scene's ragdolls carries `BurstCounted`, which reports here when it appears.
class BurstBonus : public eng::ComponentOf<BurstBonus> {
public:
    static constexpr float kCaptionTime = 1.5f;

    float bonus = 500;
    eng::Handle<somadasmagnitudes> keeper;
    eng::Handle<eng::GameObject> caption;
    int bursts = 0;  // bursts scored in this scene
    // Where set, the damage line shown is brought up to the new sum at once: in a
    // sandbox whose only man has just burst, no scored body is left to refresh it.
    eng::Handle<eng::Text> damagetext;

    void reflect(eng::Reflector& r) override;
    // One burst: the bonus, the caption (shown afresh for its whole time, counting the
    // bursts that came while it was up: "BURST x3 +1500").
    void award();

private:
    void hideCaption();
    int streak_ = 0;  // bursts shown together on the caption
};

// On a burst effect: the burst it shows counts for the scene's `BurstBonus`.
class BurstCounted : public eng::ComponentOf<BurstCounted> {
public:
    void start() override;
};

}  // namespace game
