// Loads every scene of the table that has a builder, in a full headless engine, steps it
// for five seconds and fails on an error in the log or a pose that is not finite. One
// test per scene, so a crash names its scene.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/SceneTable.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"

namespace {

constexpr int kFrames = 300;

bool finite(eng::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::vector<std::string> builtScenes() {
    std::vector<std::string> out;
    for (const content::SceneRow& row : content::sceneTable().rows())
        if (row.build) out.push_back(row.name);
    return out;
}

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, RunsFiveSecondsWithoutErrorsOrNonFinitePoses) {
    const std::string& name = GetParam();
    for (const char* build : {"main", "waves"}) {
        eng::Engine engine;
        engine.log().setEcho(false);
        eng::installPlatform(engine);
        content::registerScenes(engine);
        eng::BuildOrder order = std::string(build) == "main" ? content::mainBuildOrder() : content::wavesBuildOrder();
        const bool inBuild = order.indexOf(name) >= 0;
        engine.setBuildOrder(std::move(order));
        if (!inBuild && std::string(build) == "waves") continue;  // by-name scenes run once, in the main build
        SCOPED_TRACE(std::string(build) + " build");
        ASSERT_TRUE(engine.loadSceneNow(name));
        std::vector<std::string> bad;
        for (int i = 0; i < kFrames && bad.empty(); ++i) {
            engine.frame(1 / 60.f);
            for (const auto& o : engine.scene().objects())
                if (!finite(o->transform().position())) bad.push_back(o->name());
        }
        EXPECT_TRUE(bad.empty()) << "non-finite pose of \"" << bad.front() << "\" in \"" << name << "\"";
        for (const eng::Log::Line& line : engine.log().lines())
            EXPECT_NE(line.level, eng::LogLevel::Error) << "\"" << name << "\": " << line.text;
    }
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string out;
    for (char c : info.param) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(SceneTable, EveryScene, testing::ValuesIn(builtScenes()), testName);

}  // namespace
