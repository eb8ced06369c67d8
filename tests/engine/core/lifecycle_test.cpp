#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EnabledInScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace eng;

namespace {

std::vector<std::string>* gTrace = nullptr;

void trace(const std::string& s) {
    if (gTrace) gTrace->push_back(s);
}

// Records every hook it gets, prefixed with its label.
class Recorder : public ComponentOf<Recorder> {
public:
    std::string label = "r";
    void reflect(Reflector& r) override { r.field("label", label); }
    void awake() override { trace(label + ".awake"); }
    void onEnable() override { trace(label + ".enable"); }
    void start() override { trace(label + ".start"); }
    void fixedUpdate() override { trace(label + ".fixed"); }
    void update() override { trace(label + ".update"); }
    void lateUpdate() override { trace(label + ".late"); }
    void onLookAt() override { trace(label + ".lookat"); }
    void onGUI() override { trace(label + ".gui"); }
    void onDisable() override { trace(label + ".disable"); }
    void onDestroy() override { trace(label + ".destroy"); }
};

// Traces the frame's delayed work: a routine resumed every frame and a call scheduled
// with no delay, both begun at start.
class Scheduled : public ComponentOf<Scheduled> {
public:
    void start() override {
        startRoutine(everyFrame(), "everyFrame");
        invoke(&Scheduled::called, 0);
    }
    Routine everyFrame() {
        for (;;) {
            co_await Wait::frame();
            trace("s.routine");
        }
    }
    void called() { trace("s.invoke"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gTrace = &events; }
    void TearDown() override { gTrace = nullptr; }

    void load(SceneBuilder b) {
        engine.scenes().add("test", std::move(b));
        ASSERT_TRUE(engine.loadSceneNow("test"));
    }

    Engine engine;
    std::vector<std::string> events;
};

TEST_F(LifecycleTest, FrameOrderIsFixed) {
    load([](Scene& s) { s.createObject("a").addComponent<Recorder>().label = "a"; });
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable"}));
    events.clear();
    engine.frame(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start", "a.fixed", "a.update", "a.lookat", "a.late", "a.gui"}));
}

// Routines and scheduled calls run after the update pass and before the look-at pass.
TEST_F(LifecycleTest, DelayedWorkRunsBetweenUpdateAndLookAt) {
    load([](Scene& s) {
        GameObject& o = s.createObject("a");
        o.addComponent<Recorder>().label = "a";
        o.addComponent<Scheduled>();
    });
    events.clear();
    engine.frame(0.02f);  // the call is due at once; the routine waits for the next frame
    engine.frame(0.02f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"a.start", "a.fixed", "a.update", "s.invoke", "a.lookat", "a.late", "a.gui",
                                        "a.fixed", "a.update", "s.routine", "a.lookat", "a.late", "a.gui"}));
}

TEST_F(LifecycleTest, FieldsSetByTheBuilderAreInPlaceAtAwake) {
    std::string seen;
    class Reader : public ComponentOf<Reader> {
    public:
        std::string* out = nullptr;
        int value = 0;
        void awake() override { *out = std::to_string(value); }
    };
    load([&](Scene& s) {
        auto& r = s.createObject("a").addComponent<Reader>();
        r.out = &seen;
        r.value = 42;
    });
    EXPECT_EQ(seen, "42");
}

}  // namespace

namespace {

TEST_F(LifecycleTest, StartRunsForObjectsActivatedOrCopiedLater) {
    GameObject* late = nullptr;
    load([&](Scene& s) {
        late = &s.createObject("late");
        late->addComponent<Recorder>().label = "late";
        late->setActive(false);
    });
    engine.frame(1 / 60.f);
    EXPECT_TRUE(events.empty());  // an inactive object is not even awake
    late->setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"late.awake", "late.enable"}));
    events.clear();
    engine.frame(1 / 60.f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "late.start");

    events.clear();
    GameObject& copy = engine.scene().instantiate(*late);
    copy.getComponent<Recorder>()->label = "copy";  // awake already ran with the copied label
    EXPECT_EQ(events, (std::vector<std::string>{"late.awake", "late.enable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndStartsWhenEnabled) {
    Recorder* r = nullptr;
    load([&](Scene& s) {
        r = &s.createObject("a").addComponent<Recorder>();
        r->setEnabled(false);
    });
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake"}));
    engine.frame(0.02f);
    EXPECT_EQ(events.size(), 1u);
    r->setEnabled(true);
    engine.frame(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.fixed", "r.update", "r.lookat",
                                                "r.late", "r.gui"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAfterThemselvesInOrder) {
    GameObject *parent = nullptr, *child = nullptr;
    load([&](Scene& s) {
        parent = &s.createObject("p");
        parent->addComponent<Recorder>().label = "p";
        child = &s.createObject("c", parent);
        child->addComponent<Recorder>().label = "c";
    });
    events.clear();
    parent->setActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"c.disable", "p.disable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    events.clear();
    parent->setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"p.enable", "c.enable"}));
}

