/*
 * Edits a command line in the GUI pass and shows it under the output of earlier ones. Keys read by
 * drawOverlay() build line_; Return hands it to submit(), which echoes and queues it, and
 * runPending() later executes the queue and prints the results. lines_ and failed_ grow and shrink
 * together, so one index serves both. A historyPos_ equal to history_.size() means that no earlier
 * line is selected.
 */
#include "engine/ui/ConsoleBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

ConsoleBox::ConsoleBox(UiSystem& ui, Execute execute) : ui_(ui), execute_(std::move(execute)) { ui_.addOverlay(this); }

ConsoleBox::~ConsoleBox() {
    // A closed box has already released the keyboard; an open one must do so here, or the capture
    // would outlast it.
    if (open_) ui_.engine().input().setKeyboardCaptured(false);
    ui_.removeOverlay(this);
}

void ConsoleBox::setOpen(bool open) {
    // Set only on the change from closed to open, so opening an open box again does not throw away
    // typed text.
    if (open && !open_) justOpened_ = true;
    open_ = open;
    // The open box takes the keyboard: what is typed there never walks or fires the game.
    ui_.engine().input().setKeyboardCaptured(open);
}

void ConsoleBox::print(std::string line, bool failed) {
    lines_.push_back(std::move(line));
    failed_.push_back(failed);
    while (lines_.size() > kMaxLines) {
        lines_.pop_front();
        failed_.pop_front();
    }
}

void ConsoleBox::submit(std::string line) {
    print("> " + line, false);
    // A blank line is echoed but neither remembered nor run.
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    // A repeat of the newest entry is not stored again, so Up does not step through copies.
    if (history_.empty() || history_.back() != line) history_.push_back(line);
    historyPos_ = history_.size();
    pending_.push_back(std::move(line));
}

void ConsoleBox::runPending() {
    // Taken first: a command may enter more lines (or close the box).
    for (const std::string& line : std::exchange(pending_, {})) {
        std::string out;
        bool ok = execute_ ? execute_(line, out) : false;
        size_t start = 0;
        // Prints "a\nb" as two lines and prints nothing for empty output. out is not consumed, so
        // the loop ends at the break, once no newline is left.
        while (!out.empty()) {
            size_t nl = out.find('\n', start);
            print(out.substr(start, nl == std::string::npos ? std::string::npos : nl - start), !ok);
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
    }
}

void ConsoleBox::readKeys() {
    const Input& in = ui_.engine().input();
    std::string typed = in.typedText();
    // The key that opened the box may arrive as typed text in the same frame.
    if (justOpened_) {
        justOpened_ = false;
        typed.clear();
    }
    // Control characters are dropped, but bytes from 0x80 up pass, as they belong to UTF-8
    // sequences. The unsigned cast matters where char is signed and those bytes would compare as
    // negative.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) line_ += c;
    if (in.textKeyDown(Key::Backspace) && !line_.empty()) {
        // Remove one whole character: continuation bytes are 10xxxxxx.
        size_t cut = line_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(line_[cut]) & 0xC0) == 0x80) --cut;
        // For a two-byte character, cut has moved back from its second byte to its first, so both
        // go.
        line_.erase(cut);
    }
    if (in.textKeyDown(Key::UpArrow) && historyPos_ > 0) line_ = history_[--historyPos_];
    // Stepping past the newest entry gives an empty line, ready for new input.
    if (in.textKeyDown(Key::DownArrow) && historyPos_ < history_.size()) {
        ++historyPos_;
        line_ = historyPos_ < history_.size() ? history_[historyPos_] : std::string();
    }
    if (in.textKeyDown(Key::Return)) submit(std::exchange(line_, {}));
}

void ConsoleBox::drawOverlay() {
    if (!open_) return;
    readKeys();
    if (!open_) return;  // a command may have closed it
    const Screen& scr = ui_.engine().screen();
    float w = static_cast<float>(scr.width), h = static_cast<float>(scr.height);
    float size = std::clamp(h / 40.f, 14.f, 26.f);
    float boxH = std::floor(h * 0.45f);
    float pad = size * 0.6f;
    GuiDrawItem panel{GuiDrawItem::Kind::Rect, {0, 0, w, boxH}, {}, Color::rgb(10, 12, 16, 225), Color::clear()};
    ui_.record(panel);
    GuiDrawItem rule{
        GuiDrawItem::Kind::Rect, {0, boxH - size * 1.8f, w, 1}, {}, Color::rgb(255, 255, 255, 50), Color::clear()};
    ui_.record(rule);
    // Output, newest at the bottom, as many lines as fit.
    float lineH = size * 1.25f;
    // Starts just above the rule and climbs; the loop stops when the next line would lie wholly
    // above the screen.
    float y = boxH - size * 1.8f - pad - lineH;
    for (size_t i = lines_.size(); i-- > 0 && y > -lineH;) {
        GuiDrawItem t{GuiDrawItem::Kind::Label,
                      {pad, y, w - 2 * pad, lineH},
                      lines_[i],
                      Color::clear(),
                      failed_[i] ? Color::rgb(255, 120, 110) : Color::rgb(215, 220, 228)};
        t.fontSize = size;
        t.alignment = TextAnchor::MiddleLeft;
        ui_.record(std::move(t));
        y -= lineH;
    }
    // The input line with a blinking caret.
    bool caret = std::fmod(ui_.engine().time().unscaledTime(), 1.0) < 0.6;
    GuiDrawItem input{GuiDrawItem::Kind::Label,
                      {pad, boxH - size * 1.7f, w - 2 * pad, size * 1.6f},
                      "> " + line_ + (caret ? "_" : ""),
                      Color::clear(),
                      Color::rgb(255, 210, 120)};
    input.fontSize = size;
    input.alignment = TextAnchor::MiddleLeft;
    ui_.record(std::move(input));
}

}  // namespace eng
