// The opening view of the levels whose goal is to hit something: on a wide screen and on
// a phone held upright the thing shows whole, clear of the buttons, and the view is no
// narrower than a wide screen's for the built field of view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/StayInPlay.h"
#include "game/levels/ragdoll_spawner.h"
#include "game/menus/SceneCatalogue.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/ragdolls/RagdollComeback.h"
#include "tests/content/levels/SceneWorld.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

// The screen rectangle round everything drawn of `o`, and whether all of it is in front.
struct Seen {
    eng::Rect box;
    eng::Vec2 middle;
    bool inFront = true;
};

Seen seenOf(const eng::Camera& camera, const eng::GameObject& o) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    Seen s;
    eng::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const eng::MeshRenderer* r : o.getComponentsInChildren<eng::MeshRenderer>())
        for (const eng::Vec3 v : r->mesh->positions) {
            const eng::Vec3 w = r->transform().transformPoint(v);
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
            const eng::Vec3 p = camera.worldToScreenPoint(w);
            s.inFront = s.inFront && p.z > 0;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    s.box = {x0, y0, x1 - x0, y1 - y0};
    const eng::Vec3 m = camera.worldToScreenPoint((lo + hi) * 0.5f);
    s.middle = {m.x, m.y};
    return s;
}

// The buttons a player can see and press now, outside the offer that opens a level.
std::vector<eng::Rect> pressable(eng::Scene& scene) {
    const eng::GameObject* offer = scene.find("RewardOffer");
    std::vector<eng::Rect> out;
    for (eng::Button* b : scene.findComponents<eng::Button>()) {
        const auto* plate = b->getComponent<eng::Image>();
        if ((plate && !plate->enabled()) || (offer && b->transform().isChildOf(*offer))) continue;
        out.push_back(b->getComponent<eng::RectTransform>()->screenRect());
    }
    return out;
}

// The man standing on the crate tower (the level's only man).
eng::GameObject* manOnTheTower(eng::Scene& scene) {
    for (game::StayInPlay* man : scene.findComponents<game::StayInPlay>()) return &man->gameObject();
    return nullptr;
}

}  // namespace

TEST(LevelFraming, EachLevelsTargetShowsWholeAndClearOfTheButtonsWideAndUpright) {
    struct Case {
        const char* scene;
        std::vector<const char*> targets;  // "" is the man on the tower
    };
    const std::vector<Case> cases = {
        {"level house", {"Bullseye"}},     {"level bedroom", {"PiggyBank"}}, {"level crates", {"", "LandingMat"}},
        {"level park", {"FountainWater"}}, {"level barn", {"BarnFloor"}},    {"level kitchen", {"GasBottle"}},
    };
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{390, 844}, Size{844, 390}, Size{1920, 1080}})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            MenuWorld w(c.scene, {}, size.width, size.height);
            w.frames(30);  // the walker's own turning has settled
            const eng::Camera& camera = *eng::Camera::main(w.scene());
            const float across =
                2 * std::atan(std::tan(camera.fieldOfView * 3.14159265f / 360) * camera.aspect()) * 180 / 3.14159265f;
            EXPECT_GE(across, 40) << "the view across, degrees";
            if (size.width > size.height) {
                EXPECT_FLOAT_EQ(camera.fieldOfView, 60) << "a wide screen keeps its view";
            }
            for (const char* name : c.targets) {
                eng::GameObject* target = *name ? w.scene().find(name) : manOnTheTower(w.scene());
                ASSERT_NE(target, nullptr) << name;
                const Seen seen = seenOf(camera, *target);
                EXPECT_TRUE(seen.inFront) << name;
                EXPECT_GE(seen.box.x, 0) << name;
                EXPECT_GE(seen.box.y, 0) << name;
                EXPECT_LE(seen.box.xMax(), static_cast<float>(size.width)) << name;
                EXPECT_LE(seen.box.y + seen.box.height, static_cast<float>(size.height)) << name;
                for (const eng::Rect& b : pressable(w.scene()))
                    EXPECT_FALSE(seen.middle.x > b.x && seen.middle.x < b.xMax() && seen.middle.y > b.y &&
                                 seen.middle.y < b.y + b.height)
                        << name << " behind a button";
            }
        }
}

