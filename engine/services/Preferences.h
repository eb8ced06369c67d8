#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"

struct sqlite3;

namespace eng {

class Engine;
class Log;

// The persistent store of the game's integers and floats by key: the one thing that
// survives a scene change and a restart. Backed by SQLite with one connection; every
// write is committed (synchronous, journalled) before the call returns, so a crash or a
// kill never loses a write that returned and never leaves a half-written file.
//
// A key holds one type. Reading it with the other type, or reading an absent key,
// returns the reader's default, as the game never mixes types for one key.
//
// Opening: ":memory:" is a fresh store that is not kept. A file that cannot be read as
// a store (corrupt, not a database, wrong schema) is renamed to
// "<file>.corrupt-<n>" (never replacing anything already there), a warning is logged
// and play goes on from defaults in a new file. When even that fails, the store runs
// in memory for the session and says so in the log; it never throws.
class Preferences : public EngineSystem {
public:
    static constexpr const char* kMemory = ":memory:";

    // `log` may be null (no messages). The store keeps the pointer.
    explicit Preferences(std::string path = kMemory, Log* log = nullptr);
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Adds the store to the engine (once; a second call returns the first).
    static Preferences& install(Engine& engine, std::string path = kMemory);

    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    float getFloat(std::string_view key, float defaultValue = 0) const;
    void setFloat(std::string_view key, float value);
    bool hasKey(std::string_view key) const;

    // The file in use (":memory:" when not kept, also after a failed recovery).
    const std::string& path() const { return path_; }
    bool persistent() const { return db_ != nullptr && path_ != kMemory; }
    // Where an unreadable file was moved at opening; empty when nothing was moved.
    const std::string& movedAside() const { return movedAside_; }
    // Number of writes that could not be committed (logged each time).
    int failedWrites() const { return failedWrites_; }

    // The default location: "prefs.sqlite" in the user's data folder.
    static std::string defaultPath();

private:
    struct Value {
        bool isFloat;
        int i;
        float f;
    };
    bool open(const std::string& path);
    bool load();
    void close();
    void write(std::string_view key, const Value& v);
    void warn(const std::string& message) const;

    std::string path_;
    std::string movedAside_;
    Log* log_;
    sqlite3* db_ = nullptr;
    struct Statements;
    std::unique_ptr<Statements> stmts_;
    // Every stored value, so reads never touch the disk; writes go through to SQLite.
    std::map<std::string, Value, std::less<>> values_;
    int failedWrites_ = 0;
    // What the integrity check found, when that is why the file was refused.
    std::string checkFailure_;
};

// The engine's store (installPlatform adds it; without it, a fresh in-memory one is added).
Preferences& prefs(Engine& engine);

}  // namespace eng
