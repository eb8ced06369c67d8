#include "game/monetization/AdsCommon.h"

#include <limits>

#include "engine/services/Analytics.h"
#include "engine/services/Settings.h"

namespace game {

std::string gameIdOf(eng::Engine& engine, const std::string& gameId, GameIdKind kind) {
    if (!gameId.empty()) return gameId;
    const eng::Settings& s = eng::settings(engine);
    return kind == GameIdKind::Primary ? s.primaryGameId : s.secondaryGameId;
}

void initializeAds(eng::Engine& engine, const std::string& gameId, GameIdKind kind) {
    eng::ads(engine).initialize(gameIdOf(engine, gameId, kind), false);
}

void sendCounted(eng::Engine& engine, std::string_view name, std::string_view key, int& counter) {
    eng::analytics(engine).customEvent(name, key, counter);
    if (counter < std::numeric_limits<int>::max()) ++counter;  // a scene may start it anywhere
}

void sendEvent(eng::Engine& engine, std::string_view name, std::string_view key, int value) {
    eng::analytics(engine).customEvent(name, key, value);
}

}  // namespace game
