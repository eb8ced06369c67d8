/*
 * Sends each button of one character's menu to a scene name from the shared catalogue. The room
 * operations go through alienScene, so a renamed scene is changed in the catalogue and not here.
 */
#include "game/menus/menuinside_UI_alien.h"

#include "engine/core/Engine.h"
#include "game/menus/SceneCatalogue.h"

namespace game {

namespace {

// Row first, then column: Alien is 4 and TV is 4, which gives "alientvsofa". The enums serve as
// plain indices, so their order has to match the order of the table.
const char* alienScene(catalogue::Room room) { return catalogue::kCharacterScenes[catalogue::Alien][room]; }

}  // namespace

void menuinside_UI_alien::reflect(eng::Reflector& r) {
    r.operation("watchtv", this, &menuinside_UI_alien::watchtv);
    r.operation("kitchen", this, &menuinside_UI_alien::kitchen);
    r.operation("bedroom", this, &menuinside_UI_alien::bedroom);
    r.operation("space", this, &menuinside_UI_alien::space);
    r.operation("park", this, &menuinside_UI_alien::park);
    r.operation("range", this, &menuinside_UI_alien::range);
    r.operation("selectragdoll", this, &menuinside_UI_alien::selectragdoll);
}

void menuinside_UI_alien::watchtv() { engine().loadScene(alienScene(catalogue::TV)); }
void menuinside_UI_alien::kitchen() { engine().loadScene(alienScene(catalogue::Kitchen)); }
void menuinside_UI_alien::bedroom() { engine().loadScene(alienScene(catalogue::Bedroom)); }
void menuinside_UI_alien::space() { engine().loadScene(alienScene(catalogue::Space)); }
// Park is column 3, which for this character holds "aliengiantspace".
void menuinside_UI_alien::park() { engine().loadScene(alienScene(catalogue::Park)); }
void menuinside_UI_alien::range() { engine().loadScene(alienScene(catalogue::Range)); }
// The chooser is shared by the characters, so its name is a single constant outside the table.
void menuinside_UI_alien::selectragdoll() { engine().loadScene(catalogue::kSelectRagdoll); }

}  // namespace game
