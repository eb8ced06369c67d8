#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"

namespace {

TEST(BuildOrderTest, FixedIndicesHoldInBothBuilds) {
    for (const eng::BuildOrder& order : {content::mainBuildOrder(), content::wavesBuildOrder()}) {
        SCOPED_TRACE(order.name);
        EXPECT_EQ(order.indexOf("StartMenu"), 0);
        EXPECT_EQ(*order.at(1), "options");
        EXPECT_NE(order.at(2)->find("space"), std::string::npos);
        EXPECT_NE(order.at(3)->find("farm"), std::string::npos);
        EXPECT_NE(order.at(5)->find("desert"), std::string::npos);
        EXPECT_NE(order.at(7)->find("house"), std::string::npos);
        std::set<std::string> unique(order.scenes.begin(), order.scenes.end());
        EXPECT_EQ(unique.size(), order.scenes.size()) << "a scene listed twice has two build indices";
    }
}

TEST(BuildOrderTest, MainHoldsTheLevelSequenceAndWavesEndInTheCredits) {
    eng::BuildOrder main = content::mainBuildOrder();
    EXPECT_EQ(*main.at(16), "share");
    EXPECT_GE(main.indexOf("Scene19mansuitedkitchen"), 25);  // past the level sequence
    eng::BuildOrder waves = content::wavesBuildOrder();
    EXPECT_EQ(waves.indexOf("finalcredits"), 43);
    EXPECT_EQ(*waves.at(42), "wave 40");
}

}  // namespace
