#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/services/AdTypes.h"

namespace eng {

class Engine;
class Log;

// The game's settings: the ad service's two game identifiers, the eight link addresses
// and the ad fill behaviour. Each has a default; a settings file overrides some.
struct Settings {
    // 7 decimal digits each.
    std::string primaryGameId = "3417589";
    std::string secondaryGameId = "3417590";

    // Placeholders under the reserved example domain until a settings file gives the
    // game's real store listing, pages and shared video.
    std::string rateUsLink = "https://store.example.com/apps/ragdoll-sandbox";
    std::string facebookLink = "https://facebook.example.com/ragdollsandbox";
    std::string twitterLink = "https://twitter.example.com/ragdollsandbox";
    std::string developerPageLink = "https://store.example.com/developers/ragdoll-sandbox-studio";
    std::string privacyPolicyLink = "https://ads.example.com/privacy-policy";
    std::string instagramLink = "https://instagram.example.com/ragdollsandbox";
    std::string shareLink = "https://facebook.example.com/ragdollsandbox/videos/trailer";
    std::string crossPromotionLink = "https://store.example.com/apps/ragdoll-sandbox-shooter";

    AdMode adMode = AdMode::Finish;
};

// One problem found in a settings file; `line` is 1-based (0: the file as a whole).
struct SettingsError {
    int line = 0;
    std::string message;
};

// The settings file: one `name = value` a line; a line starting with `#` is a comment
// (a '#' inside a value is part of it: links have fragments); blank lines are ignored. Names: primaryGameId,
// secondaryGameId, rateUsLink, facebookLink, twitterLink, developerPageLink, privacyPolicyLink, instagramLink,
// shareLink, crossPromotionLink, adMode (finish, skip, fail or nofill). A game identifier must be exactly 7 decimal
// digits, a link an http or https address the link opener accepts.
//
// A malformed line, an unknown name or a bad value is an error naming the line; when
// the file has any error, all of it is ignored and the defaults are used, so a half-read
// file never mixes with defaults.
Settings parseSettings(std::string_view text, std::vector<SettingsError>& errors);
// Reads the file; a missing file is not an error (the defaults). Only a regular file of
// at most kMaxSettingsBytes is read: anything else (a folder, a FIFO, a device, a file
// that cannot be opened or is too large) is logged with what was wrong and the defaults
// are used. Errors are logged as "settings: <path>:<line>: <message>" when `log` is set.
inline constexpr size_t kMaxSettingsBytes = 64 * 1024;
Settings loadSettings(const std::string& path, Log* log, std::vector<SettingsError>* errors = nullptr);
std::string formatSettings(const Settings& s);

bool isGameId(std::string_view id);

// The settings as an engine system, so components can reach them.
class GameSettings : public EngineSystem {
public:
    explicit GameSettings(Settings values = {}) : values(std::move(values)) {}
    static GameSettings& install(Engine& engine, Settings values = {});
    Settings values;
};

// The engine's settings (installPlatform adds them; without it, the defaults).
const Settings& settings(Engine& engine);

}  // namespace eng
