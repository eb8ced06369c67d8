#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// Shows the rate-us button (its image and caption) only in the levels at build indices 6, 10, 14
// and 18, and hides it in every other scene.
class rateuslevels : public eng::ComponentOf<rateuslevels> {
public:
    eng::Handle<eng::Button> rate_us_button;

    void reflect(eng::Reflector& r) override;
    void start() override;
};

}  // namespace game
