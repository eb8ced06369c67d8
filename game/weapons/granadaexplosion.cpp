/*
 * Runs a grenade from fuse to blast. start() sets force and radius from the stored level before it
 * starts the fuse routine, which then places the effects, hides the mesh, collects the colliders
 * in range and pushes their bodies one after another, spread over frames. A body with a head_lost
 * component that is fast enough after its push is also burst, and that switches the grenade object
 * off.
 */
#include "game/weapons/granadaexplosion.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/ragdolls/head_lost.h"
#include "game/weapons/LauncherFrame.h"
#include "game/weapons/WeaponStrength.h"

namespace game {

void granadaexplosion::reflect(eng::Reflector& r) {
    r.field("explosiontime", explosiontime);
    r.field("explosionforce", explosionforce);
    r.field("exlosionradius", exlosionradius);
    r.field("explosionparticles", explosionparticles);
    r.field("explosionparticles2", explosionparticles2);
    r.field("granadaaudiosource", granadaaudiosource);
    r.field("headlostscript", headlostscript);
}

void granadaexplosion::start() {
    eng::Preferences& store = eng::prefs(engine());
    int level = get(store, kGranadeLevel, 0);
    int step = storedStep(store, kGranadeLevel, kGranadeSliderValue);
    // A level without a row, say 7, leaves the configured force and radius in place.
    if (auto row = kGrenadeStrength.pick(level, step)) {
        explosionforce = row->first;
        exlosionradius = row->second;
    }
    startRoutine(explosion(), "explosion");
}

eng::Routine granadaexplosion::explosion() {
    // Scaled time, so slow motion stretches the fuse.
    co_await eng::Wait::seconds(explosiontime);

    // Saved once, so that pushes made frames later still start from the point of the burst, even
    // if the grenade has moved on.
    const eng::Vec3 centre = transform().position();
    if (eng::GameObject* fx = explosionparticles.get()) scene().instantiate(*fx, centre, eng::Quat::identity());
    if (eng::GameObject* fx = explosionparticles2.get()) scene().instantiate(*fx, centre, eng::Quat::identity());
    if (eng::AudioSource* sound = granadaaudiosource.get()) sound->play();
    // Only the renderer is switched off here; the object stays active for the pushes that follow.
    if (auto* body = gameObject().getComponentInChildren<eng::MeshRenderer>(true)) body->setEnabled(false);

    // Handles: the push spreads over frames, and a collider may be gone by its turn.
    std::vector<eng::Handle<eng::Collider>> inBlast;
    for (eng::Collider* c : eng::physics(*this).overlapSphere(centre, exlosionradius)) inBlast.emplace_back(c);

    // A wait of a hundred-thousandth of a second: the routine goes on in the next frame.
    constexpr float kNextFrame = 0.00001f;
    for (const auto& handle : inBlast) {
        eng::Collider* collider = handle.get();
        if (!collider) {
            co_await eng::Wait::seconds(kNextFrame);
            continue;
        }
        eng::GameObject& object = collider->gameObject();
        eng::Rigidbody* body = object.getComponent<eng::Rigidbody>();
        // A collider whose own object has no rigid body gets no push but still uses up a frame.
        if (!body) {
            co_await eng::Wait::seconds(kNextFrame);
            continue;
        }
        // The push comes first, so the speed test below looks at the body after the blast, not
        // before it.
        launcher::pushOutward(*body, centre, explosionforce);
        head_lost* gore = object.getComponent<head_lost>();
        if (gore && body->speed() >= kBurstSpeed) {
            headlostscript = gore;
            gore->Explode_ragdoll();
            gameObject().setActive(false);
            continue;
        }
        // A body with head_lost that stayed below the burst speed costs no frame: the next
        // collider is handled at once.
        if (!gore) co_await eng::Wait::seconds(kNextFrame);
    }
}

}  // namespace game
