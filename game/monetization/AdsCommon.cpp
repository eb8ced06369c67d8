/*
 * Hands analytics events to the engine's service, with a counted or a given value.
 */
#include "game/monetization/AdsCommon.h"

#include <limits>

#include "engine/services/Analytics.h"

namespace game {

void sendCounted(eng::Engine& engine, std::string_view name, std::string_view key, int& counter) {
    eng::analytics(engine).customEvent(name, key, counter);
    // Stops at the largest int, because one more increment would be undefined overflow.
    if (counter < std::numeric_limits<int>::max()) ++counter;  // a scene may start it anywhere
}

void sendEvent(eng::Engine& engine, std::string_view name, std::string_view key, int value) {
    eng::analytics(engine).customEvent(name, key, value);
}

}  // namespace game
