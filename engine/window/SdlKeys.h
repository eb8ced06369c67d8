#pragma once

#include <SDL2/SDL_scancode.h>

#include <optional>

#include "engine/input/Key.h"

namespace eng {

// The engine key for a physical key (by position, so WASD stays under the left hand on
// any layout); nothing for keys the game does not name.
std::optional<Key> keyFromScancode(SDL_Scancode code);

}  // namespace eng
