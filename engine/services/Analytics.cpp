/*
 * Keeps recent events in a bounded queue with a running count per name and, given a path, appends
 * each one to a file as a JSON line. customEvent() updates memory before the file, so a failed
 * write leaves the queue and counts complete.
 */
#include "engine/services/Analytics.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace eng {

std::string AnalyticsEvent::toJson() const {
    nlohmann::ordered_json j;
    j["event"] = name;
    j["params"][key] = value;
    // Replace rather than throw on bytes that are not UTF-8: an event is never lost.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Analytics::Analytics(std::string logPath, Log* log) : path_(std::move(logPath)), log_(log) {
    if (path_.empty()) return;
    std::error_code ec;
    auto parent = std::filesystem::path(path_).parent_path();
    // A bare file name has no parent to create. A folder that could not be made shows up as the
    // failed fopen below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_ && log_) log_->warning("analytics: cannot open " + path_ + "; events are kept in memory only");
}

Analytics::~Analytics() {
    if (file_) std::fclose(file_);
}

Analytics& Analytics::install(Engine& engine, std::string logPath) {
    if (Analytics* a = engine.system<Analytics>()) return *a;
    return engine.addSystem<Analytics>(std::move(logPath), &engine.log());
}

void Analytics::customEvent(std::string_view name, std::string_view key, int value) {
    // Making room first holds the queue at 10000: event 10001 pushes out the first, which counts_
    // still includes.
    if (events_.size() >= kRecentEvents) events_.pop_front();
    events_.push_back({std::string(name), std::string(key), value});
    auto counted = counts_.find(name);
    if (counted == counts_.end()) counted = counts_.emplace(std::string(name), 0).first;
    ++counted->second;
    if (!file_) return;
    // The file line also carries when it was sent, as an offline queue would.
    nlohmann::ordered_json j;
    j["event"] = events_.back().name;
    j["params"][events_.back().key] = value;
    j["time"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // An indent of -1 adds no line breaks and those inside strings are escaped, so an event takes
    // exactly one line.
    std::string line = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Flushing each time leaves no line waiting in the stream's buffer if the game crashes. After
    // a failure file_ stays open and the next event tries again.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        if (log_) log_->warning("analytics: cannot append to " + path_);
    }
}

size_t Analytics::count(std::string_view name) const {
    auto counted = counts_.find(name);
    return counted == counts_.end() ? 0 : counted->second;
}

std::string Analytics::defaultPath() { return userDataFolder() + "analytics.jsonl"; }

Analytics& analytics(Engine& engine) { return Analytics::install(engine); }

}  // namespace eng
