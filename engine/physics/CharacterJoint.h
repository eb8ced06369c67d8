#pragma once

#include "engine/physics/Joint.h"

namespace eng {

// A ball joint with limits, for ragdoll limbs: the anchors stay together; the connected
// limb may twist about `axis` between lowTwistLimit and highTwistLimit and swing away
// from it by up to swing1Limit (about swingAxis) and swing2Limit (about the third axis).
// Angles in degrees; axes in the own object's local space.
class CharacterJoint : public ComponentOf<CharacterJoint, Joint> {
public:
    Vec3 axis = Vec3::right();
    Vec3 swingAxis = Vec3::up();
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;

    void reflect(Reflector& r) override;
};

}  // namespace eng
