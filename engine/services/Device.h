#pragma once

#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/services/Language.h"

namespace eng {

class Engine;

// Facts about the device the game runs on.
class Device : public EngineSystem {
public:
    static Device& install(Engine& engine);

    // The system language: SDL's first preferred locale, then the LANG variable;
    // English when neither names one (a bare "C" or "POSIX" locale is English too).
    Language language() const;
    // The locale code the language came from ("en_US.UTF-8", "de-DE", ...).
    std::string locale() const;

    // Pins the language (tests, the console, a player's choice); nullopt follows the system.
    void setLanguageOverride(std::optional<Language> language) { override_ = language; }

    // The system's locale code as found, without an override.
    static std::string systemLocale();

private:
    std::optional<Language> override_;
};

// The engine's device facts (added when missing).
Device& device(Engine& engine);

}  // namespace eng
