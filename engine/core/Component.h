#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Hooks.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeName.h"
#include "engine/time/Routine.h"

namespace eng {

class Component;
class Engine;
class GameObject;
class Scene;
class Transform;
class Collider;
struct Collision;

// Key of a scheduled call: the bytes of the member-function pointer it calls.
struct CallKey;
using CallThunk = void (*)(Component*, const CallKey&);

struct CallKey {
    unsigned char bytes[16] = {};
    bool operator==(const CallKey&) const = default;

    template <class T>
    static CallKey of(void (T::*fn)()) {
        static_assert(sizeof(fn) <= sizeof(bytes));
        CallKey k;
        std::memcpy(k.bytes, &fn, sizeof(fn));
        return k;
    }
};

// Base of every component. Derive through ComponentOf<YourType> (below), which adds the
// copy and type-name plumbing.
//
// Lifecycle, in order. Each hook runs on the engine's one thread; none overlaps another.
//   awake()           once, when the component is created in an active object (at scene
//                     load: after the whole scene is built, so fields are set and other
//                     objects exist; when copied from a template: after the whole copy is
//                     assembled and its references remapped); else at first activation.
//   onEnable()        each time the component becomes enabled in an active object.
//   start()           once, before the component's first frame, physics or late call;
//                     also for objects copied or activated later. Every awake() of the
//                     scene's initial objects has run by then.
//   fixedUpdate()     every physics step, before the world steps.
//   onCollisionEnter / onTriggerEnter: after a physics step, for contacts that began in it.
//   update()          every frame.
//   lateUpdate()      every frame, after routines and scheduled calls.
//   onLookAt()        the animation's look-at pass, after update.
//   onGUI()           the immediate-GUI pass, after rendering.
//   onDisable()       each time it stops being enabled in an active object, and before
//                     onDestroy.
//   onDestroy()       once, when the component or its object is removed (also at scene
//                     change).
// Per-frame hooks are called only for enabled components of objects active in the
// hierarchy. Override the hooks as public or protected members.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual std::string_view typeName() const = 0;
    // Lists the fields, in declaration order, then the public argument-less operations.
    virtual void reflect(Reflector&) {}

    // Look-ups on the component's own object, its children and its parents.
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Delayed routines: run at once up to the first wait, then resumed by the scene's
    // scheduler. `name` lets stopRoutine(name) find it. Several may run at once.
    void startRoutine(Routine routine, std::string name = {});
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRunning(std::string_view name) const;

    // Scheduled calls of a member function, in scaled seconds. A delay of 0 means the
    // next opportunity (this frame's routine pass when asked for before it, else the
    // next frame's). They die with the component and, unlike routines, go on while its
    // object is inactive.
    template <class T>
    void invoke(void (T::*fn)(), float delay);
    template <class T>
    void invokeRepeating(void (T::*fn)(), float delay, float period);
    template <class T>
    void cancelInvoke(void (T::*fn)());
    void cancelInvoke();
    template <class T>
    bool isInvoking(void (T::*fn)()) const;

    // Lifecycle hooks (see the comment of the class).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onLookAt() {}
    virtual void onGUI() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // `collision` lives until the callback returns. Destroying objects, adding bodies or
    // changing velocities here is safe: the world is not stepping.
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}

    // Leaves the scene's update pass until resumeUpdates: a component with nothing more to
    // do each frame (or another doing it for it) stops costing a call every frame. Calls
    // resumed during a pass start with the next frame's; the component keeps its place
    // in the order of the pass.
    void pauseUpdates();
    void resumeUpdates();
    bool updatesPaused() const { return updatesPaused_; }

    // ---- where the engine has this component in its life ----
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyed() const { return dead_; }

protected:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Scheduler;
    // The engine's side of a component: its copy for instantiate and the hooks it
    // overrides (ComponentOf writes both).
    virtual std::unique_ptr<Component> cloneComponent() const = 0;
    virtual uint32_t hookMask() const = 0;
    // Changes each time the object is deactivated: routines started before it stop.
    uint32_t activationEpoch() const { return epoch_; }
    void scheduleCall(CallKey key, float delay, float period, CallThunk thunk);
    void cancelCall(CallKey key);
    bool hasCall(CallKey key) const;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool dead_ = false;
    bool removeQueued_ = false;
    bool updatesPaused_ = false;
    bool inUpdatePass_ = false;  // in the scene's list of the update pass
    uint32_t epoch_ = 0;
    uint64_t passOrder_ = 0;  // place in the scene's passes: the order it joined them
};

// CRTP base that gives a component its copy, type name and hook mask:
//     class stone : public eng::ComponentOf<stone> { ... };
// A component derived from another concrete one names it as the second argument.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;

    std::string_view typeName() const override {
        // Worked out once, at compile time, not searched for in the function's name per call.
        static constexpr std::string_view kName = typeNameOf<Derived>();
        return kName;
    }

private:
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    uint32_t hookMask() const override {
        uint32_t m = 0;
        if (!std::is_same_v<decltype(&Derived::update), void (Component::*)()>) m |= kHookUpdate;
        if (!std::is_same_v<decltype(&Derived::fixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
        if (!std::is_same_v<decltype(&Derived::lateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
        if (!std::is_same_v<decltype(&Derived::onGUI), void (Component::*)()>) m |= kHookGui;
        if (!std::is_same_v<decltype(&Derived::onLookAt), void (Component::*)()>) m |= kHookLookAt;
        return m;
    }
};

template <class T>
void Component::invoke(void (T::*fn)(), float delay) {
    invokeRepeating(fn, delay, -1.f);
}

template <class T>
void Component::invokeRepeating(void (T::*fn)(), float delay, float period) {
    static_assert(std::is_base_of_v<Component, T>);
    // The key's bytes decode back into the member pointer, so a call costs no allocation.
    auto thunk = [](Component* c, const CallKey& k) {
        void (T::*f)();
        std::memcpy(&f, k.bytes, sizeof(f));
        (static_cast<T*>(c)->*f)();
    };
    scheduleCall(CallKey::of(fn), delay, period, thunk);
}

template <class T>
void Component::cancelInvoke(void (T::*fn)()) {
    cancelCall(CallKey::of(fn));
}

template <class T>
bool Component::isInvoking(void (T::*fn)()) const {
    return hasCall(CallKey::of(fn));
}

}  // namespace eng
