#include <array>
#include <string>

#include "content/Content.h"

namespace content {
namespace {

// Fixed places shared by both builds: the main menu, the options, and the themed levels
// the main menu starts by build index (space 2, farm 3, desert 5, house 7).
constexpr const char* kStartMenu = "StartMenu";
constexpr const char* kOptions = "options";
constexpr const char* kSpaceLevel = "level space";

// The level sequence of the main build, build indices 3 to 24: odd indices are played,
// even ones are the reward, roster and share screens between them (the share screen at 16).
constexpr std::array<const char*, 22> kLevelSequence = {
    "level farm",        // 3
    "reward missile",    // 4
    "level desert",      // 5
    "roster 1",          // 6
    "level house",       // 7
    "reward grenade",    // 8
    "level kitchen",     // 9
    "roster 2",          // 10
    "level bedroom",     // 11
    "reward stone",      // 12
    "level range",       // 13
    "roster 3",          // 14
    "level park",        // 15
    "share",             // 16
    "level sofa",        // 17
    "reward explosion",  // 18
    "level crates",      // 19
    "roster 4",          // 20
    "level giant",       // 21
    "reward stone 2",    // 22
    "level barn",        // 23
    "roster 5",          // 24
};

// Scenes loaded by name only: menus, the sandbox scenes of each character, extras.
constexpr std::array<const char*, 8> kCharacterMenus = {"_manmenu",   "_womanmenu",   "_soldiermenu", "_zombiemenu",
                                                        "_alienmenu", "_gorillamenu", "_horsemenu",   "_knightmenu"};
constexpr std::array<std::array<const char*, 6>, 8> kCharacterScenes = {{
    {"Scene19mansuitedkitchen", "manshootingrange", "Scene18spacegravitymansuit", "mangiantspace", "mansofatv",
     "manbednightmare"},
    {"womankitchen", "Scene34womaninrange", "Scene32womanspace", "womangiantspace", "Scene33womanwatchingtv",
     "Scene31womanbed"},
    {"Scene10soldierkitchen", "Scene02rangesoldiercrates", "Scene16spacegravitysoldier", "soldier giant space",
     "Scene11soldiersofatv", "Scene13soldierbed"},
    {"zombiekitchen", "Scene06rangezombie", "Scene17spacegravityzombie", "spacegiantzombie", "zombiesofatv",
     "Scene14zombiebed"},
    {"Scene20alienkitchen", "Scene07rangealien", "Scene15spacegravityalien", "aliengiantspace", "alientvsofa",
     "Scene12alienbed"},
    {"gorillakitchen", "gorillarange", "Scene21spacegravitygorilla", "spacegiantgorilla", "gorillatv",
     "Scene22gorillabed"},
    {"Scene27horsekitchen", "Scene29horserange", "Scene30horsespace", "horsespacegiant", "Scene28horsetv",
     "Scene26horsebed"},
    {"knightkitchencooking", "knightrange", "knightspace", "knightspacegiant", "knighttvsofa", "knightbed"},
}};
constexpr std::array<const char*, 10> kOtherScenes = {
    "instructions",
    "sandbox level bonus select ragdoll celeiro",
    "_StartMenu select ragdoll",
    "Scene01_sofasuitman",
    "Scene03giantsoldier",
    "Scene04rangesoldier",
    "Scene05rangethreesoldiers",
    "Scene08rangesoldierscorpion",
    "Scene09rangesoldierUMP45",
    "_StartMenu1",
};

// The forty wave levels of the waves build, build indices 3 to 42; the themed levels
// keep their indices (farm 3, desert 5, house 7).
std::string waveLevelName(int buildIndex) {
    switch (buildIndex) {
        case 3: return "wave farm";
        case 5: return "wave desert";
        case 7: return "wave house";
        default: return "wave " + std::to_string(buildIndex - 2);
    }
}

}  // namespace

eng::BuildOrder mainBuildOrder() {
    eng::BuildOrder order{"main", {kStartMenu, kOptions, kSpaceLevel}};
    for (const char* s : kLevelSequence) order.scenes.emplace_back(s);
    for (const char* s : kCharacterMenus) order.scenes.emplace_back(s);
    for (const auto& row : kCharacterScenes)
        for (const char* s : row) order.scenes.emplace_back(s);
    for (const char* s : kOtherScenes) order.scenes.emplace_back(s);
    order.scenes.emplace_back("__test scene");
    return order;
}

eng::BuildOrder wavesBuildOrder() {
    eng::BuildOrder order{"waves", {kStartMenu, kOptions, kSpaceLevel}};
    for (int i = 3; i <= 42; ++i) order.scenes.push_back(waveLevelName(i));
    order.scenes.emplace_back("finalcredits");
    return order;
}

}  // namespace content
