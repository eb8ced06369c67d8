/*
 * Reads the system's language from SDL or the environment afresh on every call, so nothing found
 * is cached. One instance lives in the engine and is created on first request. Its only state is
 * the override, which changes language() but not locale().
 */
#include "engine/services/Device.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Engine.h"

namespace eng {

Device& Device::install(Engine& engine) {
    if (Device* d = engine.system<Device>()) return *d;
    return engine.addSystem<Device>();
}

std::string Device::systemLocale() {
    // SDL reads the desktop's preferred languages (it needs no SDL_Init for this).
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code;
        if (locales[0].language) {
            code = locales[0].language;
            if (locales[0].country) code += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
        // An entry without a language leaves code empty, and LANG decides.
        if (!code.empty()) return code;
    }
    if (const char* lang = std::getenv("LANG"); lang && *lang) return lang;
    return {};
}

std::string Device::locale() const { return systemLocale(); }

Language Device::language() const {
    if (override_) return *override_;
    return languageFromLocale(systemLocale());
}

Device& device(Engine& engine) { return Device::install(engine); }

}  // namespace eng
