#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "content/SceneTable.h"
#include "content/shooter/ShooterScenes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/player/butoonfire.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/HitscanGun.h"
#include "game/shooter/SnaiperRifle.h"
#include "game/shooter/scorepoints.h"
#include "tests/game/GameWorld.h"

using eng::Vec3;

namespace {

eng::SceneBuilder builderOf(const char* name) { return content::sceneTable().find(name)->build; }

// A preferences file of its own for each test, removed afterwards.
struct StoreFile {
    StoreFile()
        : path(std::filesystem::temp_directory_path() / ("shooter_scenes_" + std::to_string(::getpid()) + ".sqlite")) {
        std::filesystem::remove(path);
    }
    ~StoreFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

// Turns the walker's view onto a point and waits until the view is there.
void aimAt(GameWorld& w, Vec3 point) {
    auto& walker = w.find<game::KVFPSControllerFree>();
    eng::GameObject* cam = w.scene().findWithTag("MainCamera");
    for (int i = 0; i < 3; ++i) {
        Vec3 d = point - cam->transform().position();
        const float deg = 180 / std::numbers::pi_v<float>;
        walker.rotationX = std::atan2(d.x, d.z) * deg;
        walker.rotationY = std::atan2(d.y, std::hypot(d.x, d.z)) * deg;
        w.frames(20);
    }
}

// The head of the first living soldier, the middle of its body.
eng::Rigidbody* headOf(GameWorld& w) {
    for (game::EnemyHealth* h : w.scene().findComponents<game::EnemyHealth>())
        if (!h->isdead)
            if (eng::GameObject* head = h->gameObject().transform().find("Pelvis/Spine/Chest/Head"))
                return head->getComponent<eng::Rigidbody>();
    return nullptr;
}

}  // namespace

TEST(ShooterScenesTest, InTheRangeARifleHeadshotKillsTheSoldierAndTheTotalsSurviveARestart) {
    StoreFile file;
    eng::PlatformOptions options;
    options.prefsPath = file.path.string();
    {
        GameWorld w(builderOf(content::shooter::kRangeSoldier), -1, options);
        w.seconds(8);  // the soldiers walk up and stop at fighting range
        eng::Rigidbody* head = headOf(w);
        ASSERT_TRUE(head);
        auto& health = *head->getComponentInParent<game::EnemyHealth>();
        EXPECT_GT(eng::distance(head->position(), w.scene().findWithTag("MainCamera")->transform().position()), 3)
            << "they stop a few metres off";
        aimAt(w, head->worldCenterOfMass());
        auto& gun = w.find<game::SnaiperRifle>();
        const int magazine = gun.curAmmo;
        w.engine.input().pointerPressed(eng::Input::kMouse, w.centre());  // the left mouse button
        w.frames(2);
        w.engine.input().pointerReleased(eng::Input::kMouse);
        w.frames(2);
        EXPECT_EQ(gun.curAmmo, magazine - 1);
        EXPECT_TRUE(health.isdead);
        auto& score = w.find<game::scorepoints>();
        EXPECT_EQ(score.scoretotal, 1);
        EXPECT_EQ(score.headshotstotal, 1);
        EXPECT_EQ(w.named("Kills")->getComponent<eng::Text>()->text, "KILLS 1");
        EXPECT_EQ(w.named("Headshots")->getComponent<eng::Text>()->text, "HEADSHOTS 1");
        EXPECT_EQ(w.named("Ammo")->getComponent<eng::Text>()->text,
                  std::to_string(gun.curAmmo) + "/" + std::to_string(gun.inventoryAmmo));
    }
    // A new run of the game on the same store.
    GameWorld again(builderOf(content::shooter::kRangeThreeSoldiers), -1, options);
    again.frames(1);
    EXPECT_EQ(again.named("Kills")->getComponent<eng::Text>()->text, "KILLS 1");
    EXPECT_EQ(again.named("Headshots")->getComponent<eng::Text>()->text, "HEADSHOTS 1");
}
