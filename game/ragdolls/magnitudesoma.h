#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace game {

// A scored body, as a rule a ragdoll limb: every contact it takes adds the contact's
// relative speed to the damage sum of the score keeper (on the object tagged "Back"),
// whatever it touched, except the player's own walker (tagged "Player") and, on a
// standing ragdoll (`RestingRagdoll`), every knock before the first hit (a walk into him
// makes him fall, and that is no hit). Every frame, and
// right after each contact it adds, it shows
// "DAMAGE " and the rounded sum in the text of the object named "hurtmagsoma". Keeper, colliders and text are found
// when the scene starts; a scene without them simply scores nothing or shows nothing.
// The bodies of one keeper and text all show the same: one of them refreshes the text
// each frame for all, the others leave the update pass until it is disabled or removed.
class magnitudesoma : public eng::ComponentOf<magnitudesoma> {
public:
    float mag = 0;  // speed of the latest contact
    std::vector<eng::Handle<eng::Collider>> colliders;
    eng::Handle<eng::Text> magsomahurttext;
    eng::Handle<somadasmagnitudes> somadasmagnitudesvar;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onCollisionEnter(const eng::Collision& collision) override;

private:
    void showSum();

    // The sum last formatted and its text: a resting ragdoll's limbs show the same sum
    // every frame, and formatting it again for each of them is most of their cost.
    float formattedSum_ = -1;
    std::string formatted_;
};

// A diagnostic: writes the speed of `rb` to the log every frame, as a bare number.
class testmagnitude : public eng::ComponentOf<testmagnitude> {
public:
    eng::Handle<eng::Rigidbody> rb;

    void reflect(eng::Reflector& r) override;
    void update() override;
};

}  // namespace game
