#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The offer of the maker's other game, shown until it has been used once: its button
// sends "crosspromotion_clicked" with its counter (then counted up), opens the
// cross-promotion link, remembers the use ("crosspromotionstatus" = 1) and hides the
// offer, which stays hidden in every later scene.
class crosspromoton : public eng::ComponentOf<crosspromoton> {
public:
    int crosspromotion = 0;
    eng::Handle<eng::GameObject> crosspromotioncanvas;

    void reflect(eng::Reflector& r) override;
    void start() override;

    void crosspromotionclicked();
};

}  // namespace game
