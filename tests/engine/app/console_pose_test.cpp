// The console's pose commands and its list of the sounds started.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "ConsoleScene.h"
#include "engine/app/Console.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

struct PoseConsole : ::testing::Test, ConsoleWorld {
    std::string run(const std::string& line) {
        std::string out;
        EXPECT_TRUE(console.execute(line, out)) << line << " -> " << out;
        return out;
    }
    std::string fail(const std::string& line) {
        std::string out;
        EXPECT_FALSE(console.execute(line, out)) << line << " -> " << out;
        return out;
    }
    eng::GameObject& object(const char* path) { return *engine.scene().findPath(path); }
};

std::vector<float> numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<float> v;
    for (float f; in >> f;) v.push_back(f);
    return v;
}

void expectNear(const std::string& printed, eng::Vec3 want) {
    std::vector<float> v = numbers(printed);
    ASSERT_EQ(v.size(), 3u) << printed;
    EXPECT_NEAR(v[0], want.x, 1e-4f) << printed;
    EXPECT_NEAR(v[1], want.y, 1e-4f) << printed;
    EXPECT_NEAR(v[2], want.z, 1e-4f) << printed;
}

}  // namespace

// The lamp sits at the room's origin, the room at z = 10: what is read and written is
// the world pose, through a turned and scaled parent.
TEST_F(PoseConsole, ReadsAndWritesTheWorldPoseThroughItsParents) {
    EXPECT_EQ(run("position Room/Lamp"), "0 0 10");
    EXPECT_EQ(run("scale Room/Lamp"), "1 1 1");

    run("scale Room 2 2 2");
    run("rotation Room 0 90 0");
    EXPECT_EQ(run("scale Room/Lamp"), "2 2 2");
    expectNear(run("rotation Room/Lamp"), {0, 90, 0});

    // One metre along world +x from the room is half a local unit along the turned x.
    run("position Room/Lamp 1 0 10");
    expectNear(run("position Room/Lamp"), {1, 0, 10});
    eng::Vec3 local = object("Room/Lamp").transform().localPosition();
    EXPECT_NEAR(local.length(), 0.5f, 1e-4f);

    run("scale Room/Lamp 1 3 1");
    expectNear(run("scale Room/Lamp"), {1, 3, 1});
    expectNear(run("scale Room"), {2, 2, 2});
    const eng::Vec3 own = object("Room/Lamp").transform().localScale();
    EXPECT_NEAR(own.y, 1.5f, 1e-5f);

    run("rotation Room/Lamp 0 0 30");
    expectNear(run("rotation Room/Lamp"), {0, 0, 30});
}

TEST_F(PoseConsole, RefusesWhatItCannotDo) {
    const std::string before = run("position Room/Lamp");
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"position Nowhere", "no object"},
        {"position Room/Lamp 1 2", "three numbers"},
        {"rotation Room/Lamp 1 x 3", "not a number"},
        {"scale Room/Lamp nan 1 1", "not a number"},
    };
    for (const Case& c : cases) EXPECT_NE(fail(c.line).find(c.says), std::string::npos) << c.line;
    run("scale Room 0 1 1");
    EXPECT_NE(fail("scale Room/Lamp 1 1 1").find("zero scale"), std::string::npos);
    EXPECT_EQ(run("position Room/Lamp"), before);
}

// A falling ball put elsewhere by the console is there after the next physics step and
// goes on falling from there, rather than snapping back to where its body was.
TEST_F(PoseConsole, ABodyMovedByTheConsoleGoesThere) {
    engine.scenes().add("ball", [](eng::Scene& s) {
        eng::GameObject& ball = s.createObject("Ball");
        ball.transform().setPosition({0, 20, 0});
        ball.addComponent<eng::SphereCollider>().radius = 0.2f;
        ball.addComponent<eng::Rigidbody>();
    });
    engine.loadSceneNow("ball");
    for (int i = 0; i < 30; ++i) engine.frame(1 / 60.f);
    const float falling = object("Ball").getComponent<eng::Rigidbody>()->velocity().y;
    ASSERT_LT(falling, -3);
    run("position Ball 5 50 0");
    for (int i = 0; i < 3; ++i) engine.frame(1 / 60.f);
    std::vector<float> at = numbers(run("position Ball"));
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 5, 1e-3f);
    EXPECT_NEAR(at[1], 50, 0.5f);
    EXPECT_LT(object("Ball").getComponent<eng::Rigidbody>()->velocity().y, falling);
}

TEST_F(PoseConsole, SoundsListsEverySoundStartedWithItsVolumeAndPitch) {
    EXPECT_EQ(run("sounds"), "");
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = "glass break";
    clip->samples.assign(4410, 0.1f);
    eng::AudioSource& src = object("Room/Lamp").addComponent<eng::AudioSource>();
    src.playOnAwake = false;
    src.clip = clip;
    src.volume = 0.5f;
    src.pitch = 1.25f;
    src.play();
    src.playOneShot(clip, 0.5f);
    EXPECT_EQ(run("sounds"), "\"glass break\" 0.5 1.25\n\"glass break\" 0.25 1.25");
}
