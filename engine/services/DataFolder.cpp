/*
 * Works through SDL, then environment variables, then the working directory, so the caller always
 * gets a path ending in '/' and no error.
 */
#include "engine/services/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace eng {

std::string userDataFolder() {
    // SDL_GetPrefPath creates the folder; it needs no SDL_Init.
    if (char* p = SDL_GetPrefPath("ragdollsandbox", "ragdollsandbox")) {
        std::string path = p;
        SDL_free(p);
        return path;
    }
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        return "./";
    std::string path = base + "/ragdollsandbox/";
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // An existing folder leaves ec clear; a failure is reported through ec, not thrown.
    return ec ? "./" : path;
}

}  // namespace eng
