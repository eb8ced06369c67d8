/*
 * Keeps one engine-wide time of the last granted advert and measures each request against it.
 */
#include "game/levels/InterstitialPacing.h"

#include "engine/core/Engine.h"

namespace game {

InterstitialPacing& InterstitialPacing::of(eng::Engine& engine) {
    if (auto* p = engine.system<InterstitialPacing>()) return *p;
    return engine.addSystem<InterstitialPacing>();
}

bool InterstitialPacing::take(double now) {
    // After a yes at 100, 159 is refused and 160 granted; a refusal leaves `last_` alone, so
    // asking often does not lengthen the wait.
    if (last_ && now - *last_ < kMinimumGap) return false;
    last_ = now;
    return true;
}

}  // namespace game
