#pragma once

#include <exception>
#include <utility>

#include "engine/time/Wait.h"

// The coroutine library: <coroutine>, or the same types in std::experimental where the
// standard library is older than its compiler (Emscripten's libc++ in the browser build).
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif

namespace eng {

// A delayed routine: a C++20 coroutine that a component starts and that suspends at
// `co_await Wait::...`. Write one as a member function returning Routine:
//
//     Routine grenade::explosion() {
//         co_await Wait::seconds(fuse);
//         burst();
//     }
//
// and start it with Component::startRoutine(explosion(), "explosion"). The scheduler
// of the component's scene owns it from then on; it stops when its component is
// destroyed, when the component's object is deactivated, or when stopped by name.
// Inside a routine, `this` stays valid for as long as the routine runs.
class Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        // `co_await Wait::seconds(1)` records the wait and hands control back.
        auto await_transform(Wait w) noexcept {
            struct Awaiter {
                bool await_ready() const noexcept { return false; }
                void await_suspend(coro::coroutine_handle<>) const noexcept {}
                void await_resume() const noexcept {}
            };
            wait = w;
            return Awaiter{};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Hands the coroutine to its new owner (the scheduler).
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

}  // namespace eng
