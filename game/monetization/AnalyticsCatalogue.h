/*
 * Lists the game's analytics events in a table fixed at compile time and finds an event's entry
 * key by its name. `catalogueKey` walks the rows of `kAnalyticsCatalogue` from the top and answers
 * from the first match, so it never looks at the sender. Names are not unique: an event sent from
 * two places has two rows, and both must carry the same key for the lookup to hold for either
 * sender. The rows view string literals, so nothing is allocated and the views stay valid for the
 * whole run.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

// One analytics event of the game: its name, the key of its one entry, and the
// component and operation that send it.
struct CatalogueEvent {
    // Matched exactly, letter for letter, by `catalogueKey`. The spelling is part of the data:
    // "mosnterinstantiated" is found, while "monsterinstantiated", which is only that row's key,
    // is not.
    std::string_view name;
    // Often the same text as the name, but it can't be derived from it: "gameOverlevel" and
    // "justwinthislevelv25" both use "level", and the Facebook and Twitter events share
    // "newClicks".
    std::string_view key;
    // Written as component, dot, operation, except for "raycastcollision", which names no
    // operation. It is the only field that tells apart the two rows of "new_rewardcompleted",
    // "woman_rewardcompleted" or "newTwitterclicks".
    std::string_view sender;
};

// Every analytics event the game sends, one row per sender. Every event carries one
// entry whose value is a counter of its sender (0 when the sender's scene starts).
inline constexpr std::array kAnalyticsCatalogue = {
    // weapon choice
    CatalogueEvent{"missileused", "missileused", "gamecontroller.changemissile"},
    CatalogueEvent{"granadaused", "granadaused", "gamecontroller.changegranada"},
    CatalogueEvent{"stoneused", "stoneused", "gamecontroller.changetoSTONE"},
    CatalogueEvent{"explosionused", "explosionused", "gamecontroller.changeexplosionto"},
    CatalogueEvent{"ragdollused", "ragdollused", "gamecontroller.changetoRAGDOLL"},
    // spawned creatures
    CatalogueEvent{"alieninstantiated", "alieninstantiated", "instantiateragdolls.alieninstantiate"},
    CatalogueEvent{"mosnterinstantiated", "monsterinstantiated", "instantiateragdolls.mosnterinstantiate"},
    CatalogueEvent{"skeletoninstantiated", "skeletoninstantiated", "instantiateragdolls.skeletoninstantiate"},
    CatalogueEvent{"elfverdeinstantiated", "elfverdeinstantiated", "instantiateragdolls.elfverdeinstantiate"},
    CatalogueEvent{"zombieinstantiated", "zombieinstantiated", "instantiateragdolls.zombieinstantiate"},
    CatalogueEvent{"diaboinstantiated", "diaboinstantiated", "instantiateragdolls.diabominecraftfunction"},
    CatalogueEvent{"mine_man_instantiated", "mine_man_instantiated", "instantiateragdolls.hobgoblininstantiate"},
    CatalogueEvent{"earthtrollinstantiated", "earthtrollinstantiated", "instantiateragdolls.earthtrollinstantiate"},
    CatalogueEvent{"bigtrollinstantiated", "bigtrollinstantiated", "instantiateragdolls.bigtrollinstantiate"},
    CatalogueEvent{"crawlerinstantiated", "crawlerinstantiated", "instantiateragdolls.crawlerinstantiate"},
    // levels
    CatalogueEvent{"actual_level", "actual_level", "levelchange.start"},
    CatalogueEvent{"gameOverlevel", "level", "raycastcollision"},
    CatalogueEvent{"justwinthislevelv25", "level", "timer.waitfor"},
    CatalogueEvent{"desertunlocked", "desertunlocked", "unlockLevel.HandleShowResult"},
    CatalogueEvent{"timelessreward", "timelessreward", "rewardbuttonnotime.HandleShowResult"},
    CatalogueEvent{"v2slowmotionrewardcompleted", "v2slowmotionrewardcompleted",
                   "rewardbuttonslowmotion.HandleShowResult"},
    // rewarded videos watched to the end
    CatalogueEvent{"stonerewardcompleted", "stonerewardcompleted", "reward_stone.HandleShowResult"},
    CatalogueEvent{"granaderewardcompleted", "granaderewardcompleted", "rewargranadedbutton.HandleShowResult"},
    CatalogueEvent{"missilerewardcompleted", "missilerewardcompleted", "reward_missile.HandleShowResult"},
    CatalogueEvent{"explosionrewardcompleted", "explosionrewardcompleted", "reward_explosion.HandleShowResult"},
    CatalogueEvent{"new_rewardcompleted", "new_rewardcompleted", "ragdoll_spawner.HandleShowResult"},
    CatalogueEvent{"new_rewardcompleted", "new_rewardcompleted", "reward_man_ragdoll.HandleShowResult"},
    CatalogueEvent{"cop_rewardcompleted", "cop_rewardcompleted", "ragdollinstantiate.ShowAd"},
    CatalogueEvent{"woman_rewardcompleted", "woman_rewardcompleted", "ragdollinstantiate.ShowAd_woman"},
    CatalogueEvent{"woman_rewardcompleted", "woman_rewardcompleted", "reward_woman_ragdoll1.HandleShowResult"},
    // advert and store build
    CatalogueEvent{"once_ad", "once_ad", "oncelifetimead.ShowAdWhenReady"},
    CatalogueEvent{"amazoncheck", "amazoncheck", "amazon_chack.start"},
    // links
    CatalogueEvent{"newrateusclicked", "newrateusclicks", "rateus.rateus"},
    CatalogueEvent{"newFacebookclicks", "newClicks", "rateus.facebook"},
    CatalogueEvent{"newTwitterclicks", "newClicks", "rateus.twitter"},
    CatalogueEvent{"newTwitterclicks", "newClicks", "rateus.Googledeveloperpage"},
    CatalogueEvent{"newinstagram", "newinstagram", "rateus.instagram"},
    CatalogueEvent{"shared_with_friend", "shared_with_friend", "sharewithfriends.sharewithfriendes"},
    CatalogueEvent{"crosspromotion_clicked", "crosspromotion_clicked", "crosspromoton.crosspromotionclicked"},
    // main menu
    CatalogueEvent{"farmlevel", "farmlevel", "mainmenuscript.farmlevel"},
    CatalogueEvent{"spacelevel", "spacelevel", "mainmenuscript.spacelevel"},
    CatalogueEvent{"desertlevel", "desertlevel", "mainmenuscript.desertlevel"},
    CatalogueEvent{"houselevel", "houselevel", "mainmenuscript.housetlevel"},
};

// The key of the event of that name, if the game sends one.
constexpr std::optional<std::string_view> catalogueKey(std::string_view name) {
    // A linear scan in table order. For "newTwitterclicks" it stops at the "rateus.twitter" row
    // and returns "newClicks"; the "rateus.Googledeveloperpage" row below is not reached, which
    // does no harm while its key is the same.
    for (const CatalogueEvent& e : kAnalyticsCatalogue)
        if (e.name == name) return e.key;
    // An unlisted name gives an empty optional rather than an empty key, so a caller must test the
    // result before reading it.
    return std::nullopt;
}

}  // namespace game
