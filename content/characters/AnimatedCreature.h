#pragma once

#include "content/characters/Humanoid.h"

namespace eng {
class Animation;
}

namespace game {
class Move;
}

namespace content {

// A creature the keyboard drives (`Move`): a humanoid whose bodies are kinematic and follow
// the clips, with on its root the clip player holding every humanoid clip ("idle01" to
// start with) and `Move`. Its feet stay at the root's height: it walks on flat ground.
struct AnimatedCreatureParts {
    HumanoidParts body;
    eng::Animation* animation = nullptr;
    game::Move* move = nullptr;
};

AnimatedCreatureParts buildAnimatedCreature(eng::Scene& scene, HumanoidLook look, eng::GameObject* parent = nullptr);

}  // namespace content
