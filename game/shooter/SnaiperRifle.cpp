/*
 * Resolves a hit of the scoring rifle in order: lamp, head, body, metal mark. A head hit on a
 * living enemy rules out the body damage, and both kinds of damage end in countKill, which sets
 * isdead so that later hits on that enemy neither hurt nor count. The totals live in the
 * scorepoints component and go to the preferences at each change.
 */
#include "game/shooter/SnaiperRifle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/ragdolls/navmeshtarget.h"

namespace game {

void SnaiperRifle::struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) {
    if (object.compareTag("light")) lampOut(object);

    // A head hit deals the headshot's damage and nothing more: the body damage below is
    // skipped for the same shot, and the enemy is dead only once its hit points are gone.
    bool headshot = false;
    if (object.compareTag("head")) {
        EnemyHealth* health = hit.collider->getComponentInParent<EnemyHealth>();
        if (health && !health->isdead) {
            headshot = true;
            health->TakeDamage(kHeadshotDamage, hit.point);
            if (auto* sound = object.getComponent<eng::AudioSource>()) sound->setEnabled(true);
            push(object, direction, hit.point);
            sparks(hit);
            addHeadshot();
            // Retagged only after a kill, so the head of an enemy that survives keeps its tag and
            // can take another headshot.
            if (countKill(*health, object)) object.setTag("Reset");
        }
    }

    // Runs for every hit, so a headshot that was already pushed above is pushed again here.
    if (push(object, direction, hit.point)) sparks(hit);
    if (!headshot)
        if (EnemyHealth* health = hit.collider->getComponentInParent<EnemyHealth>(); health && !health->isdead) {
            health->TakeDamage(damagePerShot, hit.point);
            if (health->currentHealth <= 0) push(object, direction, hit.point);
            countKill(*health, object);
        }

    metalMark(hit, object);
}

bool SnaiperRifle::countKill(EnemyHealth& health, eng::GameObject& object) {
    if (health.currentHealth > 0) return false;
    addKill();
    if (auto* chase = object.getComponentInParent<navmeshtarget>()) chase->setEnabled(false);
    health.isdead = true;
    return true;
}

void SnaiperRifle::addKill() {
    // Without a scorepoints component the enemy is still stopped and marked dead; just the count
    // is skipped.
    if (scorepoints* score = scorepoint.get()) {
        score->scoretotal += 1;
        set(eng::prefs(engine()), kScore, score->scoretotal);
    }
}

void SnaiperRifle::addHeadshot() {
    if (scorepoints* score = scorepoint.get()) {
        score->headshotstotal += 1;
        set(eng::prefs(engine()), kHeadshots, score->headshotstotal);
    }
}

}  // namespace game
