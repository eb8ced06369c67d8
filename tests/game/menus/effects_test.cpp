// The small screen and sound effects: the late decline buttons, the flip-book, the
// sound that comes in, the sign that faces the camera and the lamp the arrows turn.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/menus/PointLight.h"
#include "game/menus/animated_gif.h"
#include "game/menus/fadein.h"
#include "game/menus/lookatcameracanvas.h"
#include "game/menus/soundfadein.h"
#include "tests/game/GameWorld.h"

namespace {

// Runs the same check on two components that differ in their delay. The last argument to GameWorld
// stops the clock before the first frame, as if a frozen scene had led here.
TEST(Effects, DeclineButtonsShowAfterTheirDelayEvenWhenTheGameArrivedFrozen) {
    struct Case {
        const char* name;
        float delay;
    };
    for (const Case& c : {Case{"fadein", 1.5f}, Case{"fadeinadvancebutton", 4.0f}}) {
        SCOPED_TRACE(c.name);
        eng::GameObject* button = nullptr;
        GameWorld world(
            [&](eng::Scene& s) {
                button = &s.createObject("No thanks");
                auto& o = s.createObject("Screen");
                // Compared as std::string because two const char* values would be compared by
                // address, not by their letters.
                if (std::string(c.name) == "fadein")
                    o.addComponent<game::fadein>().nothanksbutton = button;
                else
                    o.addComponent<game::fadeinadvancebutton>().nothanksbutton = button;
            },
            -1, {}, [](GameWorld& w) { w.engine.time().setTimeScale(0); });
        // The first frame must set the time scale back to 1 and hide the button. A delay counted
        // in game time would never run out at a scale of 0, and the player would be left without a
        // way to decline.
        world.frames(1);  // the scene starts
        EXPECT_FLOAT_EQ(world.engine.time().timeScale(), 1);
        EXPECT_FALSE(button->activeSelf());
        // The button is checked about a tenth of a second either side of its delay: for 1.5 s it
        // is hidden after 1.4 s and shown after 1.6 s, for 4 s after 3.9 s and 4.1 s.
        world.seconds(c.delay - 0.1f);
        EXPECT_FALSE(button->activeSelf());
        world.seconds(0.2f);
        EXPECT_TRUE(button->activeSelf());
    }
}

TEST(Effects, TheAdvanceScreensDeclineGoesToBuildIndexFour) {
    GameWorld world([](eng::Scene& s) { s.createObject("Screen").addComponent<game::fadeinadvancebutton>(); });
    // Build indices count from 0, so the four filler names put "reward" at index 4. It alone is
    // registered because it is the one scene that should be loaded.
    eng::BuildOrder order{"test", {"a", "b", "c", "d", "reward"}};
    world.engine.scenes().add("reward", [](eng::Scene&) {});
    world.engine.setBuildOrder(order);
    world.find<game::fadeinadvancebutton>().nothanks();
    // The load is only requested by nothanks() and takes effect as the next frame runs.
    world.frames(1);
    EXPECT_EQ(world.scene().name(), "reward");
}

// A flip-book of `frames` materials on one renderer; returns the renderer.
eng::MeshRenderer* flipBook(eng::Scene& s, std::vector<eng::MaterialPtr>& frames, int count) {
    for (int i = 0; i < count; ++i) {
        frames.push_back(eng::Material::make(eng::Color::white()));
        // The index as a name lets the tests read back which picture is showing.
        frames.back()->name = std::to_string(i);
    }
    eng::GameObject& o = s.createObject("Picture");
    // The renderer starts with a black material from outside the book, so a shown "0" proves that
    // the flip-book put its first picture there.
    auto& r =
        o.addComponent<eng::MeshRenderer>(eng::meshes::box({1, 1, 0.1f}), eng::Material::make(eng::Color::black()));
    o.addComponent<game::animated_gif>().materialss = frames;
    return &r;
}

// Twenty pictures in 3 s is 0.15 s each, or 9 frames at the 60 a second these tests step by. A
// check one frame past a change allows for rounding in the summed frame times.
TEST(Effects, TheFlipBookLoopsTwentyFramesEveryThreeSeconds) {
    std::vector<eng::MaterialPtr> frames;
    eng::MeshRenderer* renderer = nullptr;
    GameWorld world([&](eng::Scene& s) { renderer = flipBook(s, frames, 20); });
    auto shown = [&] { return renderer->material->name; };
    // Frames counted from the one in which the scene started; each check sits one frame
    // after a change is due.
    world.frames(1);
    EXPECT_EQ(shown(), "0");
    world.frames(10);  // 0.167 s
    EXPECT_EQ(shown(), "1");
    // With the 10 before, 172 frames have passed since the start; 172 / 9 is just over 19, so the
    // last picture is up.
    world.frames(162);  // 2.867 s
    EXPECT_EQ(shown(), "19");
    // Now 181 frames, just past the twentieth change at 180, where the count wraps to the first
    // picture.
    world.frames(9);  // 3.017 s
    EXPECT_EQ(shown(), "0");
    world.frames(9);  // 3.167 s
    EXPECT_EQ(shown(), "1");
}

TEST(Effects, AShortFlipBookKeepsItsLastFrameWhereFramesAreMissing) {
    std::vector<eng::MaterialPtr> frames;
    eng::MeshRenderer* renderer = nullptr;
    GameWorld world([&](eng::Scene& s) { renderer = flipBook(s, frames, 5); });
    // One frame to start, seven changes of 9 frames and one frame over. The count stands at 7, but
    // the book ends at index 4, so that picture must stay up without a read past the end of the
    // list.
    world.frames(1 + 9 * 7 + 1);
    EXPECT_EQ(renderer->material->name, "4");
    // 64 + 117 makes 181 frames since the start, just past the twentieth change. The loop keeps
    // its twenty steps however few pictures there are; wrapping at five would have shown "0" much
    // sooner.
    world.frames(9 * 13);  // past the twentieth tick, the loop starts again
    EXPECT_EQ(renderer->material->name, "0");
}

TEST(Effects, ASoundComesInAtATenthAfterAShortSilence) {
    eng::AudioSource* source = nullptr;
    GameWorld world([&](eng::Scene& s) {
        auto& o = s.createObject("Music");
        source = &o.addComponent<eng::AudioSource>();
        // A volume other than 0 and 0.1 makes both the silence and the first step visible as the
        // component's work.
        source->volume = 0.8f;
        o.addComponent<game::soundfadein>().audios = source;
    });
    // No frame has been run yet, so the volume must already be 0 once the scene is built;
    // otherwise the sound would be heard at 0.8 for a moment.
    EXPECT_FLOAT_EQ(source->volume, 0);  // silent from the moment it was enabled
    world.frames(1);
    world.seconds(0.4f);
    EXPECT_FLOAT_EQ(source->volume, 0);
    // This brings the time to about half a second, by which exactly one step of 0.1 must have been
    // made.
    world.seconds(0.1f);
    EXPECT_FLOAT_EQ(source->volume, 0.1f);
}

TEST(Effects, TheSignTurnsToTheCamera) {
    eng::GameObject* sign = nullptr;
    eng::GameObject* camera = nullptr;
    GameWorld world([&](eng::Scene& s) {
        camera = &s.createObject("Camera");
        camera->transform().setPosition({4, 1, 3});
        sign = &s.createObject("Sign");
        sign->addComponent<game::lookatcameracanvas>().camera = camera;
    });
    world.frames(1);
    const eng::Vec3 toCamera = (camera->transform().position() - sign->transform().position()).normalized();
    // For two unit vectors the dot product is the cosine of the angle between them, so 1 means the
    // same direction. The tolerance of 1e-4 allows a little under one degree.
    EXPECT_NEAR(eng::dot(sign->transform().forward(), toCamera), 1, 1e-4f);
    // The camera moves to the opposite side and a different height, so a sign that turned only
    // once at the start would fail the second check.
    camera->transform().setPosition({-2, 0, -5});
    world.frames(1);
    const eng::Vec3 again = (camera->transform().position() - sign->transform().position()).normalized();
    EXPECT_NEAR(eng::dot(sign->transform().forward(), again), 1, 1e-4f);
}

TEST(Effects, TheArrowsTurnTheLampAHundredDegreesASecond) {
    struct Case {
        bool left, right;
        float degrees;
    };
    // Left turns the lamp towards positive yaw and right towards negative; with both held the
    // turns must cancel rather than one key winning.
    for (const Case& c : {Case{true, false, 100}, Case{false, true, -100}, Case{true, true, 0}}) {
        eng::GameObject* lamp = nullptr;
        GameWorld world([&](eng::Scene& s) {
            lamp = &s.createObject("Lamp");
            lamp->addComponent<game::PointLight>();
        });
        // The keys are set once and stay held for the whole run below.
        world.engine.input().keyChanged(eng::Key::LeftArrow, c.left);
        world.engine.input().keyChanged(eng::Key::RightArrow, c.right);
        world.seconds(0.5f);
        const eng::Vec3 f = lamp->transform().forward();
        // Yaw is 0 along +z and 90 along +x. atan2 gives values from -180 to 180, so the run is
        // kept to half a second: 50 degrees reads back as it is, while two seconds would make 200
        // and read as -160.
        const float yaw = std::atan2(f.x, f.z) * 180 / 3.14159265f;
        // Half a second gives half the yearly rate in degrees, 50 for the left key. One frame
        // turns the lamp by about 1.67 degrees, so a tolerance of 0.5 also catches a single frame
        // too many or too few.
        EXPECT_NEAR(yaw, c.degrees / 2, 0.5f) << c.left << c.right;
    }
}

}  // namespace
