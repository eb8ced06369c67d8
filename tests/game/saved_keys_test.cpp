/*
 * Checks the table of saved keys against the store. Two tests walk the table itself: names must be
 * unique, and a chosen set of names must keep its type. The other two go through real storage,
 * once with the typed get and set helpers and once with the console, which can refuse a write only
 * after declareSavedKeys has told the engine each key's type.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/app/Console.h"
#include "engine/core/Engine.h"
#include "game/SavedKeys.h"

namespace {

TEST(SavedKeys, EveryKeyIsListedOnce) {
    std::set<std::string_view> names;
    // insert returns false in second when the name is already in the set, so the failure message
    // names the duplicate.
    for (const game::SavedKeyEntry& k : game::savedKeys()) EXPECT_TRUE(names.insert(k.name).second) << k.name;
}

// Stored files rely on these exact names and types.
TEST(SavedKeys, NamesAndTypesAreThoseOfStoredFiles) {
    struct Case {
        std::string_view name;
        eng::SavedType type;
    };
    const Case cases[] = {
        {"volume", eng::SavedType::Float},
        {"aimsensitivityfloat", eng::SavedType::Float},
        {"highscore", eng::SavedType::Float},
        {"score", eng::SavedType::Int},
        {"granade_slider_value", eng::SavedType::Int},
        {"ragdoll_reward_10", eng::SavedType::Int},
        {"crosspromotionstatus", eng::SavedType::Int},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const game::SavedKeyEntry& k : game::savedKeys())
            if (k.name == c.name) {
                found = true;
                EXPECT_EQ(k.type, c.type) << c.name;
            }
        EXPECT_TRUE(found) << c.name;
    }
    // Ties an array index to the number in the key: element 3 must be the key ending in 3.
    EXPECT_EQ(game::kRagdollRewards[3].name, "ragdoll_reward_3");
}

TEST(SavedKeys, TypedHelpersReadAndWriteTheStore) {
    eng::Preferences store;
    EXPECT_EQ(game::get(store, game::kStoneLevel, 1), 1) << "an absent key reads the reader's default";
    game::set(store, game::kStoneLevel, 4);
    game::set(store, game::kHighScore, 12.5f);
    EXPECT_EQ(store.getInt("stone_level"), 4);
    EXPECT_EQ(store.getFloat("highscore"), 12.5f);
    EXPECT_EQ(game::get(store, game::kHighScore, 0.f), 12.5f);
}

TEST(SavedKeys, TheConsoleRefusesAGameKeyOfTheWrongType) {
    eng::Engine engine;
    engine.log().setEcho(false);
    game::declareSavedKeys(engine);
    eng::Console console(engine);
    std::string out;
    EXPECT_FALSE(console.execute("pref set int highscore 3", out));
    EXPECT_EQ(out, "error: \"highscore\" is kept as float, not int");
    EXPECT_FALSE(console.execute("pref set float weapon_number 2", out));
    // The same key refused as float is accepted as int, so the refusal came from the type and not
    // from the name.
    EXPECT_TRUE(console.execute("pref set int weapon_number 2", out)) << out;
    EXPECT_EQ(game::get(eng::prefs(engine), game::kWeaponNumber, 0), 2);
}

}  // namespace
