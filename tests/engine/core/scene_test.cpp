/*
 * Checks scene loading, build orders, look-ups and transforms on a bare Engine. Most tests
 * register scenes as builder functions, load one at once with loadSceneNow, and then either
 * inspect it or ask for another with loadScene, which waits for a frame to run. A scene's build
 * index is its place in the current build order, or -1 if it is not listed there. The last test
 * keeps one scene alive through a chain of changes, each building on the one before, and repeats
 * its tag look-ups after every step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"

using namespace eng;

namespace {

class Loader : public ComponentOf<Loader> {
public:
    std::string next;
    int updates = 0;
    // Asks for the next scene from inside an update, while the scene that owns this component is
    // still running; the load must therefore wait until the frame is over. An empty name asks for
    // nothing.
    void update() override {
        ++updates;
        if (!next.empty()) engine().loadScene(next);
    }
};

// Registers three scenes but lists only two, so "first" has index 0, "second" 1 and "unlisted"
// none. The Loader in "first" asks for "second" in its first update, so a single frame moves the
// game on.
Engine& engineWithScenes(Engine& e) {
    e.setBuildOrder({"test", {"first", "second"}});
    e.scenes().add("first", [](Scene& s) { s.createObject("in first").addComponent<Loader>().next = "second"; });
    e.scenes().add("second", [](Scene& s) { s.createObject("in second"); });
    e.scenes().add("unlisted", [](Scene& s) { s.createObject("in unlisted"); });
    return e;
}

TEST(SceneTest, LoadTakesEffectAfterTheFrameAndReplacesEverything) {
    Engine e;
    engineWithScenes(e).loadSceneNow("first");
    EXPECT_EQ(e.scene().buildIndex(), 0);
    Handle<GameObject> old = e.scene().find("in first");
    e.frame(1 / 60.f);
    EXPECT_EQ(e.scene().name(), "second");
    EXPECT_EQ(e.scene().buildIndex(), 1);
    // The handle was taken from the replaced scene and must now read as empty rather than point at
    // a destroyed object.
    EXPECT_FALSE(old);
    EXPECT_NE(e.scene().find("in second"), nullptr);
}

TEST(SceneTest, LoadByIndexAndUnlistedSceneHasNoIndex) {
    Engine e;
    engineWithScenes(e).loadSceneNow("unlisted");
    EXPECT_EQ(e.scene().buildIndex(), -1);
    e.loadScene(1);
    e.frame(1 / 60.f);
    EXPECT_EQ(e.scene().name(), "second");
}

// A visited build holds while the game stays in its scenes or in scenes neither build
// lists; the first scene of the game's own build, or one only it lists, brings it back
// before that scene takes its index, and a switch for good ends the visit.
TEST(SceneTest, AVisitedBuildLastsUntilTheGameOpensASceneOfItsOwn) {
    struct Case {
        const char* opened;
        const char* order;  // the build order after it opened
        int index;
    };
    const Case cases[] = {
        {"visit 1", "visit", 1}, {"unlisted", "visit", -1}, {"first", "test", 0}, {"second", "test", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        Engine e;
        engineWithScenes(e);
        e.scenes().add("visit 1", [](Scene&) {});
        e.loadSceneNow("first");
        e.visitBuildOrder({"visit", {"first", "visit 1"}});
        // The build to come back to must still be "test" after this second call; the "first" and
        // "second" cases would fail if the visit had been saved in its place.
        e.visitBuildOrder({"visit", {"first", "visit 1"}});  // a visit within the visit
        e.loadSceneNow(c.opened);
        EXPECT_EQ(e.buildOrder().name, c.order);
        EXPECT_EQ(e.scene().buildIndex(), c.index);
    }
    Engine e;
    engineWithScenes(e);
    e.visitBuildOrder({"visit", {"first"}});
    e.setBuildOrder({"other", {"first"}});
    // "second" is listed only in "test", the order left by the visit. Had setBuildOrder not ended
    // that visit, this load would bring "test" back instead of keeping "other".
    e.loadSceneNow("second");
    EXPECT_EQ(e.buildOrder().name, "other");
}

TEST(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    Engine e;
    e.log().setEcho(false);
    engineWithScenes(e).loadSceneNow("second");
    e.loadScene("nowhere");
    e.loadScene(7);
    e.loadScene(-1);
    // All three bad requests are made before a frame runs, since that is when a valid one would
    // take effect.
    e.frame(1 / 60.f);
    EXPECT_EQ(e.scene().name(), "second");
    EXPECT_TRUE(e.log().contains("'nowhere'"));
    EXPECT_TRUE(e.log().contains("build index 7"));
}

TEST(SceneTest, TimeScaleSurvivesASceneChange) {
    Engine e;
    engineWithScenes(e).loadSceneNow("first");
    e.time().setTimeScale(0.3f);
    e.frame(1 / 60.f);
    EXPECT_EQ(e.scene().name(), "second");
    EXPECT_FLOAT_EQ(e.time().timeScale(), 0.3f);
}

TEST(SceneTest, LookUpsByTagNamePathAndType) {
    Engine e;
    e.scenes().add("s", [](Scene& s) {
        GameObject& a = s.createObject("a");
        a.setTag("Enemy");
        GameObject& b = s.createObject("b", &a);
        b.setTag("Enemy");
        b.addComponent<Loader>();
        GameObject& c = s.createObject("c", &b);
        c.addComponent<Loader>();
        c.setActive(false);
    });
    e.loadSceneNow("s");
    Scene& s = e.scene();
    EXPECT_EQ(s.findAllWithTag("Enemy").size(), 2u);
    EXPECT_EQ(s.findWithTag("Enemy")->name(), "a");
    EXPECT_EQ(s.find("c"), nullptr);          // inactive objects are not found by name...
    ASSERT_NE(s.findPath("a/b/c"), nullptr);  // ...but are by path
    // b's Loader counts; c's is added only when inactive objects are asked for.
    EXPECT_EQ(s.findComponents<Loader>().size(), 1u);
    EXPECT_EQ(s.findComponents<Loader>(true).size(), 2u);
    GameObject& a = *s.find("a");
    EXPECT_NE(a.getComponentInChildren<Loader>(), nullptr);
    EXPECT_EQ(a.getComponentsInChildren<Loader>().size(), 1u);
    EXPECT_EQ(a.getComponentsInChildren<Loader>(true).size(), 2u);
    // The search upwards begins at the object itself, so c's own Loader is returned, not the one
    // on its parent b, even though c is inactive.
    EXPECT_EQ(s.findPath("a/b/c")->getComponentInParent<Loader>(), s.findPath("a/b/c")->getComponent<Loader>());
    EXPECT_EQ(s.findPath("a/b/c")->path(), "a/b/c");
}

TEST(TransformTest, UnparentKeepsWorldPoseAndLookAtAims) {
    Engine e;
    e.scenes().add("s", [](Scene&) {});
    e.loadSceneNow("s");
    Scene& s = e.scene();
    GameObject& p = s.createObject("p");
    p.transform().setPosition({1, 2, 3});
    p.transform().setRotation(Quat::euler(0, 90, 0));
    p.transform().setLocalScale({2, 2, 2});
    GameObject& c = s.createObject("c", &p);
    c.transform().setLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and added to (1, 2,
    // 3), which gives (3, 2, 3).
    Vec3 world = c.transform().position();
    EXPECT_NEAR(world.x, 3, 1e-5);  // forward of a 90-degree yaw is +x, times scale 2
    c.transform().setParent(nullptr);
    EXPECT_NEAR((c.transform().position() - world).length(), 0, 1e-5);
    // With no parent left to supply the factor of 2, the child's own local scale must take it
    // over.
    EXPECT_NEAR(c.transform().localScale().x, 2, 1e-5);

    // The target differs from the child's position only in z, 10 against 3, so the aim is straight
    // along +z.
    c.transform().lookAt({3, 2, 10});
    Vec3 f = c.transform().forward();
    EXPECT_NEAR(f.z, 1, 1e-5);
    EXPECT_NEAR(c.transform().right().x, 1, 1e-5);  // left-handed: right of +z is +x
}

}  // namespace

// Look-ups by tag are kept between calls: each change that alters who carries a tag must
// show in the next look-up, the main camera's included, or a script keeps a removed or
// retagged object.
TEST(SceneTest, TaggedLookUpsFollowEveryChange) {
    Engine e;
    e.scenes().add("s", [](Scene& s) {
        GameObject& a = s.createObject("a");
        a.setTag("Enemy");
        s.createObject("b", &a).setTag("Enemy");
        s.createObject("eye").addComponent<Camera>();
    });
    e.loadSceneNow("s");
    Scene& s = e.scene();
    GameObject& a = *s.find("a");
    GameObject& eye = *s.find("eye");
    auto names = [&](std::string_view tag) {
        std::string out;
        // Joins names in the order the look-up returns them, each followed by a space, so the
        // expected strings check order as well as membership.
        for (GameObject* o : s.findAllWithTag(tag)) out += o->name() + " ";
        return out;
    };
    struct Step {
        const char* what;
        std::function<void()> apply;
        const char* enemies;
        // True only while an active object tagged "MainCamera" carries an enabled Camera; the eye
        // has its Camera from the start but no tag, so the first step expects false.
        bool camera;
    };
    // The order matters: every step starts from the state the previous one left. Deactivating "a"
    // hides its child "b" too, and "b" can be retagged only after "a" is active again, because
    // find skips inactive objects.
    const Step steps[] = {
        {"as built", [] {}, "a b ", false},
        {"the eye tagged", [&] { eye.setTag("MainCamera"); }, "a b ", true},
        {"a new enemy", [&] { s.createObject("c").setTag("Enemy"); }, "a b c ", true},
        {"a parent deactivated", [&] { a.setActive(false); }, "c ", true},
        {"it comes back", [&] { a.setActive(true); }, "a b c ", true},
        {"the camera disabled", [&] { eye.getComponent<Camera>()->setEnabled(false); }, "a b c ", false},
        {"and enabled", [&] { eye.getComponent<Camera>()->setEnabled(true); }, "a b c ", true},
        {"an enemy retagged", [&] { s.find("b")->setTag("Untagged"); }, "a c ", true},
        {"an enemy removed",
         [&] {
             s.destroy(*s.find("c"));
             // destroy only marks the object; running a frame completes the removal.
             e.frame(1 / 60.f);
         },
         "a ", true},
        {"the eye removed",
         [&] {
             // Comes last because earlier steps use the eye reference, which is no longer valid
             // once the object is removed.
             s.destroy(eye);
             e.frame(1 / 60.f);
         },
         "a ", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply();
        EXPECT_EQ(names("Enemy"), step.enemies);
        EXPECT_EQ(Camera::main(s) != nullptr, step.camera);
    }
}
