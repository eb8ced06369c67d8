#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Shows the controls of one weapon only while its launcher is the live one: every frame
// each object of `shown` is made active exactly when `launcher` is active. The weapon
// switch turns launchers on and off and knows nothing of these controls; a control of the
// missile left on screen under the stone reads as the stone's.
class ShownWithLauncher : public eng::ComponentOf<ShownWithLauncher> {
public:
    eng::Handle<eng::GameObject> launcher;
    std::vector<eng::Handle<eng::GameObject>> shown;

    void reflect(eng::Reflector& r) override;
    void update() override;
};

}  // namespace game
