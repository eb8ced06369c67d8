#pragma once

// The time a frame spends in chosen engine systems (the physics step, the navigation
// crowd, the animation), for the benchmarks' shares: a pair of clocks is put around each
// system as it is installed, the first noting the start of its hook and the second adding
// the time since to that system's total.

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace bench {

class SystemClocks {
public:
    enum class Hook { FixedStep, Animate };

    explicit SystemClocks(eng::Engine& engine) : engine_(engine) {}

    // Runs `install` (which adds the system) between the two clocks of `hook`.
    template <class Install>
    void around(Hook hook, double& total, Install install) {
        auto& before = engine_.addSystem<Clock>();
        before.hook = hook;
        before.start = &start_;
        install();
        auto& after = engine_.addSystem<Clock>();
        after.hook = hook;
        after.start = &start_;
        after.total = &total;
    }

private:
    using Steady = std::chrono::steady_clock;

    struct Clock : eng::EngineSystem {
        Hook hook = Hook::FixedStep;
        Steady::time_point* start = nullptr;
        double* total = nullptr;

        void mark() {
            if (total)
                *total += std::chrono::duration<double>(Steady::now() - *start).count();
            else
                *start = Steady::now();
        }
        void fixedStep(float) override {
            if (hook == Hook::FixedStep) mark();
        }
        void animate(float) override {
            if (hook == Hook::Animate) mark();
        }
    };

    eng::Engine& engine_;
    Steady::time_point start_;
};

}  // namespace bench
