/*
 * Checks which links may be opened and how they are handed to an external program. refusal()
 * returns an empty string for an accepted address; open() applies that rule, logs the outcome and,
 * if spawning is on, starts the opener given to the constructor. Fake or absent opener paths keep
 * a real browser out of the tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDir.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Log.h"

using eng::LinkOpener;

TEST(LinkOpener, RefusesAnythingButPlainWebAddresses) {
    // Accepted addresses need http or https in either case, a host, and only printable ASCII
    // without spaces. A leading dash is refused too, since a program could take it for an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example", true},
        {"http://example.com", true},
        {"HTTPS://example.com/a#frag", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"example.com", false},
        {"", false},
        {"-https://example.com", false},
        {"--help", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond line", false},
        {"https://example.com/\x1b[31m", false},
        {"https://example.com/\x7f", false},
        {"https://ex\xc3\xa4mple.com", false},
    };
    for (auto [url, allowed] : cases) EXPECT_EQ(LinkOpener::refusal(url).empty(), allowed) << url;
}

TEST(LinkOpener, RefusalsAreLoggedAndNothingIsRecorded) {
    eng::Log log;
    log.setEcho(false);
    LinkOpener links(&log, true, "/nonexistent/opener-that-must-not-run");
    EXPECT_FALSE(links.open("file:///etc/passwd"));
    EXPECT_FALSE(links.open("-x"));
    EXPECT_TRUE(links.opened().empty());
    EXPECT_TRUE(log.contains("link: refused file:///etc/passwd"));
    EXPECT_TRUE(log.contains("link: refused -x"));
}

// The opener gets the address as its one argument; no shell ever sees it.
TEST(LinkOpener, ShellMetacharactersReachTheOpenerAsOneArgument) {
    TempDir dir;
    std::string opener = dir.file("opener.sh");
    std::string record = dir.file("args");
    std::string marker = dir.file("pwned");
    TempDir::write(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + record + "'\n");
    chmod(opener.c_str(), 0755);

    // Spaces are refused, so ${IFS} takes their place: a shell would expand it to whitespace and
    // run touch, creating the marker file.
    std::string url = "https://example.com/x;touch${IFS}" + marker + "&$(touch${IFS}" + marker + ")|`touch${IFS}" +
                      marker + "`'\"<>*?";
    ASSERT_TRUE(LinkOpener::refusal(url).empty());
    eng::Log log;
    log.setEcho(false);
    LinkOpener links(&log, true, opener);
    ASSERT_TRUE(links.open(url));
    // The opener is a separate process; its record is complete only once it has ended.
    links.waitAll();
    EXPECT_EQ(TempDir::read(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(links.opened(), std::vector<std::string>{url});
}

TEST(LinkOpener, MissingOpenerIsReportedNotThrown) {
    eng::Log log;
    log.setEcho(false);
    LinkOpener links(&log, true, "/nonexistent/opener");
    EXPECT_FALSE(links.open("https://example.com"));
    EXPECT_TRUE(log.contains("cannot start /nonexistent/opener"));
}

TEST(LinkOpener, WithSpawningOffAcceptedLinksAreOnlyRecorded) {
    eng::Log log;
    log.setEcho(false);
    LinkOpener links(&log, false, "/nonexistent/opener");
    // Returns true for an accepted address even though no program is started, so the absent opener
    // does not matter.
    EXPECT_TRUE(links.open("https://example.com/share"));
    EXPECT_EQ(links.opened().size(), 1u);
    EXPECT_TRUE(log.contains("not opened"));
}
