#include <array>

#include "content/SceneTable.h"
#include "content/scenes/KitchenScenes.h"

namespace content {
namespace {

// The six sandbox scenes of each character, in the rooms' order: kitchen, shooting range,
// space, the giant space park, the sofa before a TV, the bedroom.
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

}  // namespace

// Every character in every room. Only the man's kitchen is made so far.
void addCharacterScenes(SceneTable& table) {
    for (const auto& character : kCharacterScenes)
        for (const char* name : character) {
            eng::SceneBuilder build;
            if (std::string_view(name) == scenes::kKitchenSandbox) build = scenes::buildKitchenSandbox;
            table.add({name, kListed, kByName, build});
        }
}

}  // namespace content
