#pragma once

#include <string>

namespace eng {

// The user's data folder for the game's own files (preferences, analytics log,
// settings), ending in '/': SDL's pref path for the game, else $XDG_DATA_HOME or
// ~/.local/share under "ragdollsandbox/", else the working directory.
std::string userDataFolder();

}  // namespace eng
