/*
 * Polls the watched objects each frame. Once a live handle is empty, scaled time adds up in its
 * slot until a copy of the spare is instantiated at the recorded pose, and the slot then watches
 * that copy, so it can be replaced in turn.
 */
#include "game/levels/RespawnLost.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game {

void RespawnLost::reflect(eng::Reflector& r) {
    r.field("delay", delay);
    r.field("respawns", respawns);
    r.operation("forget", this, &RespawnLost::forget);
}

void RespawnLost::watch(eng::GameObject& live, eng::GameObject& spare) {
    slots_.push_back({&live, &spare, live.transform().position(), live.transform().rotation()});
}

void RespawnLost::forget() { slots_.clear(); }

bool RespawnLost::watches(const eng::GameObject& live) const {
    for (const Slot& s : slots_)
        if (s.live.get() == &live) return true;
    return false;
}

void RespawnLost::update() {
    for (Slot& s : slots_) {
        if (s.live) continue;
        const eng::GameObject* spare = s.spare.get();
        if (!spare) continue;
        s.gone += engine().time().deltaTime();
        if (s.gone < delay) continue;
        // Cleared so that losing the new copy waits the full delay again.
        s.gone = 0;
        s.live = &scene().instantiate(*spare, s.position, s.rotation);
        ++respawns;
    }
}

}  // namespace game
