#pragma once

#include "engine/core/Component.h"

namespace game {

// Where the gun in hand sits before the first-person camera (its parent): `side` metres
// to the right on a wide screen, drawn in toward the middle on a narrow one (a phone held
// upright) so that it never leaves the picture: at most `keepInside` of the half-width the
// camera sees at the mount's depth. The gun hangs below the mount at its own rest pose,
// so its shot and reload clips move it from wherever the mount is.
class GunMount : public eng::ComponentOf<GunMount> {
public:
    float side = 0.2f;
    float keepInside = 0.55f;

    void reflect(eng::Reflector& r) override;
    void start() override { fit(); }
    void lateUpdate() override { fit(); }

    void fit();
};

}  // namespace game
