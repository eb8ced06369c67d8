/*
 * Drives the console with lines of text and compares the answer, the success flag and the state of
 * the engine behind it. The tests built on the fixture get a quiet engine with the scene "test"
 * loaded, whose lamp and input probe show what a command really did. Commands such as load, tap
 * and key only ask for something, so a frame has to run before the effect shows. Two tests do
 * without the fixture: one runs a whole script on an engine of its own, the other only splits
 * lines into words. The last test runs lines from inside a frame, where stepping is refused.
 */
#include "engine/app/Console.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ConsoleScene.h"
#include "engine/app/FrameCapture.h"
#include "engine/app/Platform.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using eng::Console;

namespace {

// GoogleTest makes a new fixture for each test, so the engine, the console and its failure count
// start afresh each time.
struct ConsoleFixture : ::testing::Test, ConsoleWorld {
    // Runs a line that must succeed and returns what it printed.
    std::string run(const std::string& line) {
        std::string out;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A failed line is therefore reported and the test goes on with whatever was
        // printed.
        EXPECT_TRUE(console.execute(line, out)) << line << " -> " << out;
        return out;
    }
    // Looked up again on each call in the scene that is loaded then, and dereferenced directly:
    // call it only while "test" and its lamp are there.
    Lamp& lamp() { return *engine.scene().findPath("Room/Lamp")->getComponent<Lamp>(); }
    InputProbe& probe() { return *engine.scene().find("Probe")->getComponent<InputProbe>(); }
};

}  // namespace

TEST_F(ConsoleFixture, FieldsReadAsTheyAreWrittenBack) {
    struct Case {
        const char* field;
        const char* initial;
        const char* written;
        const char* readBack;
    };
    // The text read back differs from the text written where the console settles on one form: 1e3
    // reads as 1000, a colour given as three numbers gets alpha 1, and a component reference given
    // as an object path comes back with ":Lamp" added. A single text prints bare even with a space
    // in it, but a list has to quote such an item to keep it apart from its neighbours.
    const Case cases[] = {
        {"on", "true", "false", "false"},
        {"count", "3", "-42", "-42"},
        {"brightness", "0.5", "0.1", "0.1"},
        {"label", "desk lamp", "\"a \\\"quoted\\\" label\"", "\"a \\\"quoted\\\" label\""},
        {"offset", "1 2 3", "-1 0.25 1e3", "-1 0.25 1000"},
        {"tint", "1 0.5 0.25 1", "0 0 1", "0 0 1 1"},
        {"target", "none", "Room", "Room"},
        {"twin", "none", "Room/Lamp", "Room/Lamp:Lamp"},
        {"steps", "1 2", "5 6 7", "5 6 7"},
        {"names", "a \"b c\"", "x \"y z\" w", "x \"y z\" w"},
    };
    for (const Case& c : cases) {
        // The address is the object's path, a colon, the component, a dot and the field, as in
        // "Room/Lamp:Lamp.count".
        std::string path = std::string("Room/Lamp:Lamp.") + c.field;
        EXPECT_EQ(run("get " + path), c.initial);
        run("set " + path + " " + c.written);
        EXPECT_EQ(run("get " + path), c.readBack);
    }
    // The fields themselves are checked too, as matching text alone would not show that the values
    // reached the component.
    EXPECT_FLOAT_EQ(lamp().brightness, 0.1f);
    EXPECT_EQ(lamp().label, "a \"quoted\" label");
    // The line named only the object, so the console had to find the Lamp on it. Here the lamp
    // becomes its own twin.
    EXPECT_EQ(lamp().twin.get(), &lamp());
    // Empty texts and lists print as "" and read back from it.
    run("set Room/Lamp:Lamp.label \"\"");
    run("set Room/Lamp:Lamp.steps \"\"");
    EXPECT_EQ(run("get Room/Lamp:Lamp.label"), "\"\"");
    EXPECT_EQ(run("get Room/Lamp:Lamp.steps"), "\"\"");
    EXPECT_TRUE(lamp().label.empty());
    EXPECT_TRUE(lamp().steps.empty());
    // A text that would not read back as itself prints in quotes, on one line.
    lamp().label = "two\nlines";
    EXPECT_EQ(run("get Room/Lamp:Lamp.label"), "\"two lines\"");
    lamp().label = "a  \"b";
    // What get printed is pasted unchanged into set. The label has two spaces and a quote mark,
    // which splitting into words would lose if the printed form were not quoted and escaped.
    run("set Room/Lamp:Lamp.label " + run("get Room/Lamp:Lamp.label"));
    EXPECT_EQ(lamp().label, "a  \"b");
}

