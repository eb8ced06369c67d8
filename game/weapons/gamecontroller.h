#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The weapon switch of a sandbox scene. Exactly one launcher object is live at a time: a
// launcher fires whenever its object is active, so choosing a weapon is switching objects.
// The choice is kept under "weapon_number" (0 missile, 1 grenade, 2 stone, 3 point
// explosion, 4 ragdoll) and reselected when the next scene starts; each choice is also
// reported to analytics. The four weapon levels are shown as "Level n" labels.
//
// start(): reselects the stored weapon (nothing for a number outside 0..4, so the scene
// keeps its layout), then reads the four levels (default 1) and writes the labels.
class gamecontroller : public eng::ComponentOf<gamecontroller> {
public:
    static constexpr int kMissile = 0, kGrenade = 1, kStone = 2, kExplosion = 3, kRagdoll = 4;

    eng::Handle<eng::GameObject> explosionclick;        // grenade launcher
    eng::Handle<eng::GameObject> explosionclickBIG;     // point-explosion launcher
    eng::Handle<eng::GameObject> explosionPLASMA;       // ragdoll thrower
    eng::Handle<eng::GameObject> explosionPLASMAsmall;  // stone launcher
    eng::Handle<eng::GameObject> missile;               // missile launcher
    eng::Handle<eng::Image> stonecheck, missilecheck, granadecheck, plasmacheck, explosioncheck;
    eng::Handle<eng::GameObject> arm;  // hidden on every weapon change
    // The values sent with each weapon's analytics event; nothing changes them.
    int explosionused = 0, granadaused = 0, plasmaused = 0, stoneused = 0, missileused = 0;
    // The levels as read when the scene started; not refreshed by a reward.
    int granade_levelgamecontroller = 0, missile_levelgamecontroller = 0, stone_levelgamecontroller = 0,
        explosion_levelgamecontroller = 0;
    // Public: the reward panels rewrite them, the power sliders hide them at level 5.
    eng::Handle<eng::Text> missile_level_text, granade_level_text, stone_level_text, explosion_level_text;

    void reflect(eng::Reflector& r) override;

    void changemissile() { select(kMissile); }
    void changegranada() { select(kGrenade); }
    void changetoSTONE() { select(kStone); }
    void changeexplosionto() { select(kExplosion); }
    void changetoRAGDOLL() { select(kRagdoll); }

    // Writes the choice, hides the arm, makes w's launcher the only live one, marks its
    // button and sends its event; also when w was chosen already. w outside 0..4: nothing.
    void select(int w);

protected:
    void start() override;
};

}  // namespace game
