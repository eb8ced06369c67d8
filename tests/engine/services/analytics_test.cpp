/*
 * Checks that analytics events reach both memory and a log file of one JSON object per line.
 * Events are sent through customEvent(), then compared with the in-memory list, the per-name
 * counts and the file read back from a temporary folder. Memory holds a limited window, while file
 * and counts cover everything sent.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TempDir.h"

using eng::Analytics;

TEST(Analytics, EventsAreKeptAndAppendedAsJsonLines) {
    TempDir dir;
    std::string path = dir.file("analytics.jsonl");
    // A line already in the file lets the test tell appending from overwriting.
    TempDir::write(path, "{\"event\":\"from an earlier run\",\"params\":{\"k\":1}}\n");
    {
        Analytics a(path);
        a.customEvent("newrateusclicked", "newrateusclicks", 0);
        a.customEvent("newTwitterclicks", "newClicks", 1);
        // Quote, newline and backslash must be escaped, or the line would break or fail to parse.
        // The value is the smallest int, written as a subtraction because 2147483648 does not fit
        // an int literal.
        a.customEvent("odd \"name\"\n", "key\\", -2147483647 - 1);
        ASSERT_EQ(a.events().size(), 3u);
        EXPECT_EQ(a.count("newTwitterclicks"), 1u);
        EXPECT_EQ(a.events()[0].toJson(), R"({"event":"newrateusclicked","params":{"newrateusclicks":0}})");
        // Written at once, not at shutdown: a crash keeps what was sent.
        std::string written = TempDir::read(path);
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 4);
    }
    std::istringstream lines(TempDir::read(path));
    std::vector<nlohmann::json> parsed;
    for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(parsed.size(), 4u);
    EXPECT_EQ(parsed[0]["event"], "from an earlier run");  // appended, never truncated
    EXPECT_EQ(parsed[2]["event"], "newTwitterclicks");
    EXPECT_EQ(parsed[2]["params"]["newClicks"], 1);
    // The time appears in the file's lines but not in toJson(), as the exact string compared above
    // shows.
    EXPECT_TRUE(parsed[2].contains("time"));
    EXPECT_EQ(parsed[3]["event"], "odd \"name\"\n");
    EXPECT_EQ(parsed[3]["params"]["key\\"], -2147483647 - 1);
}

TEST(Analytics, MemoryOnlyWithoutAPath) {
    Analytics a;
    a.customEvent("amazoncheck", "amazoncheck", 3);
    ASSERT_NE(a.last(), nullptr);
    EXPECT_EQ(a.last()->value, 3);
    EXPECT_TRUE(a.logPath().empty());
}

TEST(Analytics, MemoryKeepsARecentWindowAndTheFileAndCountsKeepEverything) {
    TempDir dir;
    std::string path = dir.file("analytics.jsonl");
    Analytics a(path);
    // Sends 2500 more than memory keeps, so events 0 to 2499 drop out and the oldest left has
    // value 2500.
    const size_t sent = Analytics::kRecentEvents + 2500;
    for (size_t i = 0; i < sent; ++i) a.customEvent(i % 2 ? "switch" : "restart", "n", static_cast<int>(i));
    ASSERT_EQ(a.events().size(), Analytics::kRecentEvents);
    EXPECT_EQ(a.events().front().value, 2500);  // the oldest kept is the first not dropped
    EXPECT_EQ(a.last()->value, static_cast<int>(sent - 1));
    EXPECT_EQ(a.count("switch") + a.count("restart"), sent);
    // Odd indices are "switch", and there are sent / 2 of them, rounded down.
    EXPECT_EQ(a.count("switch"), sent / 2);
    std::string written = TempDir::read(path);
    EXPECT_EQ(static_cast<size_t>(std::count(written.begin(), written.end(), '\n')), sent);
    a.clear();
    EXPECT_EQ(a.count("switch"), 0u);
}
