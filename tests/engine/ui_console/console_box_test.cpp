#include <gtest/gtest.h>

#include <string>

#include "engine/app/Console.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/ui/ConsoleBox.h"
#include "engine/ui/UiSystem.h"

// The box as the window wires it: keys and typed text in, the real console's commands run
// between frames (a command that steps frames must not run inside one).
TEST(ConsoleBoxWithConsole, CommandsTypedInTheBoxRunBetweenFrames) {
    eng::Engine engine;
    eng::installPlatform(engine);
    engine.scenes().add("Scene19mansuitedkitchen", [](eng::Scene&) {});
    ASSERT_TRUE(engine.loadSceneNow("Scene19mansuitedkitchen"));
    eng::Console console(engine);
    eng::ConsoleBox box(*engine.system<eng::UiSystem>(),
                        [&](std::string_view line, std::string& out) { return console.execute(line, out); });
    box.setOpen(true);
    engine.frame(1 / 60.f);

    auto enter = [&](std::string_view text) {
        engine.input().textEntered(text);
        engine.input().keyChanged(eng::Key::Return, true);
        engine.frame(1 / 60.f);
        engine.input().keyChanged(eng::Key::Return, false);
        box.runPending();  // what the window loop does after each frame
        engine.frame(1 / 60.f);
    };
    enter("scene");
    ASSERT_GE(box.lines().size(), 2u);
    EXPECT_EQ(box.lines()[0], "> scene");
    EXPECT_NE(box.lines()[1].find("Scene19mansuitedkitchen"), std::string::npos);

    double before = engine.time().unscaledTime();
    enter("frames 30");
    EXPECT_GT(engine.time().unscaledTime() - before, 29 / 60.0);

    enter("nosuchcommand");
    EXPECT_EQ(box.lines().back().rfind("error:", 0), 0u);
}
