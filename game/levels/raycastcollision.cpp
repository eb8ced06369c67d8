/*
 * Ends the game once an enemy's torso ray meets the player. Each update casts the ray through
 * seesPlayer until the first success latches fired_; the game-over steps then run in that same
 * update, and waitfor takes over the delayed part, ending in close.
 */
#include "game/levels/raycastcollision.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Analytics.h"
#include "game/levels/SceneSteps.h"
#include "game/levels/collisiongameover.h"

namespace game {

namespace {
// Climbs the parent chain starting at the object itself, so the root counts as part of itself.
bool isPartOf(const eng::GameObject& o, const eng::GameObject& root) {
    for (const eng::GameObject* p = &o; p; p = p->transform().parent())
        if (p == &root) return true;
    return false;
}
}  // namespace

void raycastcollision::reflect(eng::Reflector& r) {
    r.field("torsodirection", torsodirection);
    r.field("maincanvas", maincanvas);
    r.field("rewardbuton", rewardbuton);
    r.field("gameoverimage", gameoverimage);
    r.field("actualelveltext", actualelveltext);
    r.field("timertext", timertext);
    r.field("sourcemonster3", sourcemonster3);
    r.field("range", range);
    r.field("gamelevelint", gamelevelint);
}

void raycastcollision::start() { takeMissing(scene()); }

bool raycastcollision::seesPlayer() {
    eng::GameObject* torso = torsodirection.get();
    if (!torso) return false;
    eng::PhysicsWorld& world = eng::physics(*this);
    // The player is a character mover that rays pass through; what stands for it is its
    // trigger volume, so this ray looks at triggers too.
    const bool hitTriggers = world.queriesHitTriggers();
    // The setting belongs to the whole world, so the previous value is put back right after the
    // cast; otherwise other queries would start hitting triggers.
    world.setQueriesHitTriggers(true);
    const eng::Ray ray{torso->transform().position(), torso->transform().forward()};
    std::vector<eng::RaycastHit> hits = world.raycastAll(ray, kRayLength);
    world.setQueriesHitTriggers(hitTriggers);
    for (const eng::RaycastHit& h : hits) {
        // The first hit that is not the enemy's own settles the answer and later ones are not
        // looked at, so an untagged object ahead of the player in the list hides it.
        if (!h.collider || isPartOf(h.collider->gameObject(), gameObject())) continue;
        Hit = h;
        const eng::GameObject& hitObject = h.transform() ? h.transform()->gameObject() : h.collider->gameObject();
        return hitObject.compareTag("Player") || h.collider->gameObject().compareTag("Player");
    }
    return false;
}

void raycastcollision::update() {
    if (fired_ || !seesPlayer()) return;
    fired_ = true;
    show(*this);
    if (eng::GameObject* player = scene().findWithTag("Player"))
        if (auto* touch = player->getComponent<collisiongameover>()) touch->setEnabled(false);
    if (eng::Image* button = rewardbuton.get()) button->setEnabled(true);
    eng::analytics(engine()).customEvent("gameOverlevel", "level", gamelevelint);
    freeze(engine());
    startRoutine(waitfor(), "waitfor");
}

eng::Routine raycastcollision::waitfor() {
    for (eng::GameObject* o : findAllWithTagIncludingInactive(scene(), "rewardbutton")) o->setActive(true);
    // Real time, because the game is frozen by now and a wait in scaled time would not run out.
    co_await eng::Wait::realSeconds(kWait);
    if (eng::AudioSource* scream = sourcemonster3.get()) scream->setEnabled(false);
    close(engine());
}

}  // namespace game
