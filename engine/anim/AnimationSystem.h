#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace eng {

class Animation;
class Animator;
class Engine;

// Samples every enabled clip player once per frame at the engine's animation point
// (after update and the routines, before the look-at pass), after putting back what
// the animators' last look-at turned. Players and animators sign in when enabled.
class AnimationSystem : public EngineSystem {
public:
    void add(Animation& a);
    void remove(Animation& a);
    void add(Animator& a);
    void remove(Animator& a);

    void animate(float dt) override;
    void sceneUnloading(Scene&) override;

    size_t playerCount() const { return players_.size(); }

private:
    std::vector<Handle<Animation>> players_;
    std::vector<Handle<Animator>> animators_;
};

// Adds the animation system to an engine once (a second call does nothing).
AnimationSystem& installAnimation(Engine& engine);

}  // namespace eng
