#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;
class Log;

// One custom event: a name and exactly one entry, a string key with an integer value.
struct AnalyticsEvent {
    std::string name;
    std::string key;
    int value = 0;

    // {"event":"<name>","params":{"<key>":<value>}} with JSON string escaping.
    std::string toJson() const;
};

// Records the game's analytics events. Each event is kept in memory (tests, the
// console's `events`) and, when a log file is set, appended to it as one JSON line and
// flushed at once, the way a real SDK queues events offline.
class Analytics : public EngineSystem {
public:
    // An empty path keeps events in memory only. `log` may be null.
    explicit Analytics(std::string logPath = {}, Log* log = nullptr);
    ~Analytics() override;
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    static Analytics& install(Engine& engine, std::string logPath = {});

    void customEvent(std::string_view name, std::string_view key, int value);

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // How many events of that name were sent.
    size_t count(std::string_view name) const;
    const AnalyticsEvent* last() const { return events_.empty() ? nullptr : &events_.back(); }
    void clear() { events_.clear(); }
    const std::string& logPath() const { return path_; }

    // The default location: "analytics.jsonl" in the user's data folder.
    static std::string defaultPath();

private:
    std::string path_;
    Log* log_;
    std::FILE* file_ = nullptr;
    std::vector<AnalyticsEvent> events_;
};

// The engine's analytics (installPlatform adds it; without it, a memory-only one is added).
Analytics& analytics(Engine& engine);

}  // namespace eng
