#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

// A list of listeners that a widget or component calls when something happens (a button
// clicked, a slider moved). Listeners bound to a component's member function are data:
// they are copied with templates (their target remapped into the copy, see reflect) and
// silently skipped once the target is destroyed. Plain callables are for run-time code.
//
//     button.onClick.add(&menu, &mainmenu::StartGame);
//     slider.onValueChanged.add(&sliders, &slider_controlers::STONE_sliderfunction);
template <class... Args>
class Event {
public:
    template <class T>
    void add(T* target, void (T::*fn)(Args...)) {
        static_assert(std::is_base_of_v<Component, T>);
        Bound b;
        b.target = Handle<Component>(target);
        static_assert(sizeof(fn) <= sizeof(b.key));
        std::memcpy(b.key, &fn, sizeof(fn));
        b.call = [](Component* c, const unsigned char* key, Args... args) {
            void (T::*f)(Args...);
            std::memcpy(&f, key, sizeof(f));
            (static_cast<T*>(c)->*f)(args...);
        };
        bound_.push_back(b);
    }
    void add(std::function<void(Args...)> fn) { runtime_.push_back(std::move(fn)); }
    void clear() {
        bound_.clear();
        runtime_.clear();
    }
    size_t size() const { return bound_.size() + runtime_.size(); }

    void invoke(Args... args) const {
        // Copies: a listener may add listeners or destroy the widget.
        auto bound = bound_;
        auto runtime = runtime_;
        for (const Bound& b : bound)
            if (Component* c = b.target.get(); c && !c->destroyed()) b.call(c, b.key, args...);
        for (const auto& fn : runtime) fn(args...);
    }

    // For the owning component's reflect(): exposes the bound targets for remapping.
    void reflect(std::string_view name, Reflector& r) {
        targets_.clear();
        for (Bound& b : bound_) targets_.push_back(b.target);
        r.field(name, targets_);
        for (size_t i = 0; i < bound_.size() && i < targets_.size(); ++i) bound_[i].target = targets_[i];
    }

private:
    struct Bound {
        Handle<Component> target;
        unsigned char key[16] = {};
        void (*call)(Component*, const unsigned char*, Args...) = nullptr;
    };
    std::vector<Bound> bound_;
    std::vector<std::function<void(Args...)>> runtime_;
    std::vector<Handle<Component>> targets_;  // scratch for reflect
};

}  // namespace eng