TEST_F(ConsoleFixture, ReferenceReadsNoneOnceItsTargetIsGone) {
    run("set Room/Lamp:Lamp.target Behind");
    EXPECT_EQ(run("get Room/Lamp:Lamp.target"), "Behind");
    // The reference is read again only after a frame has run, so the test settles what it shows
    // once the object is gone, not what it shows in between.
    engine.scene().destroy(*engine.scene().find("Behind"));
    run("frames 1");
    EXPECT_EQ(run("get Room/Lamp:Lamp.target"), "none");
    run("set Room/Lamp:Lamp.twin Room/Lamp");
    // The word printed for an empty reference is also the word that clears one.
    run("set Room/Lamp:Lamp.twin none");
    EXPECT_FALSE(lamp().twin);
}

TEST_F(ConsoleFixture, EveryErrorIsOneLineAndTheConsoleGoesOn) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each row holds a line and its complete answer, so a change of wording has to be made here as
    // well. The two step limits agree: 3600 seconds at 60 frames a second are 216000 frames. Paths
    // start at the root, so "Lamp" alone is not found while "Room/Lamp" is. Fields and operations
    // are looked up apart, so asking for one as the other reads as missing. The screenshot row
    // relies on no capture having been provided to the engine.
    const Case cases[] = {
        {"fly away", "error: unknown command \"fly\""},
        {"frames", "error: usage: frames N"},
        {"frames 1 2", "error: usage: frames N"},
        {"frames -1", "error: expected a frame count from 0 to 216000, got \"-1\""},
        {"frames ten", "error: expected a frame count from 0 to 216000, got \"ten\""},
        {"frames 216001", "error: expected a frame count from 0 to 216000, got \"216001\""},
        {"frames 2147483647", "error: expected a frame count from 0 to 216000, got \"2147483647\""},
        {"seconds -2", "error: expected seconds from 0 to 3600, got \"-2\""},
        {"seconds 3600.5", "error: expected seconds from 0 to 3600, got \"3600.5\""},
        {"seconds nan", "error: expected seconds from 0 to 3600, got \"nan\""},
        {"get Room/Lamp", "error: expected PATH:COMPONENT.FIELD, got \"Room/Lamp\""},
        {"get Room/Lamp:Lamp", "error: expected PATH:COMPONENT.FIELD, got \"Room/Lamp:Lamp\""},
        {"get Nowhere:Lamp.on", "error: no object \"Nowhere\""},
        {"get Lamp:Lamp.on", "error: no object \"Lamp\""},
        {"get Room/Lamp:Bulb.on", "error: \"Room/Lamp\" has no component \"Bulb\""},
        {"get Room/Lamp:Lamp.colour", "error: Lamp has no field \"colour\""},
        {"get Room/Lamp:Lamp.toggle", "error: Lamp has no field \"toggle\""},
        {"set Room/Lamp:Lamp.count 2.5", "error: Lamp.count: not an integer: \"2.5\""},
        {"set Room/Lamp:Lamp.count 1 2", "error: Lamp.count: expected one value, got 2 words"},
        {"set Room/Lamp:Lamp.on maybe", "error: Lamp.on: expected true or false, got \"maybe\""},
        {"set Room/Lamp:Lamp.brightness nan", "error: Lamp.brightness: not a number: \"nan\""},
        {"set Room/Lamp:Lamp.offset 1 2", "error: Lamp.offset: expected 3 numbers, got 2 words"},
        {"set Room/Lamp:Lamp.target Nowhere", "error: Lamp.target: no object \"Nowhere\""},
        {"set Room/Lamp:Lamp.twin Room", "error: Lamp.twin: \"Room\" does not fit this reference"},
        {"set Room/Lamp:Lamp.label \"open", "error: unclosed quote"},
        {"call Room/Lamp:Lamp.explode", "error: Lamp has no operation \"explode\""},
        {"call Room/Lamp:Lamp.on", "error: Lamp has no operation \"on\""},
        {"pref get string volume", "error: expected the type int or float, got \"string\""},
        {"pref get int", "error: usage: pref get int|float KEY | pref set int|float KEY VALUE"},
        {"pref get int score 3", "error: usage: pref get int|float KEY"},
        {"pref set int score", "error: usage: pref set int|float KEY VALUE"},
        {"pref set int score 1.5", "error: not an integer: \"1.5\""},
        {"pref set float volume loud", "error: not a number: \"loud\""},
        {"pref drop int score", "error: expected pref get or pref set, got \"pref drop\""},
        {"key Hyper down", "error: unknown key \"Hyper\""},
        {"key Space sideways", "error: expected down, up or tap, got \"sideways\""},
        {"button Fly down", "error: unknown button \"Fly\""},
        {"button Jump hold", "error: expected down, up or tap, got \"hold\""},
        {"tap 10", "error: usage: tap X Y [ID]"},
        {"tap left top", "error: expected pixel coordinates X Y, got \"left top\""},
        {"press 1 2 -3", "error: expected a finger id of 0 or more, got \"-3\""},
        {"release thumb", "error: expected a finger id of 0 or more, got \"thumb\""},
        {"load Nowhere", "error: unknown scene \"Nowhere\""},
        {"load #9", "error: no scene at build index 9"},
        {"load \"#x\"", "error: not a build index: \"#x\""},
        {"load #x", "error: usage: load NAME | load #N"},  // '#x' begins a comment
        {"load #2", "error: scene \"not registered\" at build index 2 is not registered"},
        {"screen Nowhere", "error: no object \"Nowhere\""},
        {"ads sometimes", "error: expected finish, skip, fail or nofill, got \"sometimes\""},
        {"screenshot shot.png", "error: cannot take a screenshot: headless run, there is no window"},
        {"help fly", "error: unknown command \"fly\""},
        {"scene now", "error: usage: scene"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_FALSE(console.execute(c.line, out)) << c.line;
        EXPECT_EQ(out, c.error) << c.line;
    }
    // Each failed line counts once. std::size keeps the number right when rows are added.
    EXPECT_EQ(console.failures(), static_cast<int>(std::size(cases)));
    // Nothing was changed by a failed command.
    EXPECT_EQ(lamp().count, 3);
    EXPECT_TRUE(lamp().on);
    EXPECT_EQ(lamp().offset.y, 2);
    EXPECT_EQ(run("scene"), "test 0");
}

