/*
 * Connects a component to its surroundings: look-ups go through its object to the scene and
 * engine, while routines and scheduled calls go to the scene's scheduler with the component as
 * their owner. Setters change their flag first and then tell the scene, and do nothing if the
 * value is unchanged.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without an object there is no scene to tell, so only the flag is kept.
    if (object_) object_->scene().enabledChanged(*this);
}

void Component::pauseUpdates() {
    if (updatesPaused_) return;
    updatesPaused_ = true;
    if (object_) scene().updatesPaused();
}

void Component::resumeUpdates() {
    if (!updatesPaused_) return;
    updatesPaused_ = false;
    // A component still in the pass's list needs no rejoining, and a destroyed one must not come
    // back.
    if (object_ && !inUpdatePass_ && !dead_) scene().updatesResumed(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !dead_ && object_ && object_->activeInHierarchy(); }

void Component::startRoutine(Routine routine, std::string name) {
    if (dead_ || !object_->activeInHierarchy()) return;  // an inactive object runs no routine
    scene().scheduler().startRoutine(*this, std::move(routine), std::move(name));
}

void Component::stopRoutine(std::string_view name) { scene().scheduler().stopRoutine(*this, name); }
void Component::stopAllRoutines() { scene().scheduler().stopAllRoutines(*this); }
bool Component::isRunning(std::string_view name) const { return scene().scheduler().isRunning(*this, name); }

void Component::scheduleCall(CallKey key, float delay, float period, CallThunk thunk) {
    // Only destruction is checked, not activity as in startRoutine(), so an inactive object can
    // still schedule calls.
    if (dead_) return;
    scene().scheduler().addCall(*this, key, delay, period, thunk);
}
void Component::cancelCall(CallKey key) { scene().scheduler().cancelCall(*this, key); }
void Component::cancelInvoke() { scene().scheduler().cancelAllCalls(*this); }
bool Component::hasCall(CallKey key) const { return scene().scheduler().hasCall(*this, key); }

}  // namespace eng
