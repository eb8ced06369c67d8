#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The game's command-line options.
struct CommandLine {
    std::string scene;
    uint64_t seed = 1;
    std::string build = "main";  // "main" or "waves"
    // Empty: the default file in the user's data folder.
    std::string prefsPath;
    std::string settingsPath;
    std::string scriptPath;
    bool headless = false;
    int frames = 0;
    std::string screenshotPath;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool help = false;
};

// Parses argv[1..]. False with a message for an unknown option, a missing or bad value.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

// Every option, one a line, for --help.
std::string commandLineHelp(const std::string& program);

}  // namespace eng
