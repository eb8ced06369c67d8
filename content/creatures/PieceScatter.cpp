/*
 * Gives a piece's rigidbody one launch velocity at its first start, aimed from the parent block's
 * position outward over the ground and tilted up.
 */
#include "content/creatures/PieceScatter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace content::creatures {

void PieceScatter::reflect(eng::Reflector& r) {
    r.field("minSpeed", minSpeed);
    r.field("maxSpeed", maxSpeed);
}

// A piece waits inactive inside its block; its first start is the smash.
void PieceScatter::start() {
    auto* body = getComponent<eng::Rigidbody>();
    eng::GameObject* block = transform().parent();
    if (!body || !block) return;
    eng::Vec3 away = transform().position() - block->transform().position();
    away.y = 0;
    // A piece directly above or below the block's centre has no ground direction to normalise, so
    // it leaves along +z.
    away = away.lengthSquared() > 1e-6f ? away.normalized() : eng::Vec3{0, 0, 1};
    const float speed = engine().random().range(minSpeed, maxSpeed);
    // A rise of 0.8 on a level unit vector is about 39 degrees; normalising again keeps the drawn
    // speed exact.
    body->setVelocity((away + eng::Vec3{0, 0.8f, 0}).normalized() * speed);
}

}  // namespace content::creatures