TEST_F(ConsoleFixture, ListingsPrintOneLinePerItem) {
    // Children follow their parent, and inactive objects are listed too. A path with a space in it
    // is quoted so that the columns can still be split into words.
    EXPECT_EQ(run("objects"),
              "Room Untagged active\n"
              "Room/Lamp Untagged active\n"
              "\"Main Camera\" MainCamera active\n"
              "Probe Untagged active\n"
              "Hidden Enemy inactive\n"
              "Behind Untagged active");
    EXPECT_EQ(run("objects Enemy"), "Hidden Enemy inactive");
    // A tag that no object carries is not an error: the line succeeds and prints nothing.
    EXPECT_EQ(run("objects NoSuchTag"), "");
    EXPECT_EQ(run("find Lamp"), "Room/Lamp");
    // The search goes by component type, not by object name: no object is called "Camera", yet the
    // one carrying that component is found.
    EXPECT_EQ(run("find Camera"), "Main Camera");
    // The number is the build index, and a dash marks a scene outside the build order. The build's
    // third entry has no registered scene and is left out.
    EXPECT_EQ(run("scenes"), "0 test\n1 other\n- loose");
    EXPECT_EQ(run("scene"), "test 0");
    EXPECT_EQ(run("timescale"), "1");
    engine.time().setTimeScale(0.3f);
    // Printed as the short 0.3, not with the extra digits of the nearest float, 0.30000001.
    EXPECT_EQ(run("timescale"), "0.3");
    EXPECT_EQ(run("# a comment only"), "");
    EXPECT_EQ(run("   "), "");
    EXPECT_EQ(run("scene # what is on"), "test 0");
    std::string help = run("help");
    EXPECT_EQ(help.find('\n'), std::string::npos);
    // Taken from the console's own table, so a new command is covered without touching this test.
    for (const Console::Command& c : Console::commands()) EXPECT_NE(help.find(c.name), std::string::npos);
}

