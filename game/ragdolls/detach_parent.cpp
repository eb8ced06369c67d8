/*
 * Moves its object to the scene's root, once, at start.
 */
#include "game/ragdolls/detach_parent.h"

#include "engine/core/GameObject.h"

namespace game {

void detach_parent::start() { transform().setParent(nullptr, true); }

}  // namespace game
