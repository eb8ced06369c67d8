// How the store commits its writes and which files it accepts as its own.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/services/Log.h"
#include "engine/services/Preferences.h"
#include "tests/engine/services/TempDir.h"

namespace {

using eng::Log;
using eng::Preferences;

int countLines(const Log& log, std::string_view fragment) {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [&](const Log::Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

TEST(PreferencesCommit, WritesAreReadAtOnceAndKeptOnceCommitted) {
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    Preferences p(path);
    p.setInt("weapon_number", 3);
    p.setFloat("volume", 0.25f);
    p.setInt("weapon_number", 4);
    EXPECT_EQ(p.getInt("weapon_number"), 4);
    EXPECT_EQ(p.pendingWrites(), 2u);
    EXPECT_EQ(Preferences(path).getInt("weapon_number", -1), -1) << "nothing is on disk before the frame's commit";
    EXPECT_EQ(p.commits(), 0);
    EXPECT_TRUE(p.commit());
    EXPECT_TRUE(p.commit()) << "nothing left to store";
    EXPECT_EQ(p.commits(), 1) << "one transaction stored the frame's writes; an empty frame stores none";
    EXPECT_EQ(p.pendingWrites(), 0u);
    Preferences reopened(path);
    EXPECT_EQ(reopened.getInt("weapon_number"), 4);
    EXPECT_EQ(reopened.getFloat("volume"), 0.25f);
}

TEST(PreferencesCommit, ClosingCommitsWhatIsPending) {
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    { Preferences(path).setInt("levelcontinue", 7); }
    EXPECT_EQ(Preferences(path).getInt("levelcontinue"), 7);
}

// Another program holds the write lock: commits fail at once instead of waiting, the
// writes stay readable and pending, the log says so once, and they are stored as soon as
// the lock is gone.
TEST(PreferencesCommit, ALockedFileKeepsWritesAndRetriesWithoutWaiting) {
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    Log log;
    log.setEcho(false);
    Preferences p(path, &log);
    ASSERT_TRUE(p.persistent());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int frame = 0; frame < 40; ++frame) {
        p.setInt("kills", frame);
        EXPECT_FALSE(p.commit());
    }
    EXPECT_EQ(p.getInt("kills"), 39);
    EXPECT_EQ(p.failedWrites(), 40);
    EXPECT_EQ(p.commits(), 0);
    EXPECT_EQ(countLines(log, "keeping them in memory"), 1);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(p.commit());
    EXPECT_EQ(p.commits(), 1);
    EXPECT_TRUE(log.contains("stored now"));
    EXPECT_EQ(Preferences(path).getInt("kills"), 39);
}

void writeForeign(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Files that are sound databases but not stores of ours are moved aside untouched;
// a store of ours from before stores carried an id keeps its values.
TEST(PreferencesOwnership, ForeignDatabasesAreMovedAsideUnchanged) {
    struct Case {
        const char* what;
        const char* sql;
        bool ours;
    };
    const Case cases[] = {
        {"another program's tables", "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('x')", false},
        {"our table beside others",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, is_float INTEGER NOT NULL, value NOT NULL);"
         "CREATE TABLE other(x)",
         false},
        {"another program's id",
         "PRAGMA application_id=1234; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, is_float INTEGER NOT NULL,"
         " value NOT NULL)",
         false},
        {"our store without an id",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, is_float INTEGER NOT NULL, value NOT NULL);"
         "INSERT INTO prefs VALUES('levelcontinue', 0, 9)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path = dir.file("prefs.sqlite");
        writeForeign(path, c.sql);
        std::string before = TempDir::read(path);
        Log log;
        log.setEcho(false);
        {
            Preferences p(path, &log);
            EXPECT_TRUE(p.persistent());
            if (c.ours) {
                EXPECT_TRUE(p.movedAside().empty());
                EXPECT_EQ(p.getInt("levelcontinue"), 9);
            } else {
                ASSERT_FALSE(p.movedAside().empty());
                EXPECT_EQ(TempDir::read(p.movedAside()), before);
                EXPECT_TRUE(log.contains("not this game's store"));
            }
        }
        // Whatever the file was, the store now in its place is ours and opens as it is.
        Preferences again(path, &log);
        EXPECT_TRUE(again.movedAside().empty());
    }
}

// A healthy store in a folder the player may not write: its values are played from and
// changes live for the run. Run as a user without write access (root writes anywhere).
TEST(PreferencesReadOnly, AStoreInAReadOnlyFolderIsPlayedFromItsValues) {
    TempDir dir;
    std::filesystem::path folder = dir.path() / "data";
    std::filesystem::create_directory(folder);
    std::string path = (folder / "prefs.sqlite").string();
    { Preferences(path).setInt("levelcontinue", 11); }
    std::string before = TempDir::read(path);
    chmod(dir.path().c_str(), 0755);
    chmod(folder.c_str(), 0555);
    chmod(path.c_str(), 0444);

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        Log log;
        log.setEcho(false);
        Preferences p(path, &log);
        if (!p.readOnly() || !p.movedAside().empty()) _exit(11);
        if (p.getInt("levelcontinue") != 11) _exit(12);
        p.setInt("levelcontinue", 12);
        p.setInt("kills", 1);
        if (p.getInt("levelcontinue") != 12 || !p.commit()) _exit(13);
        if (countLines(log, "read-only") != 2) _exit(14);  // once opening, once at the first change
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    chmod(folder.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user to switch to, 11 not read-only or moved, 12 value lost, "
                                         "13 change not readable, 14 log lines";
    EXPECT_EQ(TempDir::read(path), before);
}

}  // namespace
