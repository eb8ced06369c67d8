/*
 * Clamps its object's x and z in lateUpdate to a square centred on the world origin, leaving the
 * height alone.
 */
#include "content/creatures/StayInYard.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace content::creatures {

void StayInYard::reflect(eng::Reflector& r) { r.field("halfSide", halfSide); }

void StayInYard::lateUpdate() {
    eng::Vec3 p = transform().position();
    const eng::Vec3 held{std::clamp(p.x, -halfSide, halfSide), p.y, std::clamp(p.z, -halfSide, halfSide)};
    // Inside the square the transform is not written at all.
    if (!(held == p)) transform().setPosition(held);
}

}  // namespace content::creatures
