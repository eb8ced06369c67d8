/*
 * Runs eng::runHeadless on small command scripts and checks its exit code, printed text and
 * reported errors. The fixture gives each test a fresh engine with the console scenes, and its
 * helper writes the script to a temporary file first. Expected codes are 0 for a clean run, 1 when
 * a command failed and 2 when the scene or script was not found.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ConsoleScene.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Platform.h"

namespace {

struct RunnerFixture : ::testing::Test {
    RunnerFixture() {
        engine.log().setEcho(false);
        eng::installPlatform(engine);
        addConsoleScenes(engine);
        script = (std::filesystem::temp_directory_path() / ("runner-" + std::to_string(getpid()) + ".txt")).string();
    }
    ~RunnerFixture() override { std::filesystem::remove(script); }
    int run(const std::string& text, eng::HeadlessOptions o = {}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the runner opens it.
        std::ofstream(script) << text;
        o.scriptPath = script;
        return eng::runHeadless(engine, o, out, err);
    }
    eng::Engine engine;
    std::string script;
    std::ostringstream out, err;
};

}  // namespace

TEST_F(RunnerFixture, CleanScriptExitsZero) {
    EXPECT_EQ(run("scene\nframes 3\nset Room/Lamp:Lamp.count 5\nget Room/Lamp:Lamp.count\n"), 0);
    EXPECT_EQ(out.str(), "test 0\n5\n");
    EXPECT_EQ(engine.time().frameCount(), 3u);
}

TEST_F(RunnerFixture, AFailedCommandMakesTheExitNonZero) {
    // The bad command comes first, so the scene line in the output shows that the script goes on
    // after a failure.
    EXPECT_EQ(run("get Room/Lamp:Lamp.nothing\nscene\n"), 1);
    EXPECT_EQ(out.str(), "error: Lamp has no field \"nothing\"\ntest 0\n");
    EXPECT_NE(err.str().find("1 command failed"), std::string::npos);
}

TEST_F(RunnerFixture, StartsOnTheNamedSceneOrBuildIndexZero) {
    eng::HeadlessOptions o;
    o.scene = "other";
    EXPECT_EQ(run("scene\n", o), 0);
    EXPECT_EQ(out.str(), "other 1\n");
    // The stream gathers output over both runs; without emptying it the next check would see
    // "other 1" as well.
    out.str("");
    EXPECT_EQ(run("scene\n"), 0);
    EXPECT_EQ(out.str(), "test 0\n");
}

TEST_F(RunnerFixture, UnknownSceneOrMissingScriptIsReported) {
    eng::HeadlessOptions o;
    o.scene = "Nowhere";
    EXPECT_EQ(run("scene\n", o), 2);
    EXPECT_NE(err.str().find("unknown scene \"Nowhere\""), std::string::npos);
    eng::HeadlessOptions missing;
    missing.scriptPath = "/nonexistent/script.txt";
    // Called directly because run() would overwrite scriptPath.
    EXPECT_EQ(eng::runHeadless(engine, missing, out, err), 2);
    EXPECT_NE(err.str().find("cannot open script"), std::string::npos);
}

TEST_F(RunnerFixture, WithoutAScriptRunsTheFrames) {
    eng::HeadlessOptions o;
    o.frames = 12;
    EXPECT_EQ(eng::runHeadless(engine, o, out, err), 0);
    EXPECT_EQ(engine.time().frameCount(), 12u);
}
