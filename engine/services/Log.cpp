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

void Log::write(LogLevel level, std::string_view text) {
    if (lines_.size() >= kMaxLines) lines_.pop_front();
    lines_.push_back({level, std::string(text)});
    if (echoOn_ && level >= echo_) {
        std::string_view name = toString(level);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(text.size()),
                     text.data());
    }
}

bool Log::contains(std::string_view fragment) const {
    for (const Line& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