TEST_F(ConsoleFixture, EventsAndLogAreListed) {
    eng::Analytics& a = *engine.system<eng::Analytics>();
    a.customEvent("newinstagram", "newinstagram", 0);
    a.customEvent("amazoncheck", "amazoncheck", 2);
    EXPECT_EQ(run("events"),
              "{\"event\":\"newinstagram\",\"params\":{\"newinstagram\":0}}\n"
              "{\"event\":\"amazoncheck\",\"params\":{\"amazoncheck\":2}}");
    // Drops whatever was logged while the engine was set up, since the comparison below is with
    // the whole listing.
    engine.log().clear();
    engine.log().info("This system is in English");
    engine.log().warning("two\nlines");
    // One line each: a line break inside a message is written out, as every control is.
    EXPECT_EQ(run("log"), "info This system is in English\nwarning two\\x0alines");
}

TEST_F(ConsoleFixture, CallRunsTheOperation) {
    run("call Room/Lamp:Lamp.toggle");
    EXPECT_FALSE(lamp().on);
    // The counter shows that the operation ran exactly once; the flag alone would look the same
    // after three toggles.
    EXPECT_EQ(lamp().toggles, 1);
}

TEST_F(ConsoleFixture, PreferencesThroughTheConsole) {
    // A key that was never written reads as 0 and is no error.
    EXPECT_EQ(run("pref get int score"), "0");
    run("pref set int score 12");
    run("pref set float volume 0.25");
    EXPECT_EQ(run("pref get int score"), "12");
    EXPECT_EQ(run("pref get float volume"), "0.25");
    // Read through the game's own store, which shows that the console writes to the same one. 0.25
    // is exact in binary, so plain equality will do.
    EXPECT_EQ(engine.system<eng::Preferences>()->getFloat("volume"), 0.25f);
}

TEST_F(ConsoleFixture, PrefSetKeepsAKeysType) {
    eng::Preferences& store = *engine.system<eng::Preferences>();
    // The type of a key can come from two places, and each gets a key here: "volume" is declared
    // but has no value yet, "kills" has a stored int and no declaration.
    store.declareType("volume", eng::SavedType::Float);
    store.setInt("kills", 3);
    struct Case {
        const char* line;
        const char* error;  // empty: the write goes through
    };
    const Case cases[] = {
        {"pref set int volume 1", "error: \"volume\" is kept as float, not int"},    // declared by the game
        {"pref set float kills 2.5", "error: \"kills\" is kept as int, not float"},  // as stored
        {"pref set float volume 0.5", ""},
        {"pref set int kills 4", ""},
        {"pref set float fresh 1.5", ""},  // neither declared nor stored: any type
    };
    for (const Case& c : cases) {
        std::string out;
        // A row with an empty error expects success, and the next check then also demands that the
        // write printed nothing.
        EXPECT_EQ(console.execute(c.line, out), c.error[0] == 0) << c.line;
        EXPECT_EQ(out, c.error) << c.line;
    }
    // The values come from the accepted rows, 0.5 and 4; the refused ones left no trace.
    EXPECT_EQ(store.getFloat("volume"), 0.5f);
    EXPECT_EQ(store.storedType("volume"), eng::SavedType::Float);
    EXPECT_EQ(store.getInt("kills"), 4);
}

TEST_F(ConsoleFixture, LoadTakesEffectAfterTheFrame) {
    run("load other");
    // The load is only asked for at this point, so the old scene still answers until a frame has
    // run.
    EXPECT_EQ(run("scene"), "test 0");
    run("frames 1");
    EXPECT_EQ(run("scene"), "other 1");
    run("load #0");
    run("frames 1");
    EXPECT_EQ(run("scene"), "test 0");
    run("load loose");
    run("frames 1");
    // A scene outside the build order can be loaded by name and reports the index -1.
    EXPECT_EQ(run("scene"), "loose -1");
}

