#include "game/levels/Losecollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/levels/SceneSteps.h"

namespace game {

void Losecollision::reflect(eng::Reflector& r) { r.field("actualscene", actualscene); }

void Losecollision::onCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag("losegame")) startRoutine(losegame(), "losegame");
}

eng::Routine Losecollision::losegame() {
    co_await eng::Wait::seconds(kDelay);
    reloadScene(engine());
}

}  // namespace game
