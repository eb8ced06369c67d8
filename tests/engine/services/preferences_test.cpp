/*
 * Runs the key-value store Preferences against real files in a temporary folder. Several tests
 * write values in an inner scope, let the destructor store them, then open the same path again and
 * check what a new instance reads. Others first put damaged bytes, a foreign schema or a locked
 * database at that path, and check that the file is moved aside unchanged, or left alone while the
 * store works from memory. Near the end a writer process is killed again and again, with a pipe
 * telling the parent which frames had been committed.
 */
#include "engine/services/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <random>

#include "TempDir.h"
#include "engine/core/Engine.h"
#include "engine/services/Log.h"

using eng::Log;
using eng::Preferences;

TEST(Preferences, ValuesSurviveAReopenOfTheFile) {
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    {
        // No commit() is called in this scope: the values reach the file when p is destroyed at
        // the closing brace.
        Preferences p(path);
        EXPECT_TRUE(p.persistent());
        p.setInt("stone_level", 3);
        p.setFloat("volume", 0.25f);
        p.setInt("score", -7);
        p.setInt("score", 12);  // overwritten, not added
        p.setFloat("ключ 键", 1e-20f);
    }
    Preferences p(path);
    EXPECT_EQ(p.getInt("stone_level"), 3);
    EXPECT_FLOAT_EQ(p.getFloat("volume", 1.0f), 0.25f);
    EXPECT_EQ(p.getInt("score"), 12);
    // Compared exactly, unlike the volume: a store that kept floats as text with six decimals
    // would turn 1e-20 into 0.
    EXPECT_EQ(p.getFloat("ключ 键"), 1e-20f);
    EXPECT_TRUE(p.movedAside().empty());
}

TEST(Preferences, ReadsNameTheirDefaultAndKeysAreCaseSensitive) {
    Preferences p;
    // The default belongs to the call and is not stored: the same absent key reads 1, then 0 when
    // no default is given, and hasKey is still false after both reads.
    EXPECT_EQ(p.getInt("granade_level", 1), 1);
    EXPECT_EQ(p.getInt("granade_level"), 0);
    EXPECT_FLOAT_EQ(p.getFloat("movespeed", 17.0f), 17.0f);
    EXPECT_FALSE(p.hasKey("granade_level"));
    p.setInt("advancelevel", 1);
    EXPECT_TRUE(p.hasKey("advancelevel"));
    EXPECT_EQ(p.getInt("AdvanceLevel", 5), 5);
    // A key read with the other type reads as the default: the game never mixes them.
    EXPECT_FLOAT_EQ(p.getFloat("advancelevel", 2.5f), 2.5f);
    // The mismatch holds the other way round too: 41.5 is not cut down to 41, the caller's -1
    // comes back.
    p.setFloat("highscore", 41.5f);
    EXPECT_EQ(p.getInt("highscore", -1), -1);
}

