#include "engine/services/Preferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

// The one table: a key, whether its value is a float, and the value.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " is_float INTEGER NOT NULL,"
    " value NOT NULL)";

struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

// Whether this process may change the file and create the journal files beside it.
bool writable(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) dir = ".";
    return access(path.c_str(), W_OK) == 0 && access(dir.c_str(), W_OK) == 0;
}

// A file name as an SQLite URI path: the characters that URIs give a meaning escaped.
std::string uriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    error = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

}  // namespace

struct Preferences::Statements {
    Statement upsert;
};

Preferences::Preferences(std::string path, Log* log) : log_(log) {
    if (path.empty()) path = defaultPath();
    std::error_code fsError;
    if (path != kMemory && std::filesystem::is_regular_file(path, fsError) && !writable(path)) {
        // A store the game may read but not change: play from its values, keep changes
        // for this run. (A read-only file that is not a readable store is left alone too.)
        if (openReadOnly(path)) {
            readOnly_ = true;
            warn("preferences: " + path + " is read-only; playing from its values, changes are kept for this run only");
            return;
        }
        close();
        warn("preferences: " + path + " is read-only and cannot be read as a store; playing from defaults in memory");
        open(kMemory);
        load();
        return;
    }
    if (open(path) && load()) return;
    std::string problem = !checkFailure_.empty() ? checkFailure_ : db_ ? sqlite3_errmsg(db_) : "cannot open";
    int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN;
    close();
    if (path == kMemory) {
        warn("preferences: cannot open an in-memory store: " + problem);
        return;
    }
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM || code == SQLITE_FULL) {
        // The file may be fine (another running copy of the game holds it): leave it.
        warn("preferences: " + path + " is not available (" + problem + "); playing from defaults in memory");
        open(kMemory);
        load();
        return;
    }
    // The file exists but cannot be used: move it (and any journal of it) aside so that
    // nothing of it is lost, then start afresh in its place.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        std::string target;
        for (int n = 1;; ++n) {
            target = path + ".corrupt-" + std::to_string(n);
            if (!std::filesystem::exists(target, ec)) break;
        }
        std::filesystem::rename(path, target, ec);
        if (ec) {
            warn("preferences: " + path + " is unreadable (" + problem + ") and cannot be moved aside (" +
                 ec.message() + "); playing from defaults in memory, the file is left untouched");
            open(kMemory);
            load();
            return;
        }
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            std::string side = path + suffix;
            if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target + suffix, ec);
        }
        movedAside_ = target;
        warn("preferences: " + path + " is unreadable (" + problem + "); moved aside to " + target +
             ", playing from defaults");
    }
    if (!std::filesystem::exists(path, ec) && open(path) && load()) return;
    problem = db_ ? sqlite3_errmsg(db_) : "cannot open";
    close();
    warn("preferences: cannot create " + path + " (" + problem + "); playing from defaults in memory");
    open(kMemory);
    load();
}

Preferences::~Preferences() {
    if (db_ && !pending_.empty()) {
        // Closing: wait a little for another program's lock rather than lose the last writes.
        sqlite3_busy_timeout(db_, 250);
        if (!commit())
            warn("preferences: " + std::to_string(pending_.size()) + " changes could not be stored and are lost");
    }
    close();
}

Preferences& Preferences::install(Engine& engine, std::string path) {
    if (Preferences* p = engine.system<Preferences>()) return *p;
    return engine.addSystem<Preferences>(std::move(path), &engine.log());
}

bool Preferences::open(const std::string& path) {
    path_ = path;
    if (path != kMemory) {
        std::error_code ec;
        auto parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
    // Another running copy of the game may hold the file for a moment; never stall a frame long.
    sqlite3_busy_timeout(db_, 250);
    return true;
}

bool Preferences::openReadOnly(const std::string& path) {
    path_ = path;
    // Immutable: nothing may change the file while we read it, so no lock or shared-memory
    // file is needed beside it (the folder may be read-only too).
    std::string uri = "file:" + uriPath(path) + "?immutable=1";
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
    if (!readValues() || !ours()) return false;
    // Every value is in memory now; the file is not needed again.
    close();
    return true;
}

bool Preferences::ours() {
    Statement id;
    if (sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &id.s, nullptr) != SQLITE_OK) return false;
    if (sqlite3_step(id.s) != SQLITE_ROW) return false;
    int appId = sqlite3_column_int(id.s, 0);
    if (appId == kApplicationId) return true;
    if (appId != 0) {
        checkFailure_ = "not this game's store (application id " + std::to_string(appId) + ")";
        return false;
    }
    // No id: a new file, or a store written before stores carried one, which holds our
    // one table and nothing else.
    Statement objects;
    if (sqlite3_prepare_v2(db_, "SELECT type, name FROM sqlite_master", -1, &objects.s, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(objects.s)) == SQLITE_ROW) {
        const char* type = reinterpret_cast<const char*>(sqlite3_column_text(objects.s, 0));
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(objects.s, 1));
        std::string t = type ? type : "", n = name ? name : "";
        if ((t == "table" && n == "prefs") || (t == "index" && n == "sqlite_autoindex_prefs_1")) continue;
        checkFailure_ = "not this game's store (it holds " + t + " \"" + n + "\")";
        return false;
    }
    return rc == SQLITE_DONE;
}

