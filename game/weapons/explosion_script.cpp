#include "game/weapons/explosion_script.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void explosion_script::reflect(eng::Reflector& r) {
    r.field("explosion_radius", explosion_radius);
    r.field("explosionforce", explosionforce);
}

eng::Routine explosion_script::Explodestuff() {
    co_await eng::Wait::realSeconds(0.02f);
    eng::Random& random = engine().random();
    explosionforce = random.range(26.f, 33.f);
    launcher::blastPush(*this, transform().position(), explosion_radius, explosionforce,
                        [&](eng::GameObject&, eng::Rigidbody& body) {
                            float x = random.range(50.f, 90.f);
                            float y = random.range(50.f, 90.f);
                            float z = random.range(50.f, 90.f);
                            // The three angles are a spin in degrees per second about the body's own axes, the
                            // same for a hand as for a chest. Taken as a torque impulse they would spin a hand
                            // (its inertia a thousandth of that) at tens of thousands of radians per second.
                            body.addRelativeTorque(eng::Vec3{x, y, z} * eng::kDegToRad, eng::ForceMode::VelocityChange);
                        });
}

}  // namespace game