TEST(Preferences, MemoryStoreIsNotKept) {
    TempDir dir;
    {
        Preferences p(Preferences::kMemory);
        p.setInt("score", 4);
        EXPECT_EQ(p.getInt("score"), 4);
        EXPECT_FALSE(p.persistent());
    }
    Preferences again(Preferences::kMemory);
    EXPECT_FALSE(again.hasKey("score"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Preferences, CorruptFileIsMovedAsideAndPlayGoesOnFromDefaults) {
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    const std::string garbage = "this is not a database, just the bytes a bad disk left behind\n";
    TempDir::write(path, garbage);

    Log log;
    log.setEcho(false);
    {
        Preferences p(path, &log);
        // The new name is the whole old path plus a numbered suffix. That frees the old path for a
        // fresh file, which is why the store still counts as persistent.
        EXPECT_EQ(p.movedAside(), path + ".corrupt-1");
        EXPECT_TRUE(p.persistent());
        EXPECT_EQ(p.getInt("score", 9), 9);
        p.setInt("score", 1);
    }
    EXPECT_TRUE(log.contains("moved aside to " + path + ".corrupt-1"));
    EXPECT_EQ(TempDir::read(path + ".corrupt-1"), garbage);
    // The fresh file works and keeps what is written to it.
    EXPECT_EQ(Preferences(path).getInt("score"), 1);

    // A second bad file never replaces the first one moved aside.
    TempDir::write(path, "second bad file");
    Preferences p(path, &log);
    EXPECT_EQ(p.movedAside(), path + ".corrupt-2");
    EXPECT_EQ(TempDir::read(path + ".corrupt-1"), garbage);
    EXPECT_EQ(TempDir::read(path + ".corrupt-2"), "second bad file");
}

// Damage a real store the way disks do; each kind is moved aside byte for byte.
TEST(Preferences, DamagedStoreIsMovedAsideWhateverTheDamage) {
    using Damage = void (*)(std::string&);
    // Truncation keeps half the file plus 100 bytes: 20580 of 40960, for example. SQLite page
    // sizes are powers of two from 512 up, so such a cut falls inside a page and not between two.
    const std::pair<const char*, Damage> cases[] = {
        {"truncated", [](std::string& b) { b.resize(b.size() / 2 + 100); }},
        {"pages scribbled",
         [](std::string& b) {
             // Hits offsets 4096, 4103, 4110 and so on below 12288. The first 4096 bytes keep
             // their valid SQLite header, so a look at the header alone would not reveal this
             // damage.
             for (size_t i = 4096; i < b.size() && i < 4096 * 3; i += 7) b[i] = '\xa5';
         }},
        {"header scribbled", [](std::string& b) { b.replace(0, 16, "not sqlite here"); }},
    };
    for (auto [name, damage] : cases) {
        TempDir dir;
        std::string path = dir.file("prefs.sqlite");
        {
            // Many long keys spread the data over several pages, giving each kind of damage
            // something to hit. The scope closes the store before its bytes are read back.
            Preferences p(path);
            for (int i = 0; i < 400; ++i) p.setInt("key_with_a_long_name_" + std::to_string(i), i);
        }
        std::string bytes = TempDir::read(path);
        damage(bytes);
        TempDir::write(path, bytes);

        Log log;
        log.setEcho(false);
        Preferences p(path, &log);
        ASSERT_FALSE(p.movedAside().empty()) << name;
        // The comparison is with the damaged bytes, so opening the file must not repair or alter
        // it before the move. The next check shows that no rows are carried over into the new
        // store.
        EXPECT_EQ(TempDir::read(p.movedAside()), bytes) << name;
        EXPECT_EQ(p.getInt("key_with_a_long_name_7", -1), -1) << name;
        EXPECT_TRUE(p.persistent()) << name;
    }
}

TEST(Preferences, DatabaseWithAnotherSchemaIsMovedAsideNotOverwritten) {
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    {
        // A sound SQLite file whose "prefs" table is not ours (an old or foreign file).
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, blob BLOB); INSERT INTO prefs VALUES('x', 'y')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    std::string before = TempDir::read(path);

    Log log;
    log.setEcho(false);
    Preferences p(path, &log);
    p.setInt("weapon_number", 2);
    // p is still open when the last line opens the path again, so the write must be committed here
    // and cannot wait for the destructor.
    p.commit();
    ASSERT_FALSE(p.movedAside().empty());
    EXPECT_EQ(TempDir::read(p.movedAside()), before);
    EXPECT_EQ(Preferences(path).getInt("weapon_number"), 2);
}

TEST(Preferences, FileLockedByAnotherProgramIsLeftAlone) {
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The table and the score of 41 are committed statement by statement. BEGIN EXCLUSIVE then
    // leaves a transaction open with the headshots row in it, so another connection cannot even
    // read the file to judge whose it is.
    ASSERT_EQ(
        sqlite3_exec(other,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, is_float INTEGER NOT NULL, value NOT NULL);"
                     "INSERT INTO prefs VALUES('score', 0, 41);"
                     "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('headshots', 0, 2);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        Log log;
        log.setEcho(false);
        Preferences p(path, &log);
        EXPECT_FALSE(p.persistent());
        EXPECT_TRUE(p.movedAside().empty()) << "a busy file is not a broken one";
        EXPECT_TRUE(log.contains("is not available"));
    }
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Score was stored before the lock and headshots only by the COMMIT above, so finding both
    // shows that the refused store neither replaced the file nor disturbed the other program's
    // transaction.
    Preferences p(path);
    EXPECT_EQ(p.getInt("score"), 41);
    EXPECT_EQ(p.getInt("headshots"), 2);
}

TEST(Preferences, UnusableLocationFallsBackToMemoryWithoutTouchingIt) {
    TempDir dir;
    // A folder where the file should be: it cannot be opened, and it is no file to move.
    std::filesystem::create_directory(dir.file("prefs.sqlite"));
    Log log;
    log.setEcho(false);
    Preferences p(dir.file("prefs.sqlite"), &log);
    EXPECT_FALSE(p.persistent());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("prefs.sqlite")));
    p.setInt("score", 3);
    EXPECT_EQ(p.getInt("score"), 3);
    EXPECT_TRUE(log.contains("playing from defaults in memory"));
}

