/*
 * Keeps handles to the enabled players and animators and drives them once per animate call. Dead
 * handles are dropped first, then animators put their poses back, and only then do players sample,
 * so clips write over restored bones.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {
template <class T>
void addOnce(std::vector<Handle<T>>& list, T& item) {
    Handle<T> h(item);
    // Without this check, a player added twice would be sampled twice per frame and run at double
    // speed.
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}
template <class T>
void removeOne(std::vector<Handle<T>>& list, T& item) {
    Handle<T> h(item);
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
}
template <class T>
void dropDead(std::vector<Handle<T>>& list) {
    // Must run before the loops in animate, which dereference handles without testing them.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<T>& h) { return !h; }), list.end());
}
}  // namespace

void AnimationSystem::add(Animation& a) { addOnce(players_, a); }
void AnimationSystem::remove(Animation& a) { removeOne(players_, a); }
void AnimationSystem::add(Animator& a) { addOnce(animators_, a); }
void AnimationSystem::remove(Animator& a) { removeOne(animators_, a); }

void AnimationSystem::animate(float dt) {
    dropDead(players_);
    dropDead(animators_);
    for (auto& a : animators_) a->restorePose();
    // A sample may not add or remove players (it touches transforms only), so the list
    // is stable while it runs.
    for (auto& p : players_)
        if (p->isActiveAndEnabled()) p->sample(dt);
}

// Both lists are emptied whichever scene is unloading.
void AnimationSystem::sceneUnloading(Scene&) {
    players_.clear();
    animators_.clear();
}

AnimationSystem& installAnimation(Engine& engine) {
    if (auto* s = engine.system<AnimationSystem>()) return *s;
    return engine.addSystem<AnimationSystem>();
}

}  // namespace eng
