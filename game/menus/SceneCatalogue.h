#pragma once

#include <array>

// The scene names the menus load, in one place: the content's scene rows take their
// names from here too.
namespace game::catalogue {

inline constexpr const char* kStartMenu = "StartMenu";
inline constexpr const char* kInstructions = "instructions";
inline constexpr const char* kSelectRagdoll = "_StartMenu select ragdoll";
inline constexpr const char* kMoreLevels = "_StartMenu1";
inline constexpr const char* kTestScene = "__test scene";
inline constexpr const char* kBonusSandbox = "sandbox level bonus select ragdoll celeiro";

// The characters of the menus, in the order of the tables below.
inline constexpr int kCharacters = 8;
enum Character : int { Man, Woman, Soldier, Zombie, Alien, Gorilla, Horse, Knight };
// The six rooms of every character.
inline constexpr int kRooms = 6;
enum Room : int { Kitchen, Range, Space, Park, TV, Bedroom };

// Each character's menu scene.
inline constexpr std::array<const char*, kCharacters> kCharacterMenus = {
    "_manmenu", "_womanmenu", "_soldiermenu", "_zombiemenu", "_alienmenu", "_gorillamenu", "_horsemenu", "_knightmenu"};

// Each character's six sandbox scenes, by room.
inline constexpr std::array<std::array<const char*, kRooms>, kCharacters> kCharacterScenes = {{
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

}  // namespace game::catalogue
