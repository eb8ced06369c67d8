#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

// The command console: how players, modders and tests drive the game from outside.
// One command a line; '#' starts a comment (see splitConsoleLine). A command that prints prints exactly one
// line, except `find`, `objects`, `scenes`, `events`, `sounds` and `log`, which print one line per
// item. A failure prints one line starting "error:". docs/console.md lists every command.
//
// Frames advance exactly like the game loop: engine.frame(frameDelta) per frame. Run
// from inside a frame (the window's console box draws in the GUI pass), `frames` and
// `seconds` refuse, as the window's loop runs the frames; everything else works there.
class Console {
public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;
    // The most one `frames` or `seconds` command steps: an hour of play at 60 frames per
    // second. A longer run is several commands, so a typo cannot hang a script for days.
    static constexpr int kMaxStepFrames = 216000;
    static constexpr int kMaxStepSeconds = kMaxStepFrames / 60;

    explicit Console(Engine& engine, float frameDelta = kFrameDelta);

    // Runs one line. `output` receives its printed lines joined with '\n' (no trailing
    // newline; empty when it prints nothing). Returns false when the command failed.
    bool execute(std::string_view line, std::string& output);

    // Runs every line of a script, writing each output line to `out`. Returns the
    // number of failed commands.
    int runScript(std::istream& in, std::ostream& out);

    int failures() const { return failures_; }
    Engine& engine() { return engine_; }
    float frameDelta() const { return frameDelta_; }

    struct Command {
        std::string_view name;
        std::string_view usage;
        std::string_view help;
        int minArgs;
        int maxArgs;
        // Appends printed lines to `out`; returns false with the error text (without
        // the "error: " prefix) in `out`.
        bool (Console::*run)(const std::vector<std::string>& args, std::vector<std::string>& out);
    };
    // The command table, in the order docs/console.md lists it.
    static const std::vector<Command>& commands();

    // Advances one frame as the game loop does (also used by `frames` and `seconds`).
    // Not from inside a frame.
    void step();

private:
    using Args = std::vector<std::string>;
    using Out = std::vector<std::string>;
    bool cmdHelp(const Args&, Out&);
    bool cmdLoad(const Args&, Out&);
    bool cmdFrames(const Args&, Out&);
    bool cmdSeconds(const Args&, Out&);
    bool cmdTap(const Args&, Out&);
    bool cmdPress(const Args&, Out&);
    bool cmdDrag(const Args&, Out&);
    bool cmdRelease(const Args&, Out&);
    bool cmdKey(const Args&, Out&);
    bool cmdButton(const Args&, Out&);
    bool cmdPref(const Args&, Out&);
    bool cmdGet(const Args&, Out&);
    bool cmdSet(const Args&, Out&);
    bool cmdCall(const Args&, Out&);
    bool cmdObjects(const Args&, Out&);
    bool cmdFind(const Args&, Out&);
    bool cmdScreen(const Args&, Out&);
    bool cmdRect(const Args&, Out&);
    bool cmdScene(const Args&, Out&);
    bool cmdTimescale(const Args&, Out&);
    bool cmdScenes(const Args&, Out&);
    bool cmdEvents(const Args&, Out&);
    bool cmdLog(const Args&, Out&);
    bool cmdAds(const Args&, Out&);
    bool cmdScreenshot(const Args&, Out&);
    // ConsolePose.cpp and ConsoleSounds.cpp
    bool cmdPosition(const Args&, Out&);
    bool cmdRotation(const Args&, Out&);
    bool cmdScale(const Args&, Out&);
    bool cmdSounds(const Args&, Out&);

    // Lets go of what `tap` pressed once the frame that saw the press is over.
    void afterNextFrame(std::function<void()> release);

    Engine& engine_;
    float frameDelta_;
    int failures_ = 0;
};

// Splits a console line into words: blanks separate, double quotes group (with \" and
// \\ inside). A '#' where a word would start begins a comment that runs to the end of
// the line, except '#' followed by a digit (a build index, "load #3"). False on an
// unclosed quote.
bool splitConsoleLine(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace eng
