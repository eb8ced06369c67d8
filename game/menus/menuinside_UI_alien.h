#pragma once

#include "engine/core/Component.h"

namespace game {

// The alien's menu as canvas buttons: it draws nothing itself; each operation is bound
// to one button of the scene's canvas and only loads its scene (the alien's six sandbox
// scenes and the ragdoll chooser).
class menuinside_UI_alien : public eng::ComponentOf<menuinside_UI_alien> {
public:
    void reflect(eng::Reflector& r) override;

    void watchtv();
    void kitchen();
    void bedroom();
    void space();
    void park();
    void range();
    void selectragdoll();
};

}  // namespace game