// A phone turned upright before the player has looked round frames the target again; once
// he has turned the view himself it stays where he put it.
TEST(LevelFraming, TurningThePhoneFramesAgainUntilThePlayerLooksRound) {
    MenuWorld w("level house", {}, 1280, 720);
    auto inView = [&w] {
        const Seen seen = seenOf(*eng::Camera::main(w.scene()), *w.scene().find("Bullseye"));
        return seen.inFront && seen.box.x >= 0 && seen.box.xMax() <= static_cast<float>(w.engine.screen().width);
    };
    w.frames(10);
    ASSERT_TRUE(inView());
    w.engine.screen().width = 390;
    w.engine.screen().height = 844;
    w.frames(30);
    EXPECT_TRUE(inView()) << "turned upright";

    // The player looks away to the left, then turns the phone on its side and back.
    auto& walker = *w.scene().findComponent<game::KVFPSControllerFree>();
    walker.rotationX -= 60;
    w.frames(30);
    ASSERT_FALSE(inView());
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{390, 844}}) {
        w.engine.screen().width = width;
        w.engine.screen().height = height;
        w.frames(30);
    }
    EXPECT_FALSE(inView()) << "the player's own look was taken from him";
}

// The roster screen's new ragdoll, dropped onto the lawn, shows from head to feet between
// the screen's edges on every screen.
TEST(LevelFraming, TheRosterRagdollShowsWholeOnEveryScreen) {
    for (const char* screen : {"roster 1", "roster 2", "roster 3", "roster 4", "roster 5"})
        for (const auto& [width, height] :
             {std::pair{1280, 720}, std::pair{390, 844}, std::pair{844, 390}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(std::string(screen) + " at " + std::to_string(width) + "x" + std::to_string(height));
            MenuWorld w(screen, {}, width, height);
            w.seconds(2);  // on the lawn
            // The ragdoll shown is a copy of one of the roster's, under its name.
            const eng::GameObject* shown = nullptr;
            for (const auto& original : w.scene().findComponent<game::ragdoll_spawner>()->ragdolls_array)
                if (!shown && original.get()) shown = w.scene().find(original->name());
            ASSERT_NE(shown, nullptr) << "no ragdoll shown";
            const Seen seen = seenOf(*eng::Camera::main(w.scene()), *shown);
            EXPECT_TRUE(seen.inFront);
            EXPECT_GE(seen.box.x, 0);
            EXPECT_LE(seen.box.xMax(), static_cast<float>(width));
            EXPECT_GE(seen.box.y, 0);
            EXPECT_LE(seen.box.y + seen.box.height, static_cast<float>(height));
        }
}

// A wave's view widens held upright, so the enemies walking in from the sides show, and
// keeps its built view on a screen held on its side.
TEST(LevelFraming, AWaveViewWidensHeldUpright) {
    SceneWorld w("wave farm", true);
    const eng::Camera& camera = *eng::Camera::main(w.scene());
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60);
    w.engine.screen().width = 390;
    w.engine.screen().height = 844;
    w.frames(1);
    const float across =
        2 * std::atan(std::tan(camera.fieldOfView * 3.14159265f / 360) * camera.aspect()) * 180 / 3.14159265f;
    EXPECT_GE(across, 40);
    w.engine.screen().width = 844;
    w.engine.screen().height = 390;
    w.frames(1);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60);
}

// The kitchen, the challenge, every room of the character sandboxes and the shooting
// ranges widen held upright as the levels do, and keep their built view on their side;
// the kitchen's man then shows whole from where the player starts.
TEST(LevelFraming, TheSandboxesAndRangesWidenHeldUpright) {
    std::vector<std::string> scenes = {"Scene19mansuitedkitchenchallenge", "Scene04rangesoldier",
                                       "Scene05rangethreesoldiers", "Scene08rangesoldierscorpion",
                                       "Scene09rangesoldierUMP45"};
    for (const char* name : game::catalogue::kCharacterScenes[game::catalogue::Man]) scenes.emplace_back(name);
    scenes.emplace_back(game::catalogue::kCharacterScenes[game::catalogue::Gorilla][game::catalogue::Kitchen]);
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        SceneWorld w(name);
        const eng::Camera& camera = *eng::Camera::main(w.scene());
        const float built = camera.fieldOfView;
        w.engine.screen().width = 390;
        w.engine.screen().height = 844;
        w.frames(30);
        const float across =
            2 * std::atan(std::tan(camera.fieldOfView * 3.14159265f / 360) * camera.aspect()) * 180 / 3.14159265f;
        EXPECT_GE(across, 40) << "the view across, degrees";
        if (name.find("kitchen") != std::string::npos && name.find("man") != std::string::npos) {
            const auto* man = w.scene().findComponent<game::RagdollComeback>();
            ASSERT_TRUE(man && man->ragdoll.get());
            const Seen seen = seenOf(camera, *man->ragdoll);
            EXPECT_TRUE(seen.inFront);
            EXPECT_GE(seen.box.x, 0);
            EXPECT_LE(seen.box.xMax(), 390);
            EXPECT_GE(seen.box.y, 0);
            EXPECT_LE(seen.box.y + seen.box.height, 844);
        }
        w.engine.screen().width = 1280;
        w.engine.screen().height = 720;
        w.frames(2);
        EXPECT_FLOAT_EQ(camera.fieldOfView, built) << "on its side again";
    }
}
