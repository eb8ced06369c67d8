#pragma once

namespace eng {

class Scene;

// A part of the platform that hooks into the frame: the physics world, the renderer,
// audio, the services. Systems are called in the order they were added, at the points
// of the frame that Engine::frame names. Every hook has an empty default.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // A new scene exists and is empty; its builder runs next.
    virtual void sceneCreated(Scene&) {}
    // The scene is about to lose every object (its components' onDestroy follow).
    virtual void sceneUnloading(Scene&) {}
    // Right after this frame's input is in, before any component runs (UI routing).
    virtual void beginFrame() {}
    // After every component's fixedUpdate: the physics step, then its contact and
    // trigger callbacks. `dt` is the fixed step in scaled seconds.
    virtual void fixedStep(float /*dt*/) {}
    // After the update pass and the routine pass: animation, before the look-at hooks.
    virtual void animate(float /*dt*/) {}
    // After the late-update pass, around the render hooks of every system: the physics
    // places what it moves between its last two steps for the picture, then back.
    virtual void beforeRender() {}
    virtual void afterRender() {}
    // After the late-update pass.
    virtual void render() {}
    virtual void beginGui() {}
    virtual void endGui() {}
    // After removals, before a requested scene load.
    virtual void endFrame() {}
};

}  // namespace eng
