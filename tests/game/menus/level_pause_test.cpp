// Every level of the sequence can be paused with its "II" button and left for the main
// menu, or resumed at full speed.
#include <gtest/gtest.h>

#include <string>

#include "content/SceneTable.h"
#include "engine/ui/Button.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

void press(SceneWorld& w, std::string_view path) {
    eng::Button* b = w.object(path).getComponent<eng::Button>();
    ASSERT_TRUE(b && w.object(path).activeInHierarchy()) << path;
    b->press();
}

// Pauses with the "II" button, resumes at full speed, pauses again and leaves for the
// main menu.
void pausesResumesAndLeaves(const std::string& scene) {
    SCOPED_TRACE(scene);
    SceneWorld w(scene);
    press(w, "Menus/PauseButton");
    w.frames(1);
    EXPECT_EQ(w.engine.time().timeScale(), 0.f);
    press(w, "Menus/PauseResume");
    w.frames(1);
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
    EXPECT_FALSE(w.object("Menus/PauseMainMenu").activeInHierarchy());

    press(w, "Menus/PauseButton");
    w.frames(1);
    press(w, "Menus/PauseMainMenu");
    w.frames(2);
    EXPECT_EQ(w.scene().name(), "StartMenu");
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
}

}  // namespace

TEST(LevelPause, EveryLevelPausesResumesAndLeavesForTheMainMenu) {
    int levels = 0;
    for (const content::SceneRow& row : content::sceneTable().rows()) {
        if (!row.build || row.name.rfind("level ", 0) != 0) continue;
        ++levels;
        pausesResumesAndLeaves(row.name);
    }
    EXPECT_GE(levels, 12);  // the play levels of the sequence and the space level
}

// The kitchen's timed challenge too: its rounds follow one another for ever, so the pause
// is its only way out.
TEST(LevelPause, TheShootingRangesTheWavesAndTheChallengePauseResumeAndLeaveForTheMainMenu) {
    for (const char* scene : {"Scene04rangesoldier", "Scene05rangethreesoldiers", "Scene08rangesoldierscorpion",
                              "Scene09rangesoldierUMP45", "wave farm", "wave 20", "Scene19mansuitedkitchenchallenge"})
        pausesResumesAndLeaves(scene);
}
