#include "game/weapons/missile_collision.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/ragdolls/head_lost.h"
#include "game/weapons/LauncherFrame.h"
#include "game/weapons/WeaponStrength.h"

namespace game {

void missile_collision::reflect(eng::Reflector& r) {
    r.field("particleexplosion", particleexplosion);
    r.field("explosionforce", explosionforce);
    r.field("explosion_radius", explosion_radius);
    r.field("missilesmoke", missilesmoke);
    r.field("missileaudio", missileaudio);
    r.field("explosionaudio", explosionaudio);
    r.field("headlostscript", headlostscript);
    r.operation("missiledestruction", this, &missile_collision::missiledestruction);
}

void missile_collision::start() {
    if (eng::AudioSource* sound = missileaudio.get()) sound->setEnabled(true);
    eng::Preferences& store = eng::prefs(engine());
    int level = get(store, kMissileLevel, 0);
    int step = storedStep(store, kMissileLevel, kMissileSliderValue);
    if (auto row = kMissileStrength.pick(level, step)) {
        explosionforce = row->first;
        explosion_radius = row->second;
    }
}

void missile_collision::leaveBehind(const eng::Handle<eng::GameObject>& part, bool activate) {
    eng::GameObject* o = part.get();
    if (!o) return;
    if (activate) o->setActive(true);
    o->transform().setParent(nullptr, true);
}

void missile_collision::onCollisionEnter(const eng::Collision& collision) {
    if (burst_) return;
    if (collision.gameObject && collision.gameObject->compareTag("Finish")) return;
    burst_ = true;

    leaveBehind(particleexplosion, true);
    // A missile that has burst is no longer a body: left in the world it lay in its own
    // blast, was flung on at the blast's speed into what it had struck and struck again,
    // harder than its own hit (the second blow took the man's head off every time).
    leaveBehind(missilesmoke, false);
    leaveBehind(explosionaudio, true);
    gameObject().setActive(false);
    // The bodies in reach are pushed away from a point half the blast radius back along
    // the missile's flight. Pushed from the burst itself, which lies inside the man the
    // missile struck, half of him went each way and his joints, which hold, sent the
    // whole of him the way the heavier half went: with his legs toward the player, back
    // past the player. Carried on the way the missile flew, he is thrown away from the
    // player however he lies, his limbs still flung apart about it.
    const eng::Vec3 centre = transform().position();
    const eng::Vec3 from = centre - transform().forward() * (explosion_radius * 0.5f);
    launcher::blastPush(*this, centre, explosion_radius, from, explosionforce,
                        [&](eng::GameObject& object, eng::Rigidbody& body) {
                            if (object.compareTag("Robot") && body.speed() >= kBurstSpeed) {
                                if (head_lost* gore = object.getComponent<head_lost>()) {
                                    headlostscript = gore;
                                    gore->Explode_ragdoll();
                                    gameObject().setActive(false);
                                } else {
                                    missiledestruction();
                                }
                            }
                        });
    scene().destroy(gameObject(), 0.001f);
}

void missile_collision::missiledestruction() {
    eng::Rigidbody* own = getComponent<eng::Rigidbody>();
    if (!own || own->speed() < 2) return;
    leaveBehind(particleexplosion, true);
    leaveBehind(missilesmoke, false);
    leaveBehind(explosionaudio, true);
    scene().destroy(gameObject(), 0.001f);
}

}  // namespace game
