/*
 * Builds a humanoid and adds the clip player and Move to its root.
 */
#include "content/characters/AnimatedCreature.h"

#include "content/characters/Clips.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/creatures/Move.h"

namespace content {

AnimatedCreatureParts buildAnimatedCreature(eng::Scene& scene, HumanoidLook look, eng::GameObject* parent) {
    // Overrides the caller's choice, on this copy only, and must come before buildHumanoid, which
    // takes the look as it stands.
    look.kinematic = true;
    AnimatedCreatureParts c;
    c.body = buildHumanoid(scene, look, parent);
    eng::GameObject& root = *c.body.root;
    c.animation = &root.addComponent<eng::Animation>();
    clips::addHumanoidClips(*c.animation);
    c.animation->clip = "idle01";
    c.move = &root.addComponent<game::Move>();
    return c;
}

}  // namespace content
