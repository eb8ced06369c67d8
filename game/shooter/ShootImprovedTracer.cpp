/*
 * Turns a tap into a homing shot at a marker placed on the tapped object. Without a marker
 * template the tap still changes SelectedObject, but nothing is launched.
 */
#include "game/shooter/ShootImprovedTracer.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game {

void ShootImprovedTracer::reflect(eng::Reflector& r) {
    r.field("TargetObject", TargetObject);
    r.field("Miss", Miss);
    r.field("Target_", Target_);
    r.field("SelectedObject", SelectedObject);
    r.field("MissileLimit", MissileLimit);
    r.field("MissileCount", MissileCount);
    r.field("Missiles", Missiles);
}

void ShootImprovedTracer::tapped(const eng::RaycastHit& hit, eng::GameObject& object) {
    SelectedObject = &object;
    eng::GameObject* tpl = Target_.get();
    if (!tpl) return;
    eng::GameObject& marker = scene().instantiate(*tpl, hit.point, transform().rotation());
    marker.transform().setParent(&object, true);
    // Stored ahead of launch(), so the launcher already names this tap's marker when the missile
    // goes out.
    TargetObject = &marker;
    launch();
    engine().log().info("You Selected " + object.name() + ", A Tracking Missile Has Been Deployed.");
}

}  // namespace game