TEST_F(ConsoleFixture, FramesAndSecondsStepLikeTheGameLoop) {
    // Counts are compared with this starting value, so frames run during set-up would not matter.
    uint64_t before = engine.time().frameCount();
    run("frames 30");
    EXPECT_EQ(engine.time().frameCount() - before, 30u);
    run("seconds 1");
    // 30 frames plus one second at 60 frames a second make 90.
    EXPECT_EQ(engine.time().frameCount() - before, 90u);
    run("seconds 0.01");  // less than a frame still advances one
    EXPECT_EQ(engine.time().frameCount() - before, 91u);
    EXPECT_NEAR(engine.time().unscaledTime(), 91 / 60.0, 1e-4);
    // The probe records once per update, so 91 entries mean that the frames really ran the scene
    // and did not just move the clock.
    EXPECT_EQ(probe().frames.size(), 91u);
}

TEST_F(ConsoleFixture, TapPressesThisFrameAndReleasesOnTheNext) {
    run("tap 100 20");
    run("frames 2");
    // ASSERT, because the lines below index both entries. One frame would show only the press.
    ASSERT_EQ(probe().frames.size(), 2u);
    const auto& press = probe().frames[0];
    const auto& release = probe().frames[1];
    EXPECT_TRUE(press.down && press.held);
    // Top-left pixels in, the engine's bottom-left out: 720 - 20.
    EXPECT_EQ(press.position.x, 100);
    EXPECT_EQ(press.position.y, 700);
    EXPECT_TRUE(press.touches.empty()) << "without an id the pointer is the mouse";
    EXPECT_TRUE(release.up && !release.held && !release.down);
}

TEST_F(ConsoleFixture, PointerWithAnIdIsAFinger) {
    // Each pointer command gets a frame of its own, so that the began, moved and ended phases each
    // show up in a separate record.
    run("press 10 10 2");
    run("frames 1");
    run("drag 50 30 2");
    run("frames 1");
    run("release 2");
    run("frames 1");
    auto& f = probe().frames;
    ASSERT_EQ(f.size(), 3u);
    ASSERT_EQ(f[0].touches.size(), 1u);
    EXPECT_EQ(f[0].touches[0].fingerId, 2);
    EXPECT_EQ(f[0].touches[0].phase, eng::TouchPhase::Began);
    ASSERT_EQ(f[1].touches.size(), 1u);
    EXPECT_EQ(f[1].touches[0].position.x, 50);
    // The drag went to 30 pixels from the top, and 720 - 30 = 690 from the bottom.
    EXPECT_EQ(f[1].touches[0].position.y, 690);
    EXPECT_EQ(f[1].touches[0].phase, eng::TouchPhase::Moved);
    // A lifted finger is still listed in the frame in which it ends.
    ASSERT_EQ(f[2].touches.size(), 1u);
    EXPECT_EQ(f[2].touches[0].phase, eng::TouchPhase::Ended);
}

TEST_F(ConsoleFixture, KeysAndButtons) {
    // Both taps go down in the first frame and up in the second, while Fire1 stays held until it
    // is released by a line of its own. It therefore reads true in the first three records and
    // false in the fourth.
    run("key Space tap");
    run("button Jump tap");
    run("button Fire1 down");
    run("frames 3");
    run("button Fire1 up");
    run("frames 1");
    auto& f = probe().frames;
    ASSERT_EQ(f.size(), 4u);
    EXPECT_TRUE(f[0].spaceDown && f[0].jumpDown && f[0].fire);
    EXPECT_TRUE(f[1].spaceUp && f[1].jumpUp && f[1].fire);
    EXPECT_TRUE(f[2].fire && !f[2].spaceDown && !f[2].spaceUp);
    EXPECT_FALSE(f[3].fire);
}

