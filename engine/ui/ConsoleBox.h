#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/UiSystem.h"

namespace eng {

// The console's text box in the window: a dark panel over the top of the screen with the
// output above an input line. While open it reads this frame's typed text
// (Input::typedText), Backspace (removes the last character, a whole UTF-8 sequence),
// Return (runs the line) and Up/Down (earlier lines), and runs each line through
// `execute`, printing the line and what it printed (failures in red).
//
// The window opens and closes it on its console key; the box owns no key of its own.
// `execute` is the console's: [&console](std::string_view line, std::string& out) {
// return console.execute(line, out); } (true on success, the printed lines in `out`).
//
// Lines are read during the frame but run only by runPending(), which the window loop
// calls after engine.frame() returns: console commands step frames and load scenes, which
// must never happen from inside a frame.
class ConsoleBox : public UiOverlay {
public:
    using Execute = std::function<bool(std::string_view line, std::string& output)>;

    ConsoleBox(UiSystem& ui, Execute execute);
    ~ConsoleBox() override;

    void setOpen(bool open);
    void toggle() { setOpen(!open_); }
    bool isOpen() const { return open_; }

    const std::string& line() const { return line_; }
    // Output lines, oldest first (at most kMaxLines).
    const std::deque<std::string>& lines() const { return lines_; }
    // Enters a line as if typed: shown at once, run by the next runPending().
    void submit(std::string line);
    // Runs the entered lines, in order, printing what each printed. Call between frames.
    void runPending();
    bool hasPending() const { return !pending_.empty(); }

    static constexpr size_t kMaxLines = 300;

    void drawOverlay() override;

private:
    void readKeys();
    void print(std::string line, bool failed);

    UiSystem& ui_;
    Execute execute_;
    bool open_ = false;
    bool justOpened_ = false;
    std::string line_;
    std::deque<std::string> lines_;
    std::deque<bool> failed_;
    std::vector<std::string> history_;
    std::vector<std::string> pending_;
    size_t historyPos_ = 0;
};

}  // namespace eng
