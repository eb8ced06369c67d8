#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view toString(LogLevel level);

// `text` with every character a terminal could act on written out: C0 and C1 controls
// and DEL as \xNN (C1 as \u00NN when UTF-8 encoded), and bytes that are not UTF-8 as
// \xNN; a backslash stays as it is. Printable text, UTF-8 included, is unchanged.
std::string escapeControls(std::string_view text);

// The engine's log. Every line is kept (the most recent kMaxLines) so that tests and the
// console can read it back, and echoed to standard error at or above the echo level.
// Lines often carry text from outside (settings files, console scripts, preference keys),
// so each is stored with its control characters escaped: nothing written to the log can
// move a terminal's cursor, clear it or retitle it.
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    static constexpr size_t kMaxLines = 10000;

    void write(LogLevel level, std::string_view text);
    void debug(std::string_view t) { write(LogLevel::Debug, t); }
    void info(std::string_view t) { write(LogLevel::Info, t); }
    void warning(std::string_view t) { write(LogLevel::Warning, t); }
    void error(std::string_view t) { write(LogLevel::Error, t); }

    const std::deque<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }
    void setEchoLevel(LogLevel level) { echo_ = level; }
    void setEcho(bool on) { echoOn_ = on; }

private:
    std::deque<Line> lines_;
    LogLevel echo_ = LogLevel::Warning;
    bool echoOn_ = true;
};

}  // namespace eng