TEST_F(ConsoleFixture, ScreenPointsThroughTheMainCamera) {
    // The room lies straight ahead on the camera's axis, which meets the middle of the 1280 x 720
    // screen.
    EXPECT_EQ(run("screen Room"), "640 360");
    EXPECT_EQ(run("screen Behind"), "offscreen");
    // 100 up at a distance of 10 is about 84 degrees above the view axis: in front of the camera,
    // but out of the picture.
    engine.scene().find("Room")->transform().setPosition({0, 100, 10});
    EXPECT_EQ(run("screen Room"), "offscreen");
    // An inactive camera does not count as the main one, even though its tag is still set.
    engine.scene().find("Main Camera")->setActive(false);
    std::string out;
    EXPECT_FALSE(console.execute("screen Room", out));
    EXPECT_EQ(out, "error: no main camera");
}

// A button 200 x 100 canvas units, anchored at the bottom-left corner of a canvas that
// scales 1280 x 720 to the screen: `rect` gives its top-left corner and size in the
// console's top-left pixels, ready for `tap`.
TEST_F(ConsoleFixture, RectIsWhereACanvasObjectIsDrawn) {
    eng::Scene& s = engine.scene();
    eng::GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>();
    eng::GameObject& button = s.createObject("Fire", &canvas);
    auto& rt = button.addComponent<eng::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    // With anchor and pivot both at the bottom left, anchoredPosition is the distance of the
    // button's lower left corner from that of the canvas.
    rt.pivot = {0, 0};
    rt.anchoredPosition = {40, 20};
    rt.sizeDelta = {200, 100};
    button.addComponent<eng::Image>();
    // The bottom edge is 20 up and the button is 100 high, so its top is 120 up, which is 720 -
    // 120 = 600 from the top of the screen. No frame has run since the button was made, so the
    // answer cannot depend on an earlier drawing.
    EXPECT_EQ(run("rect Canvas/Fire"), "40 600 200 100");
    std::string out;
    // The room exists but has no place on a canvas, and gets a different error from an object that
    // is missing.
    EXPECT_FALSE(console.execute("rect Room", out));
    EXPECT_EQ(out, "error: \"Room\" is not drawn on a canvas");
    EXPECT_FALSE(console.execute("rect Nothing", out));
    EXPECT_EQ(out, "error: no object \"Nothing\"");
}

TEST_F(ConsoleFixture, AdsModeScriptsTheAnswer) {
    eng::AdService& ads = *engine.system<eng::AdService>();
    ads.initialize("3417589");
    run("ads nofill");
    EXPECT_FALSE(ads.isReady());
    // The new mode replaces nofill, so the next show is answered as skipped.
    run("ads skip");
    std::vector<eng::ShowResult> got;
    ads.show(eng::AdService::kVideo, [&](eng::ShowResult r) { got.push_back(r); });
    run("frames 1");
    // Comparing the whole list also checks that the callback came just once.
    EXPECT_EQ(got, std::vector<eng::ShowResult>{eng::ShowResult::Skipped});
}

namespace {
// Takes the place of a window's capture: it writes no file, only remembers the path, and refuses a
// path containing "denied" so that the failure can be tested as well.
struct FakeCapture : eng::FrameCapture {
    std::string saved;
    bool saveScreenshot(const std::string& path, std::string& error) override {
        if (path.find("denied") != std::string::npos) {
            error = "permission denied";
            return false;
        }
        saved = path;
        return true;
    }
};
}  // namespace

TEST_F(ConsoleFixture, ScreenshotGoesToTheWindowsCapture) {
    FakeCapture capture;
    // The console was built before this capture was provided, so the command has to look it up
    // when it runs.
    engine.provide<eng::FrameCapture>(capture);
    EXPECT_EQ(run("screenshot out.png"), "saved out.png");
    EXPECT_EQ(capture.saved, "out.png");
    std::string out;
    EXPECT_FALSE(console.execute("screenshot denied.png", out));
    // The console puts the path in front of the reason that the capture gave.
    EXPECT_EQ(out, "error: screenshot denied.png: permission denied");
}

