/*
 * Keeps log lines in a bounded queue and echoes some of them to standard error. write() is the one
 * way in, and it stores and echoes the same escaped text. escapeControls() relies on utf8Length()
 * to tell whole characters from stray bytes.
 */
#include "engine/services/Log.h"

#include <cstdio>

namespace eng {

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

namespace {

void appendHex(std::string& out, const char* prefix, unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%02x", prefix, value);
    out += buf;
}

// The length of the well-formed UTF-8 sequence starting at `s[i]` (2 to 4), or 0.
size_t utf8Length(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    // Continuation bytes and the overlong leads 0xc0 and 0xc1 give 0. Bytes from 0xf5 up land in
    // the three-byte case, so the next line has to reject them.
    size_t n = b >= 0xf0 && b <= 0xf4 ? 4 : b >= 0xe0 ? 3 : b >= 0xc2 && b <= 0xdf ? 2 : 0;
    if (n == 0 || b >= 0xf5 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF.
    if ((b == 0xe0 && byte(i + 1) < 0xa0) || (b == 0xed && byte(i + 1) >= 0xa0) || (b == 0xf0 && byte(i + 1) < 0x90) ||
        (b == 0xf4 && byte(i + 1) >= 0x90))
        return 0;
    return n;
}

}  // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7f) {
            appendHex(out, "\\x", b);
            ++i;
        } else if (b < 0x80) {
            out += text[i++];
        } else if (size_t n = utf8Length(text, i)) {
            // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
            unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (b == 0xc2 && next < 0xa0)
                appendHex(out, "\\u00", next);
            else
                out.append(text.substr(i, n));
            i += n;
        } else {
            appendHex(out, "\\x", b);
            // Skips one byte only, so an intact character right after a broken one is still
            // recognised.
            ++i;
        }
    }
    return out;
}

void Log::write(LogLevel level, std::string_view text) {
    // Dropping the oldest line before adding keeps the queue within kMaxLines.
    if (lines_.size() >= kMaxLines) lines_.pop_front();
    lines_.push_back({level, escapeControls(text)});
    if (echoOn_ && level >= echo_) {
        std::string_view name = toString(level);
        const std::string& line = lines_.back().text;
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(name.size()), name.data(), line.c_str());
    }
}

// Searches the escaped text: a fragment with a raw newline never matches, since the line holds
// \x0a instead.
bool Log::contains(std::string_view fragment) const {
    for (const Line& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
