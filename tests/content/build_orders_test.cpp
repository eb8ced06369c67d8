/*
 * Checks the scene table and the main and waves build orders against the positions that are fixed
 * by number. Three of the tests read the game's real content, so moving a scene there can fail
 * them. The last one fills a small table of its own and pins down only the placing rule.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/SceneTable.h"

namespace {

TEST(SceneTableTest, FixedIndicesHoldInBothBuilds) {
    for (const eng::BuildOrder& order : {content::mainBuildOrder(), content::wavesBuildOrder()}) {
        SCOPED_TRACE(order.name);
        EXPECT_EQ(order.indexOf("StartMenu"), 0);
        EXPECT_EQ(*order.at(1), "options");
        EXPECT_NE(order.at(2)->find("space"), std::string::npos);
        EXPECT_NE(order.at(3)->find("farm"), std::string::npos);
        EXPECT_NE(order.at(5)->find("desert"), std::string::npos);
        EXPECT_NE(order.at(7)->find("house"), std::string::npos);
        // An index that no row claims is kept as an empty name, so a gap in the fixed numbering
        // fails here instead of shifting the later scenes.
        for (size_t i = 0; i < order.scenes.size(); ++i)
            EXPECT_FALSE(order.scenes[i].empty()) << "no row holds build index " << i;
    }
}

TEST(SceneTableTest, EveryNameIsOneRowAndEveryFixedIndexOneScene) {
    std::set<std::string> names;
    std::set<int> mainIndices, wavesIndices;
    for (const content::SceneRow& row : content::sceneTable().rows()) {
        EXPECT_TRUE(names.insert(row.name).second) << "\"" << row.name << "\" has two rows";
        // Only indices from 0 up must be unique; rows with a negative index hold no fixed place
        // and may share the value.
        if (row.mainIndex >= 0) {
            EXPECT_TRUE(mainIndices.insert(row.mainIndex).second) << row.name;
        }
        if (row.wavesIndex >= 0) {
            EXPECT_TRUE(wavesIndices.insert(row.wavesIndex).second) << row.name;
        }
    }
}

TEST(SceneTableTest, MainHoldsTheLevelSequenceAndWavesEndInTheCredits) {
    eng::BuildOrder main = content::mainBuildOrder();
    EXPECT_EQ(*main.at(16), "share");
    // Sandbox scenes sit after the level sequence, so a restart can reload them by index.
    EXPECT_GE(main.indexOf("Scene19mansuitedkitchen"), 25);
    EXPECT_EQ(main.indexOf("wave 40"), -1);
    eng::BuildOrder waves = content::wavesBuildOrder();
    EXPECT_EQ(waves.indexOf("finalcredits"), 43);
    EXPECT_EQ(*waves.at(42), "wave 40");
    EXPECT_EQ(waves.indexOf("Scene19mansuitedkitchen"), -1);
}

TEST(SceneTableTest, ListedRowsFollowTheFixedOnesInTableOrder) {
    content::SceneTable table;
    table.add({"menu", 0, content::kByName, {}});
    table.add({"a", content::kListed, content::kByName, {}});
    table.add({"level", 2, content::kByName, {}});
    table.add({"b", content::kListed, content::kByName, {}});
    // The fixed rows go first: menu at 0 and level at 2, which leaves index 1 empty. The listed
    // rows then take 3 and 4, so a comes after level although it was added before it.
    eng::BuildOrder order = content::mainBuildOrderOf(table);
    EXPECT_EQ(order.scenes, (std::vector<std::string>{"menu", "", "level", "a", "b"}));
}

}  // namespace
