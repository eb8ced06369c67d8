/*
 * Answers a tap with a sound and placed copies, after start() has picked the explosion template
 * from the stored level and step. The push itself is left to the placed explosion object. The
 * sound and each template are checked separately, so a missing one drops only its own part of the
 * result.
 */
#include "game/weapons/clickexplode.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/weapons/LauncherFrame.h"
#include "game/weapons/WeaponStrength.h"

namespace game {

void clickexplode::reflect(eng::Reflector& r) {
    r.field("ammotaginvisible", ammotaginvisible);
    r.field("ammotangiblearray", ammotangiblearray);
    r.field("explosionaudio", explosionaudio);
    r.field("explosionparticles", explosionparticles);
    r.field("audiorange", audiorange);
    r.field("blood_template", blood_template);
    r.operation("explodemouseclick", this, &clickexplode::explodemouseclick);
    r.operation("restartscene", this, &clickexplode::restartscene);
}

void clickexplode::start() {
    // Overwrites a configured source with the one on this object.
    explosionaudio = getComponent<eng::AudioSource>();
    eng::Preferences& store = eng::prefs(engine());
    int level = get(store, kExplosionLevel, 0);
    int step = storedStep(store, kExplosionLevel, kExplosionSliderValue);
    // The list may be shorter than six: with four entries, index 5 fails the size check and the
    // configured template stays.
    if (auto index = pickIndex(level, step); index && *index < static_cast<int>(ammotangiblearray.size()))
        ammotaginvisible = ammotangiblearray[static_cast<size_t>(*index)];
}

void clickexplode::explodemouseclick() {
    auto hit = launcher::tapTarget(*this);
    if (!hit) return;

    audiorange = engine().random().range(0.8f, 1.2f);
    if (eng::AudioSource* sound = explosionaudio.get()) {
        sound->pitch = audiorange;
        sound->play();
    }
    if (eng::GameObject* blast = ammotaginvisible.get()) scene().instantiate(*blast, hit->point, eng::Quat::identity());

    // Lifted 0.01 along the normal, so that the effects do not lie in the surface itself.
    eng::Vec3 surface = hit->point + hit->normal * 0.01f;
    eng::GameObject* struck = launcher::struckObject(hit->collider, hit->rigidbody);
    // Both surface effects take the struck object's rotation, not the direction of the normal;
    // with no struck object they are unrotated.
    eng::Quat rotation = struck ? struck->transform().rotation() : eng::Quat::identity();
    if (eng::GameObject* fx = explosionparticles.get()) scene().instantiate(*fx, surface, rotation);
    // The tag is checked on the collider's own object, not on `struck`.
    if (hit->collider->gameObject().compareTag("Robot"))
        if (eng::GameObject* blood = blood_template.get()) scene().instantiate(*blood, surface, rotation);
}

void clickexplode::restartscene() {
    // A scene loaded by name outside the build order has no index to reload by.
    if (scene().buildIndex() >= 0)
        engine().loadScene(scene().buildIndex());
    else
        engine().loadScene(scene().name());
}

}  // namespace game
