#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/TestScene.h"

using namespace eng;

namespace {

int gDestroyed = 0;

class Mortal : public ComponentOf<Mortal> {
public:
    Handle<GameObject> victim;  // destroyed from update when set
    bool destroySelfOnUpdate = false;
    void update() override {
        if (GameObject* v = victim.get()) scene().destroy(*v);
        if (destroySelfOnUpdate) scene().destroy(gameObject());
    }
    void onDestroy() override { ++gDestroyed; }
};

class DestroyTest : public ::testing::Test {
protected:
    void SetUp() override { gDestroyed = 0; }
    TestScene t{[](Scene&) {}};
};

TEST_F(DestroyTest, HandlesReadEmptyAfterRemovalAtTheEndOfTheFrame) {
    Scene& s = t.scene();
    GameObject& o = s.createObject("o");
    GameObject& child = s.createObject("child", &o);
    Handle<GameObject> h = &o, hc = &child;
    Handle<Mortal> hm = &child.addComponent<Mortal>();
    s.destroy(o);
    EXPECT_TRUE(h);  // still there until the end of the frame
    t.frames(1);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);  // children go with their parent
    EXPECT_FALSE(hm);
    EXPECT_EQ(gDestroyed, 1);
    s.destroy(h);           // what is gone stays gone: nothing to do, no crash
    s.createObject("new");  // a new object in the old slot does not revive the handle
    EXPECT_FALSE(h);
}

TEST_F(DestroyTest, FirstRemovalToComeDueWins) {
    Scene& s = t.scene();
    GameObject& a = s.createObject("a");
    Handle<GameObject> ha = &a;
    a.addComponent<Mortal>();
    s.destroy(a, 1.0f);
    s.destroy(a, 0.5f);
    s.destroy(a, 3.0f);
    t.frames(29);
    EXPECT_TRUE(ha);
    t.frames(1);  // 0.5 s
    EXPECT_FALSE(ha);
    t.frames(200);  // the later removals find nothing to do
    EXPECT_EQ(gDestroyed, 1);
}

TEST_F(DestroyTest, DelayedRemovalRunsInScaledTime) {
    Scene& s = t.scene();
    GameObject& a = s.createObject("a");
    Handle<GameObject> ha = &a;
    s.destroy(a, 0.1f);
    t.engine.time().setTimeScale(0);
    t.frames(120);
    EXPECT_TRUE(ha);
    t.engine.time().setTimeScale(1);
    t.frames(6);
    EXPECT_FALSE(ha);
}

TEST_F(DestroyTest, RemovalInsideACallbackIsSafe) {
    Scene& s = t.scene();
    // Two components destroy each other's objects and their own in the same pass.
    GameObject& a = s.createObject("a");
    GameObject& b = s.createObject("b");
    auto& ma = a.addComponent<Mortal>();
    auto& mb = b.addComponent<Mortal>();
    ma.victim = &b;
    mb.victim = &a;
    ma.destroySelfOnUpdate = mb.destroySelfOnUpdate = true;
    t.frames(2);
    EXPECT_EQ(gDestroyed, 2);
    EXPECT_EQ(s.find("a"), nullptr);
    EXPECT_EQ(s.find("b"), nullptr);
}

TEST_F(DestroyTest, DestroyingOneComponentKeepsTheObject) {
    Scene& s = t.scene();
    GameObject& a = s.createObject("a");
    auto& m = a.addComponent<Mortal>();
    s.destroy(m);
    EXPECT_NE(a.getComponent<Mortal>(), nullptr);
    t.frames(1);
    EXPECT_EQ(a.getComponent<Mortal>(), nullptr);
    EXPECT_NE(s.find("a"), nullptr);
}

}  // namespace
