// The settings file as found on disk: only a regular file of a sane size is read.
#include <gtest/gtest.h>
#include <sys/stat.h>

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