bool Preferences::load() {
    std::string error;
    if (!readValues() || !ours()) return false;
    // A write-ahead log: a commit is one append, and a commit cut short by a crash is
    // ignored at the next opening. Synchronous NORMAL keeps every commit through a crash or
    // kill of the program (only a power cut may lose the last ones, never corrupt the file)
    // and costs no disk sync per commit.
    if (!exec(db_, "PRAGMA journal_mode=WAL", error)) return false;
    if (!exec(db_, "PRAGMA synchronous=NORMAL", error)) return false;
    if (!exec(db_, kSchema, error)) return false;
    if (path_ != kMemory && !exec(db_, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str(), error))
        return false;
    stmts_ = std::make_unique<Statements>();
    const char* upsert =
        "INSERT INTO prefs(key, is_float, value) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(key) DO UPDATE SET is_float = excluded.is_float, value = excluded.value";
    if (sqlite3_prepare_v2(db_, upsert, -1, &stmts_->upsert.s, nullptr) != SQLITE_OK) return false;
    // From now on a commit never waits for another program's lock: it is retried next frame.
    sqlite3_busy_timeout(db_, 0);
    return true;
}

bool Preferences::readValues() {
    // Everything that may find the file unusable runs before anything writes to it, so a
    // file that is then moved aside is exactly what was found.
    {
        Statement check;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.s, nullptr) != SQLITE_OK) return false;
        if (sqlite3_step(check.s) != SQLITE_ROW) return false;
        const unsigned char* verdict = sqlite3_column_text(check.s, 0);
        if (!verdict || std::strcmp(reinterpret_cast<const char*>(verdict), "ok") != 0) {
            checkFailure_ = verdict ? reinterpret_cast<const char*>(verdict) : "integrity check failed";
            return false;
        }
    }
    values_.clear();
    {
        Statement read;
        if (sqlite3_prepare_v2(db_, "SELECT key, is_float, value FROM prefs", -1, &read.s, nullptr) == SQLITE_OK) {
            int rc;
            while ((rc = sqlite3_step(read.s)) == SQLITE_ROW) {
                const unsigned char* key = sqlite3_column_text(read.s, 0);
                if (!key) continue;
                Value v{sqlite3_column_int(read.s, 1) != 0, 0, 0};
                if (v.isFloat)
                    v.f = static_cast<float>(sqlite3_column_double(read.s, 2));
                else
                    v.i = sqlite3_column_int(read.s, 2);
                values_[reinterpret_cast<const char*>(key)] = v;
            }
            if (rc != SQLITE_DONE) return false;
        } else {
            // No readable table: fine for a new file, not for one that has a "prefs" of
            // another shape.
            Statement exists;
            if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'", -1, &exists.s, nullptr) !=
                SQLITE_OK)
                return false;
            if (sqlite3_step(exists.s) != SQLITE_DONE) return false;
        }
    }
    return true;
}

void Preferences::close() {
    stmts_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void Preferences::warn(const std::string& message) const {
    if (log_) log_->warning(message);
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isFloat ? it->second.i : defaultValue;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isFloat ? it->second.f : defaultValue;
}

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<SavedType> Preferences::storedType(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second.isFloat ? SavedType::Float : SavedType::Int;
}

void Preferences::declareType(std::string_view key, SavedType type) { declared_[std::string(key)] = type; }

std::optional<SavedType> Preferences::declaredType(std::string_view key) const {
    auto it = declared_.find(key);
    if (it == declared_.end()) return std::nullopt;
    return it->second;
}

void Preferences::setInt(std::string_view key, int value) { write(key, Value{false, value, 0}); }

void Preferences::setFloat(std::string_view key, float value) { write(key, Value{true, 0, value}); }

void Preferences::write(std::string_view key, const Value& v) {
    // The value counts for later reads of this run whatever becomes of it on disk.
    values_[std::string(key)] = v;
    if (readOnly_) {
        if (!toldReadOnly_) warn("preferences: " + path_ + " is read-only; changes will not be kept after this run");
        toldReadOnly_ = true;
        return;
    }
    // A store that is not kept needs no commits: the values above are all there is.
    if (db_ && stmts_ && path_ != kMemory) pending_.insert(std::string(key));
}

bool Preferences::commit() {
    if (pending_.empty()) return true;
    std::string why;
    if (commitPending(why)) {
        if (commitFailing_ && log_) log_->info("preferences: the changes kept in memory are stored now");
        commitFailing_ = false;
        pending_.clear();
        ++commits_;
        return true;
    }
    ++failedWrites_;
    if (!commitFailing_)
        warn("preferences: cannot store " + std::to_string(pending_.size()) + " changes now (" + why +
             "); keeping them in memory and retrying");
    commitFailing_ = true;
    return false;
}

bool Preferences::commitPending(std::string& why) {
    if (!exec(db_, "BEGIN IMMEDIATE", why)) return false;
    sqlite3_stmt* s = stmts_->upsert.s;
    for (const std::string& key : pending_) {
        const Value& v = values_.find(key)->second;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 2, v.isFloat ? 1 : 0);
        if (v.isFloat)
            sqlite3_bind_double(s, 3, static_cast<double>(v.f));
        else
            sqlite3_bind_int(s, 3, v.i);
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db_);
            std::string ignored;
            exec(db_, "ROLLBACK", ignored);
            return false;
        }
    }
    if (exec(db_, "COMMIT", why)) return true;
    std::string ignored;
    exec(db_, "ROLLBACK", ignored);
    return false;
}

std::string Preferences::defaultPath() { return userDataFolder() + "prefs.sqlite"; }

Preferences& prefs(Engine& engine) { return Preferences::install(engine); }

}  // namespace eng
