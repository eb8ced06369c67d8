#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace game {

class clickexplode;
class gamecontroller;
class granadaexplosion;
class missile_collision;
class stoneinstantiate;

// The four power sliders of a sandbox scene (missile, grenade, stone, explosion), shown
// in place of a weapon's level label once the weapon is at level 5.
//
// start(): finds the scene's gamecontroller, restores each slider from its stored step
// (default 0; setting the value notifies the handler when it differs, as a move by the
// player does), then for each weapon whose stored level (default 0) is 5 shows its
// slider and disables its level label.
//
// Handlers (bound to each slider's onValueChanged): for a value of exactly 0..5 they
// write that step's strength into the referenced weapon component at once and store the
// step; any other value does nothing.
class slider_controlers : public eng::ComponentOf<slider_controlers> {
public:
    eng::Handle<eng::GameObject> missile_slider;
    eng::Handle<eng::Slider> missile_UI_slider;
    eng::Handle<missile_collision> missile_collision_script;
    eng::Handle<eng::GameObject> granade_slider;
    eng::Handle<eng::Slider> granade_UI_slider;
    eng::Handle<granadaexplosion> granade_explosion_script;
    eng::Handle<eng::GameObject> stone_slider;
    eng::Handle<eng::Slider> stone_UI_slider;
    eng::Handle<stoneinstantiate> stone_instantiate_script;
    eng::Handle<eng::GameObject> explosion_slider;
    eng::Handle<eng::Slider> explosion_UI_slider;
    eng::Handle<clickexplode> clickexplosion_script;
    eng::Handle<gamecontroller> gamecontroler_script;

    void reflect(eng::Reflector& r) override;

    void missilesliderfunction();
    void granadesliderfunction();
    void STONE_sliderfunction();
    void EXPLOSION_sliderfunction();

protected:
    void start() override;
};

}  // namespace game
