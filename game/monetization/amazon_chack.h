#pragma once

#include "engine/core/Component.h"

namespace game {

// Reports which store build is running: "amazoncheck" with the scene's value, when the
// scene starts.
class amazon_chack : public eng::ComponentOf<amazon_chack> {
public:
    int amazoncheck = 0;

    void reflect(eng::Reflector& r) override;
    void start() override;
};

}  // namespace game