TEST_F(LifecycleTest, TimeScaleZeroRunsNoPhysicsStepButFrames) {
    load([](Scene& s) { s.createObject("a").addComponent<Recorder>(); });
    engine.time().setTimeScale(0);
    events.clear();
    for (int i = 0; i < 10; ++i) engine.frame(1 / 60.f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.fixed"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.update"), 10);
    engine.time().setTimeScale(1);
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
    // One second of frames owes fifty steps at scale 1 and fifteen at scale 0.3.
    struct Case {
        float scale;
        int steps;
    };
    for (Case c : {Case{1.f, 50}, Case{0.3f, 15}}) {
        Engine e;
        e.scenes().add("t", [](Scene& s) { s.createObject("a").addComponent<Recorder>(); });
        e.loadSceneNow("t");
        e.time().setTimeScale(c.scale);
        events.clear();
        for (int i = 0; i < 60; ++i) e.frame(1 / 60.f);
        EXPECT_EQ(std::count(events.begin(), events.end(), "r.fixed"), c.steps) << "scale " << c.scale;
    }
}

TEST_F(LifecycleTest, LongFrameIsCappedAndOwesFewSteps) {
    load([](Scene& s) { s.createObject("a").addComponent<Recorder>(); });
    events.clear();
    engine.frame(5.f);  // a stall of five seconds
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), engine.time().maximumDeltaTime());
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.fixed"),
              std::lround(engine.time().maximumDeltaTime() / Time::kFixedDeltaTime));
}

TEST_F(LifecycleTest, SceneUnloadRunsDisableThenDestroy) {
    engine.scenes().add("other", [](Scene&) {});
    load([](Scene& s) { s.createObject("a").addComponent<Recorder>(); });
    events.clear();
    engine.loadScene("other");
    EXPECT_TRUE(events.empty());  // a load waits for the end of the frame
    engine.frame(1 / 60.f);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "r.disable");
    EXPECT_EQ(events.back(), "r.destroy");
    EXPECT_EQ(engine.scene().name(), "other");
}

// Pausing a component's updates leaves its other hooks alone, and resuming puts it back
// where it was in the pass, whether it was taken out of the list meanwhile or not and
// whether it paused itself or was paused from outside.
TEST_F(LifecycleTest, PausedUpdatesComeBackInTheirPlace) {
    load([](Scene& s) {
        for (const char* name : {"a", "b", "c", "d"}) s.createObject(name).addComponent<Recorder>().label = name;
    });
    auto rec = [&](const char* name) { return engine.scene().find(name)->getComponent<Recorder>(); };
    auto frame = [&] {
        events.clear();
        engine.frame(1 / 60.f);
        std::vector<std::string> updates;
        for (const std::string& e : events)
            if (e.ends_with(".update") || e == "b.late") updates.push_back(e);
        return updates;
    };
    frame();
    rec("b")->pauseUpdates();
    rec("d")->pauseUpdates();
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "c.update", "b.late"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "c.update", "b.late"}));
    rec("d")->resumeUpdates();
    rec("b")->resumeUpdates();
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "b.update", "c.update", "d.update", "b.late"}));
    // Paused and resumed between two frames: it never left the list.
    rec("c")->pauseUpdates();
    rec("c")->resumeUpdates();
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "b.update", "c.update", "d.update", "b.late"}));
    // Resumed and removed in the same frame: it leaves with its object.
    rec("a")->pauseUpdates();
    frame();
    rec("a")->resumeUpdates();
    engine.scene().destroy(rec("a")->gameObject());
    frame();
    EXPECT_EQ(engine.scene().find("a"), nullptr);
    EXPECT_EQ(frame(), (std::vector<std::string>{"b.update", "c.update", "d.update", "b.late"}));
}

}  // namespace

namespace {

class Listed : public ComponentOf<Listed> {
public:
    void onEnable() override { EnabledInScene<Listed>::add(*this); }
    void onDisable() override { EnabledInScene<Listed>::remove(*this); }
};

}  // namespace

// A scene's list of the enabled components of a type follows each way one starts or
// stops counting: disabled and enabled, its object deactivated and activated, removed
// with its object, and the whole scene unloaded for another.
TEST_F(LifecycleTest, EnabledListsFollowEnablingActivationRemovalAndUnloading) {
    load([](Scene& s) {
        for (const char* name : {"a", "b", "c"}) s.createObject(name).addComponent<Listed>();
    });
    Scene& scene = engine.scene();
    auto listed = [&] {
        std::vector<std::string> names;
        for (const Listed* l : EnabledInScene<Listed>::of(engine.scene())) names.push_back(l->gameObject().name());
        return names;
    };
    GameObject* a = scene.find("a");
    GameObject* b = scene.find("b");
    GameObject* c = scene.find("c");
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c"}));
    b->getComponent<Listed>()->setEnabled(false);
    c->setActive(false);
    EXPECT_EQ(listed(), (std::vector<std::string>{"a"}));
    b->getComponent<Listed>()->setEnabled(true);
    c->setActive(true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c"}));
    scene.destroy(*a);
    engine.frame(1 / 60.f);
    EXPECT_EQ(listed(), (std::vector<std::string>{"b", "c"}));
    engine.scenes().add("other", [](Scene& s) { s.createObject("d").addComponent<Listed>(); });
    ASSERT_TRUE(engine.loadSceneNow("other"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"d"}));
}
