#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/services/SavedType.h"

struct sqlite3;

namespace eng {

class Engine;
class Log;

// The persistent store of the game's integers and floats by key: the one thing that
// survives a scene change and a restart. Backed by SQLite with one connection.
//
// Writing: a write is seen by every read at once; the writes of a frame are committed
// together in one transaction at the end of the frame (`commit`, also run when the store
// closes), in a write-ahead log that survives a crash or a kill of the program. So a
// write never stalls a frame on the disk, a kill loses at most the last frame's writes,
// and the file is never left half-written. A commit that cannot be made (another program
// holds the file's write lock, the disk is full) keeps the writes in memory and is
// retried at the next frame's end; the log says so once per outage, never per write.
//
// A key holds one type. Reading it with the other type, or reading an absent key,
// returns the reader's default, as the game never mixes types for one key.
//
// Opening: ":memory:" is a fresh store that is not kept. A store in a place the game may
// not write (a read-only file or folder) is read, and play goes on from its values with
// changes kept for the run only (logged once). Our store carries its own application id;
// a file that is not a store of ours (another program's database), or cannot be read as
// one (corrupt, not a database, wrong schema), is renamed to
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
    // The type of the value stored under `key`; none when the key is absent.
    std::optional<SavedType> storedType(std::string_view key) const;

    // The type the game reads and writes `key` with, declared by the game at start-up so
    // that tools writing keys by name (the console) can refuse a value of the wrong type.
    void declareType(std::string_view key, SavedType type);
    // The declared type of `key`; none when the game declared no such key.
    std::optional<SavedType> declaredType(std::string_view key) const;

    // Commits every write not yet on disk in one transaction; the engine calls it at the
    // end of each frame. Returns whether nothing is left pending.
    bool commit();
    void endFrame() override { commit(); }
    // Writes made but not yet committed.
    size_t pendingWrites() const { return pending_.size(); }
    // The store was found read-only: its values are read, writes stay in memory.
    bool readOnly() const { return readOnly_; }

    // The file in use (":memory:" when not kept, also after a failed recovery).
    const std::string& path() const { return path_; }
    bool persistent() const { return db_ != nullptr && path_ != kMemory; }
    // Where an unreadable file was moved at opening; empty when nothing was moved.
    const std::string& movedAside() const { return movedAside_; }
    // Number of commits that could not be made (each outage is logged once).
    int failedWrites() const { return failedWrites_; }
    // Number of commits that stored changes: a host that keeps the file somewhere else as
    // well (the browser's storage) copies it when this grows.
    int commits() const { return commits_; }

    // The application id in the header of every store of ours ("RGDL").
    static constexpr int kApplicationId = 0x5247444c;

    // The default location: "prefs.sqlite" in the user's data folder.
    static std::string defaultPath();

private:
    struct Value {
        bool isFloat;
        int i;
        float f;
    };
    bool open(const std::string& path);
    bool openReadOnly(const std::string& path);
    bool load();
    bool readValues();
    bool ours();
    void close();
    void write(std::string_view key, const Value& v);
    bool commitPending(std::string& why);
    void warn(const std::string& message) const;

    std::string path_;
    std::string movedAside_;
    Log* log_;
    sqlite3* db_ = nullptr;
    struct Statements;
    std::unique_ptr<Statements> stmts_;
    // Every stored value, so reads never touch the disk; writes go through to SQLite.
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, SavedType, std::less<>> declared_;
    int failedWrites_ = 0;
    int commits_ = 0;
    // Keys written since the last commit.
    std::set<std::string, std::less<>> pending_;
    bool readOnly_ = false;
    bool toldReadOnly_ = false;
    // A commit failed and the log has said so; cleared when a commit goes through.
    bool commitFailing_ = false;
    // What the integrity check found, when that is why the file was refused.
    std::string checkFailure_;
};

// The engine's store (installPlatform adds it; without it, a fresh in-memory one is added).
Preferences& prefs(Engine& engine);

}  // namespace eng
