#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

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

// Records the game's analytics events. When a log file is set, each event is appended to
// it as one JSON line and flushed at once, the way a real SDK queues events offline. In
// memory only the most recent kRecentEvents are kept (tests and the console's `events`
// read them) with a count per name for the whole run, so a long session does not grow.
class Analytics : public EngineSystem {
public:
    // Enough for a scripted test run; older events are in the file.
    static constexpr size_t kRecentEvents = 10000;

    // An empty path keeps events in memory only. `log` may be null.
    explicit Analytics(std::string logPath = {}, Log* log = nullptr);
    ~Analytics() override;
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    static Analytics& install(Engine& engine, std::string logPath = {});

    void customEvent(std::string_view name, std::string_view key, int value);

    // The most recent events, oldest first.
    const std::deque<AnalyticsEvent>& events() const { return events_; }
    // How many events of that name were sent since the start or the last clear(),
    // including those no longer among the recent ones.
    size_t count(std::string_view name) const;
    const AnalyticsEvent* last() const { return events_.empty() ? nullptr : &events_.back(); }
    void clear() {
        events_.clear();
        counts_.clear();
    }
    const std::string& logPath() const { return path_; }

    // The default location: "analytics.jsonl" in the user's data folder.
    static std::string defaultPath();

private:
    std::string path_;
    Log* log_;
    std::FILE* file_ = nullptr;
    std::deque<AnalyticsEvent> events_;
    std::map<std::string, size_t, std::less<>> counts_;
};

// The engine's analytics (installPlatform adds it; without it, a memory-only one is added).
Analytics& analytics(Engine& engine);

}  // namespace eng
