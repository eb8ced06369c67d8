// The log keeps text from outside harmless to the terminal that shows it.
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "engine/services/Settings.h"

namespace {

TEST(LogEscape, ControlsAndBrokenUtf8AreWrittenOutAndPrintableTextIsKept) {
    // Holds std::string and not const char*, so that a case can contain a NUL byte.
    struct Case {
        std::string in;
        std::string out;
    };
    // Valid UTF-8 passes unchanged, apart from C1 controls, which are written as code points.
    // Overlong, cut or stray bytes are written one by one. The "csi" input is split in two
    // literals because a hex escape swallows every hex digit after it, and "2" would join \x9b.
    const Case cases[] = {
        {"plain text, 100% \\ kept", "plain text, 100% \\ kept"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},  // clear screen, retitle
        {"tab\there\nnext\rline", "tab\\x09here\\x0anext\\x0dline"},
        {"del\x7f", "del\\x7f"},
        {"caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80"},  // UTF-8 stays
        {"csi\xc2\x9b"
         "2J",
         "csi\\u009b2J"},                 // C1 CSI
        {"raw csi\x9b", "raw csi\\x9b"},  // lone byte
        {"\xff\xfe", "\\xff\\xfe"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"cut \xe4\xb8", "cut \\xe4\\xb8"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(eng::escapeControls(c.in), c.out);
    }
}

TEST(LogEscape, ASettingsFileCannotReachTheTerminalWithAnEscapeSequence) {
    TempDir dir;
    std::string path = dir.file("settings.cfg");
    // Puts escape sequences in both a setting's name and a setting's value, since either may be
    // quoted in a log message.
    TempDir::write(path, "\x1b[2J\x1b[H = 1\nadMode = \x1b]0;title\x07\n");
    eng::Log log;
    log.setEcho(false);
    eng::loadSettings(path, &log);
    ASSERT_FALSE(log.lines().empty());
    bool named = false;
    for (const eng::Log::Line& line : log.lines()) {
        EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find('\x07'), std::string::npos) << line.text;
        // Without this, a loader that logged nothing about the name would pass too; the escaped
        // form must appear in at least one line.
        named = named || line.text.find("\\x1b[2J") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the unknown name is still shown, escaped";
}

}  // namespace
