/*
 * Checks how text becomes a Settings value and back. parseSettings reads the text and reports
 * problems as SettingsError entries, formatSettings writes settings out again, and loadSettings
 * takes a file and logs its errors with path and line. Names absent from the text keep their
 * defaults, while a single error discards the whole text. Where whole settings are compared, it is
 * done through their formatted text.
 */
#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Log.h"

using eng::Settings;
using eng::SettingsError;

TEST(Settings, DefaultsAreValidSettings) {
    Settings s;
    EXPECT_TRUE(eng::isGameId(s.primaryGameId));
    EXPECT_TRUE(eng::isGameId(s.secondaryGameId));
    EXPECT_NE(s.primaryGameId, s.secondaryGameId);
    for (const std::string* link : {&s.rateUsLink, &s.facebookLink, &s.twitterLink, &s.developerPageLink,
                                    &s.privacyPolicyLink, &s.instagramLink, &s.shareLink, &s.crossPromotionLink}) {
        EXPECT_EQ(eng::LinkOpener::refusal(*link), "") << *link;
        // Until a settings file names the game's real pages, no default may send a player
        // to somebody else's site: every host is the reserved example domain.
        std::string rest = link->substr(link->find("://") + 3);
        std::string host = rest.substr(0, rest.find('/'));
        // ".example.com" has 12 characters. Its leading dot keeps out a host such as
        // notexample.com, and the size test asks for something before the dot.
        bool example =
            host == "example.com" || (host.size() > 12 && host.compare(host.size() - 12, 12, ".example.com") == 0);
        EXPECT_TRUE(example) << *link;
    }
    // What formatSettings writes reads back unchanged and without errors.
    std::vector<SettingsError> errors;
    Settings back = eng::parseSettings(eng::formatSettings(s), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(eng::formatSettings(back), eng::formatSettings(s));
}

TEST(Settings, FileOverridesWhatItNames) {
    std::vector<SettingsError> errors;
    // Mixes a comment, a blank line, padding, a CRLF ending, an equals sign without spaces and a
    // last line without a newline. The # inside the link must stay part of the value.
    Settings s = eng::parseSettings(
        "# the store build\n"
        "\n"
        "  primaryGameId = 1234567  \r\n"
        "shareLink=https://example.com/v#t=10\n"
        "adMode = nofill",
        errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.primaryGameId, "1234567");
    EXPECT_EQ(s.secondaryGameId, Settings{}.secondaryGameId);
    EXPECT_EQ(s.shareLink, "https://example.com/v#t=10");
    EXPECT_EQ(s.adMode, eng::AdMode::NoFill);
}

TEST(Settings, AnyErrorNamesItsLineAndTheDefaultsAreUsed) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    };
    const Case cases[] = {
        {"primaryGameId = 7654321\nthis line has no equals sign\n", 2, "expected `name = value`"},
        {"primaryGameId = 123456\n", 1, "7 decimal digits"},
        {"\n\nsecondaryGameId = 12345678\n", 3, "7 decimal digits"},
        {"primaryGameId = 12a4567\n", 1, "7 decimal digits"},
        {"primaryGameId = -123456\n", 1, "7 decimal digits"},
        {"primaryGameId =\n", 1, "7 decimal digits"},
        {"shareLink = file:///etc/passwd\n", 1, "only http and https"},
        {"rateUsLink = -https://example.com\n", 1, "starts with '-'"},
        {"colour = red\n", 1, "unknown setting \"colour\""},
        {"= 1234567\n", 1, "missing name"},
        {"adMode = sometimes\n", 1, "finish, skip, fail or nofill"},
    };
    for (const Case& c : cases) {
        std::vector<SettingsError> errors;
        Settings s = eng::parseSettings(c.text, errors);
        // Has to be an ASSERT, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].line, c.line) << c.text;
        EXPECT_NE(errors[0].message.find(c.fragment), std::string::npos) << errors[0].message;
        // Nothing of a bad file is used, not even its good lines.
        EXPECT_EQ(eng::formatSettings(s), eng::formatSettings(Settings{})) << c.text;
    }
}

TEST(Settings, LoadingLogsTheFileAndLine) {
    TempDir dir;
    std::string path = dir.file("settings.cfg");
    TempDir::write(path, "primaryGameId = 1111111\nsecondaryGameId = 22\n");
    eng::Log log;
    log.setEcho(false);
    std::vector<SettingsError> errors;
    Settings s = eng::loadSettings(path, &log, &errors);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(log.contains("settings: " + path + ":2: secondaryGameId"));
    EXPECT_EQ(s.primaryGameId, Settings{}.primaryGameId);

    // A missing file is no error: the defaults.
    Settings d = eng::loadSettings(dir.file("absent.cfg"), &log, &errors);
    // errors still held the entry from the first load, so this also shows that loadSettings
    // empties the list it is given.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(d.primaryGameId, Settings{}.primaryGameId);
}
