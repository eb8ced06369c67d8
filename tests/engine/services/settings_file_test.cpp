// The settings file as found on disk: only a regular file of a sane size is read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TempDir.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"

namespace {

TEST(SettingsFile, WhatIsNotARegularFileOfSaneSizeIsRefusedWithTheReason) {
    TempDir dir;
    std::string folder = dir.file("folder.cfg");
    std::filesystem::create_directory(folder);
    std::string fifo = dir.file("fifo.cfg");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string large = dir.file("large.cfg");
    TempDir::write(large, "# " + std::string(eng::kMaxSettingsBytes, 'x') + "\nadMode = skip\n");
    struct Case {
        std::string path;
        const char* reason;
    };
    // The FIFO has no writer: opening it must not wait for one. /dev/zero never ends.
    const Case cases[] = {{folder, "a folder"},
                          {fifo, "a FIFO"},
                          {"/dev/zero", "a device"},
                          {large, "larger than"},
                          {dir.file("absent.cfg"), "not found"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        eng::Log log;
        log.setEcho(false);
        eng::Settings s = eng::loadSettings(c.path, &log);
        EXPECT_EQ(s.adMode, eng::Settings{}.adMode);
        EXPECT_TRUE(log.contains(c.reason)) << (log.lines().empty() ? "" : log.lines().back().text);
    }
}

// A file that is there but may not be read says so, not "not found". Run as a user
// without the right to read it (root reads anything).
TEST(SettingsFile, AFileThatCannotBeReadIsNotReportedMissing) {
    TempDir dir;
    std::string path = dir.file("settings.cfg");
    TempDir::write(path, "adMode = skip\n");
    chmod(dir.path().c_str(), 0755);
    chmod(path.c_str(), 0000);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        eng::Log log;
        log.setEcho(false);
        eng::Settings s = eng::loadSettings(path, &log);
        if (s.adMode != eng::Settings{}.adMode) _exit(11);
        if (!log.contains("cannot be read") || log.contains("not found")) _exit(12);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    chmod(path.c_str(), 0644);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user to switch to, 11 the file was read, 12 wrong reason logged";
}

TEST(SettingsFile, ARegularFileAtTheSizeLimitIsRead) {
    TempDir dir;
    std::string path = dir.file("settings.cfg");
    std::string body = "adMode = skip\n";
    TempDir::write(path, body + "#" + std::string(eng::kMaxSettingsBytes - body.size() - 2, 'x') + "\n");
    eng::Log log;
    log.setEcho(false);
    EXPECT_EQ(eng::loadSettings(path, &log).adMode, eng::AdMode::Skip);
    EXPECT_FALSE(log.contains("cannot be read"));
}

}  // namespace
