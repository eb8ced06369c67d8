/*
 * Turns the program's arguments into a CommandLine and prints the list of options. One table names
 * the options and says which take a value; the parser uses it to reject unknown names and
 * misplaced values, and the help text is built from the same rows. What a value means is decided
 * in a chain of branches on the name, so a new option needs both a row and a branch.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <system_error>

#include "engine/app/ValueText.h"

namespace eng {

namespace {

struct Option {
    const char* name;
    const char* value;  // null for a flag
    const char* help;
};

// Every option, in the order --help lists them.
constexpr Option kOptions[] = {
    {"--scene", "NAME", "open this registered scene (default: build index 0)"},
    {"--build", "main|waves", "the build order: the main game or the wave levels (default main)"},
    {"--seed", "N", "seed of the random numbers (default 1)"},
    {"--prefs", "FILE", "the preferences file; :memory: for a fresh store that is not kept"},
    {"--settings", "FILE", "the settings file (game identifiers, links, ad answer)"},
    {"--script", "FILE", "run console commands from FILE (- for standard input), then exit; implies --headless"},
    {"--headless", nullptr, "run without a window at 1/60 s frames"},
    {"--frames", "N", "headless without a script: run N frames; windowed: frames before --screenshot"},
    {"--screenshot", "FILE", "windowed: save a PNG after --frames frames, then exit"},
    {"--fullscreen", nullptr, "windowed: full screen"},
    {"--width", "PIXELS", "windowed: window width (default 1280)"},
    {"--height", "PIXELS", "windowed: window height (default 720)"},
    {"--help", nullptr, "list the options and exit"},
};

// Zero, negative and unreadable numbers fail and leave `out` as it was.
bool positive(const std::string& v, int& out) {
    std::optional<int> i = parseInt(v);
    if (!i || *i <= 0) return false;
    out = *i;
    return true;
}

}  // namespace

// Skips argv[0], the program's name; with no further arguments the list is empty and `out` keeps
// its defaults.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseCommandLine(args, out, error);
}

// Works from left to right, so a repeated option takes its last value. On failure the options
// before the bad one have already been written to `out`.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Splits at the first '=', so the value may contain more of them: "--prefs=a=b" gives
        // "--prefs" and "a=b". A word without the leading dashes is left whole.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const Option* opt = nullptr;
        for (const Option& o : kOptions)
            if (name == o.name) opt = &o;
        if (!opt) {
            error = "unknown option " + name + " (try --help)";
            return false;
        }
        if (opt->value && !inlineValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value: " + opt->value;
                return false;
            }
            // Takes the next word as it stands, even one that starts with dashes, and moves `i`
            // past it so that it is not read as an option.
            value = args[++i];
        } else if (!opt->value && inlineValue) {
            error = name + " takes no value";
            return false;
        }
        // Used only by options with a value, since the message appends opt->value, which is null
        // for a flag.
        auto bad = [&] {
            error = "bad value for " + name + ": \"" + value + "\" (expected " + opt->value + ")";
            return false;
        };
        if (name == "--scene") {
            if (value.empty()) return bad();
            out.scene = value;
        } else if (name == "--build") {
            if (value != "main" && value != "waves") return bad();
            out.build = value;
        } else if (name == "--seed") {
            uint64_t s = 0;
            // Parsing must stop exactly at the end of the text: "12x" stops early, "-1" has no
            // unsigned reading and a number beyond 64 bits sets `ec`, so all three are refused.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), s);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return bad();
            out.seed = s;
        } else if (name == "--prefs") {
            if (value.empty()) return bad();
            out.prefsPath = value;
        } else if (name == "--settings") {
            if (value.empty()) return bad();
            out.settingsPath = value;
        } else if (name == "--script") {
            if (value.empty()) return bad();
            out.scriptPath = value;
            out.headless = true;
        } else if (name == "--headless") {
            out.headless = true;
        } else if (name == "--frames") {
            if (!positive(value, out.frames)) return bad();
        } else if (name == "--screenshot") {
            if (value.empty()) return bad();
            out.screenshotPath = value;
        } else if (name == "--fullscreen") {
            out.fullscreen = true;
        } else if (name == "--width") {
            if (!positive(value, out.width)) return bad();
        } else if (name == "--height") {
            if (!positive(value, out.height)) return bad();
        } else if (name == "--help") {
            out.help = true;
        }
    }
    return true;
}

std::string commandLineHelp(const std::string& program) {
    std::string text = "usage: " + program + " [options]\n";
    for (const Option& o : kOptions) {
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        // "  --scene NAME" is 14 characters and gets ten spaces; a left part of 24 or more gets
        // two, so it cannot touch its help text.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + o.help + "\n";
    }
    return text;
}

}  // namespace eng
