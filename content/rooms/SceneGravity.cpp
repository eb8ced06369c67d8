/*
 * Copies the component's gravity into the physics world on awake; without a world it does nothing.
 */
#include "content/rooms/SceneGravity.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace content {

void SceneGravity::awake() {
    if (auto* world = eng::PhysicsWorld::of(engine())) world->setGravity(gravity);
}

}  // namespace content
