#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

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
