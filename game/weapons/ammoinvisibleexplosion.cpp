#include "game/weapons/ammoinvisibleexplosion.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

// The push starts from this object's own position, not from the contact point; the collision data
// is not read.
void ammoinvisibleexplosion::onCollisionEnter(const eng::Collision&) {
    launcher::blastPush(*this, transform().position(), explosion_radius, explosionforce);
}

}  // namespace game