TEST(ConsoleScript, CountsFailuresAndKeepsGoing) {
    eng::Engine engine;
    engine.log().setEcho(false);
    eng::installPlatform(engine);
    addConsoleScenes(engine);
    engine.loadSceneNow("test");
    Console console(engine);
    // Two lines fail, the unknown field and "bogus". Comments, set and frames print nothing, so
    // the output holds the two reads and the two errors in script order, and the final 7 shows
    // that the script went on after both.
    std::istringstream script(
        "# set up\n"
        "set Room/Lamp:Lamp.count 7\n"
        "get Room/Lamp:Lamp.count\n"
        "get Room/Lamp:Lamp.nothing\n"
        "frames 2\n"
        "bogus\n"
        "get Room/Lamp:Lamp.count\n");
    std::ostringstream out;
    EXPECT_EQ(console.runScript(script, out), 2);
    EXPECT_EQ(out.str(),
              "7\n"
              "error: Lamp has no field \"nothing\"\n"
              "error: unknown command \"bogus\"\n"
              "7\n");
}

TEST(ConsoleLine, SplitsWordsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Quotes keep spaces and may open in the middle of a word, and "" gives an empty word. A
    // backslash escapes a quote mark inside quotes, but stays as it is in b\c outside them. A #
    // starts a comment only at the beginning of an unquoted word and not before a digit, so that
    // "load #12" can name a build index. An empty line is valid and has no words.
    const Case cases[] = {
        {"get  a:b.c", {"get", "a:b.c"}},
        {"\tset x \"two words\"", {"set", "x", "two words"}},
        {"say \"\" end", {"say", "", "end"}},
        {"a \"q\\\"uote\" b\\c", {"a", "q\"uote", "b\\c"}},
        {"load Level # the first level", {"load", "Level"}},
        {"label \"has # inside\"", {"label", "has # inside"}},
        {"mid\"dle quoted\"word", {"middle quotedword"}},
        {"load #12 # then play", {"load", "#12"}},
        {"link a#b #c", {"link", "a#b"}},
        {"\"#not a comment\"", {"#not a comment"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        std::string error;
        EXPECT_TRUE(eng::splitConsoleLine(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
}

namespace {
// Runs console lines from the GUI pass, as the window's console box does.
class GuiConsoleUser : public eng::ComponentOf<GuiConsoleUser> {
public:
    // Must be set before any lines are added; with no lines, onGUI does not touch it.
    Console* console = nullptr;
    std::vector<std::string> lines;
    std::vector<std::pair<bool, std::string>> results;
    void onGUI() override {
        for (const std::string& l : lines) {
            std::string out;
            // This call happens inside engine.frame, which is the situation the test is after. The
            // results are kept for checking once the frame is over.
            bool ok = console->execute(l, out);
            results.emplace_back(ok, out);
        }
        // Emptied after the loop, so that later frames do not run the same lines again.
        lines.clear();
    }
};
}  // namespace

TEST_F(ConsoleFixture, InsideAFrameStepsRefuseAndTapsStillLastOneFrame) {
    auto& user = engine.scene().createObject("Console user").addComponent<GuiConsoleUser>();
    user.console = &console;
    user.lines = {"frames 3", "seconds 1", "tap 10 10", "get Room/Lamp:Lamp.count"};
    uint64_t before = engine.time().frameCount();
    engine.frame(1 / 60.f);  // the lines run in this frame's GUI pass
    // Only the outer frame counts: neither "frames 3" nor "seconds 1" stepped the engine from
    // within it.
    EXPECT_EQ(engine.time().frameCount() - before, 1u);
    ASSERT_EQ(user.results.size(), 4u);
    EXPECT_FALSE(user.results[0].first);
    EXPECT_EQ(user.results[0].second, "error: frames cannot be stepped from inside a frame: the window runs them");
    EXPECT_FALSE(user.results[1].first);
    EXPECT_TRUE(user.results[2].first);
    // Lines that do not step, such as this read, work as usual inside a frame.
    EXPECT_EQ(user.results[3].second, "3");
    // Drops the record of the frame that ran the lines. The tap was given in its GUI pass, so the
    // press belongs to the next frame and the release to the one after; it must not be used up
    // before an update has seen it.
    probe().frames.clear();
    engine.frame(1 / 60.f);
    engine.frame(1 / 60.f);
    ASSERT_EQ(probe().frames.size(), 2u);
    EXPECT_TRUE(probe().frames[0].down && probe().frames[0].held);
    EXPECT_TRUE(probe().frames[1].up);
}