// A writer killed at a random point of a stream of frames of writes, many times over: the
// store always opens, and every write of a frame committed before the kill is there.
TEST(Preferences, KilledWriterNeverLosesACommittedFrame) {
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    // The fixed seed repeats the same delays in every run, though how far the child gets in each
    // still depends on the machine.
    std::mt19937 rng(20261223);
    int lastSeen = -1;
    for (int round = 0; round < 25; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            Preferences p(path);
            // Goes on where the killed writer stopped: a stored count of 12 gives 13, and an empty
            // store gives -1 + 1 = 0. Frame numbers therefore have no gaps across rounds.
            int next = p.getInt("count", -1) + 1;
            for (int i = next;; ++i) {
                p.setInt("key_" + std::to_string(i), i);
                p.setFloat("half_" + std::to_string(i), static_cast<float>(i) / 2);
                // Shares a commit with the two keys of frame i, so a stored count of i promises
                // that both are there.
                p.setInt("count", i);
                // The end of a frame commits its writes; only now are they kept: tell the parent.
                if (!p.commit()) _exit(1);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        // The parent must drop its own copy of the write end, or the read loop below would never
        // see the end of the pipe and would block.
        close(fds[1]);
        usleep(std::uniform_int_distribution<useconds_t>(2000, 40000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        int v;
        while (read(fds[0], &v, sizeof v) == sizeof v) lastSeen = v;
        close(fds[0]);

        Log log;
        log.setEcho(false);
        // p closes at the end of each round, so no open SQLite connection is carried through the
        // next fork, which SQLite does not allow.
        Preferences p(path, &log);
        ASSERT_TRUE(p.persistent()) << "round " << round;
        ASSERT_TRUE(p.movedAside().empty()) << "round " << round;
        int count = p.getInt("count", -1);
        // Not an equality: the kill can land after a commit but before its number is sent, leaving
        // count at 31, say, when the parent last heard 30.
        ASSERT_GE(count, lastSeen) << "round " << round;
        // Starts from 0 and not from this round's first frame, so a later kill that damaged older
        // frames is noticed as well.
        for (int i = 0; i <= count; ++i) {
            ASSERT_EQ(p.getInt("key_" + std::to_string(i), -1), i) << "round " << round;
            ASSERT_EQ(p.getFloat("half_" + std::to_string(i), -1), static_cast<float>(i) / 2);
        }
    }
    EXPECT_GT(lastSeen, 25) << "the writer hardly wrote; the test would prove nothing";
}

TEST(Preferences, EngineHelperInstallsOneStore) {
    eng::Engine engine;
    Preferences& a = eng::prefs(engine);
    a.setInt("score", 5);
    // Compares addresses, because two separate stores could hold equal values.
    EXPECT_EQ(&eng::prefs(engine), &a);
    EXPECT_EQ(engine.system<Preferences>()->getInt("score"), 5);
}
