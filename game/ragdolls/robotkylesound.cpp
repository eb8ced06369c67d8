/*
 * Plays a voice clip for each contact point on a source looked up once at start.
 */
#include "game/ragdolls/robotkylesound.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"

namespace game {

void robotkylesound::reflect(eng::Reflector& r) { r.field("audioSource", audioSource); }

void robotkylesound::start() { audioSource = getComponent<eng::AudioSource>(); }

void robotkylesound::onCollisionEnter(const eng::Collision& collision) {
    eng::AudioSource* src = audioSource.get();
    if (!src || !robotsound) return;
    // Three contact points start three plays within this one call; an empty contact list starts
    // none.
    for (size_t i = 0; i < collision.contacts.size(); ++i) src->playOneShot(robotsound);
}

}  // namespace game
