/*
 * Checks the interval once at the start, then hands the copying to a repeating engine call that
 * looks up both handles afresh on every turn.
 */
#include "game/creatures/Spawn_manager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"

namespace game {

void Spawn_manager::reflect(eng::Reflector& r) {
    r.field("spawn2", spawn2);
    r.field("spawntimer", spawntimer);
    r.field("localplace", localplace);
    r.operation("spawntime", this, &Spawn_manager::spawntime);
}

void Spawn_manager::start() {
    // Negated rather than written as `<= 0`, so that a NaN interval, which fails every comparison,
    // is refused too.
    if (!(spawntimer > 0)) {
        engine().log().warning(std::string(typeName()) + " on '" + gameObject().path() +
                               "': spawntimer must be above 0; nothing will be spawned");
        return;
    }
    invokeRepeating(&Spawn_manager::spawntime, kFirstSpawn, spawntimer);
}

void Spawn_manager::spawntime() {
    const eng::GameObject* tpl = spawn2.get();
    const eng::GameObject* place = localplace.get();
    // An empty handle skips this turn only; the repeating call goes on.
    if (!tpl || !place) return;
    scene().instantiate(*tpl, place->transform().position(), place->transform().rotation());
}

}  // namespace game
