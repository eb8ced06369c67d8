/*
 * Feeds argument lists to parseCommandLine and checks the options it fills in, or that it refuses
 * and says why, then checks that the help text names the options.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using eng::CommandLine;

TEST(CommandLine, ParsesEveryOption) {
    CommandLine c;
    std::string error;
    // Values are given in both forms, "--seed 42" and "--build=waves", and the "-" after --script
    // counts as its value, not as another option.
    ASSERT_TRUE(eng::parseCommandLine({"--scene", "Scene19mansuitedkitchen", "--seed", "42", "--build=waves", "--prefs",
                                       ":memory:", "--settings", "s.cfg", "--script", "-", "--frames", "10",
                                       "--screenshot", "a.png", "--fullscreen", "--width", "800", "--height=600"},
                                      c, error))
        << error;
    EXPECT_EQ(c.scene, "Scene19mansuitedkitchen");
    EXPECT_EQ(c.seed, 42u);
    EXPECT_EQ(c.build, "waves");
    EXPECT_EQ(c.prefsPath, ":memory:");
    EXPECT_EQ(c.settingsPath, "s.cfg");
    EXPECT_EQ(c.scriptPath, "-");
    EXPECT_TRUE(c.headless) << "a script runs headless";
    EXPECT_EQ(c.frames, 10);
    EXPECT_EQ(c.screenshotPath, "a.png");
    EXPECT_TRUE(c.fullscreen);
    EXPECT_EQ(c.width, 800);
    EXPECT_EQ(c.height, 600);
    EXPECT_FALSE(c.help);

    CommandLine d;
    // An empty list is valid and leaves the defaults standing.
    ASSERT_TRUE(eng::parseCommandLine(std::vector<std::string>{}, d, error));
    EXPECT_EQ(d.build, "main");
    EXPECT_FALSE(d.headless);
    EXPECT_TRUE(d.prefsPath.empty());
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    // Each row breaks one rule: a misspelt option, a missing value, an unknown build, a seed that
    // is negative or has trailing letters, zero frames, a width in words, a value given to a flag,
    // an empty value, a bare word.
    const std::vector<std::vector<std::string>> cases = {
        {"--sceen", "x"},  {"--scene"},         {"--build", "demo"}, {"--seed", "-1"}, {"--seed", "1x"},
        {"--frames", "0"}, {"--width", "wide"}, {"--headless=yes"},  {"--prefs", ""},  {"positional"},
    };
    for (const auto& args : cases) {
        CommandLine c;
        std::string error;
        EXPECT_FALSE(eng::parseCommandLine(args, c, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    std::string help = eng::commandLineHelp("ragdollsandbox");
    for (const char* o : {"--scene", "--seed", "--build", "--prefs", "--settings", "--script", "--headless", "--frames",
                          "--screenshot", "--fullscreen", "--width", "--height", "--help"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}
