#include "game/levels/losegame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/levels/SceneSteps.h"

namespace game {

void losegame::reflect(eng::Reflector& r) { r.field("actualscene", actualscene); }

void losegame::onCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag("Player"))
        startRoutine(losegamecollision(), "losegamecollision");
}

void losegame::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().compareTag("Player")) startRoutine(losegamecollision(), "losegamecollision");
}

eng::Routine losegame::losegamecollision() {
    co_await eng::Wait::seconds(kDelay);
    reloadScene(engine());
}

}  // namespace game
