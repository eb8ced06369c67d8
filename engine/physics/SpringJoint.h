#pragma once

#include "engine/physics/Joint.h"

namespace eng {

// A spring between the two anchors that pulls only when their distance leaves
// [minDistance, maxDistance]: inside that slack it exerts nothing. The pull is
// spring * (how far outside) plus damper * (the speed at which the anchors separate),
// along the line between them, on both bodies.
class SpringJoint : public ComponentOf<SpringJoint, Joint> {
public:
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;

    void reflect(Reflector& r) override;
};

}  // namespace eng
