/*
 * Runs four independent repeating calls, one for each timetable row. The engine's repeating call
 * takes a method without arguments, so four thin methods each pass their own index to `spawn`,
 * which does the copying. Row, method and index have to stay in step.
 */
#include "game/creatures/statue_spawner.h"

#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"

namespace game {

void statue_spawner::reflect(eng::Reflector& r) {
    r.field("statues", statues);
    r.field("spawntimer", spawntimer);
    r.field("localplace", localplace);
    r.operation("spawntime", this, &statue_spawner::spawntime);
    r.operation("spawntime2", this, &statue_spawner::spawntime2);
    r.operation("spawntime3", this, &statue_spawner::spawntime3);
    r.operation("spawntime4", this, &statue_spawner::spawntime4);
}

void statue_spawner::start() {
    // The scene should give four statues; the calls without one copy nothing.
    if (statues.size() < std::size(kTimetable))
        engine().log().warning("statue_spawner on '" + gameObject().path() + "': " + std::to_string(statues.size()) +
                               " statues of 4; the others' turns bring nothing");
    // Turns can fall together: statue 0 comes at 0, 8.4 and 16.8 s, statue 2 at 4.2 and 16.8 s, so
    // both are copied to the same spot at about 16.8 s.
    invokeRepeating(&statue_spawner::spawntime, kTimetable[0].first, kTimetable[0].period);
    invokeRepeating(&statue_spawner::spawntime2, kTimetable[1].first, kTimetable[1].period);
    invokeRepeating(&statue_spawner::spawntime3, kTimetable[2].first, kTimetable[2].period);
    invokeRepeating(&statue_spawner::spawntime4, kTimetable[3].first, kTimetable[3].period);
}

void statue_spawner::spawntime() { spawn(0); }
void statue_spawner::spawntime2() { spawn(1); }
void statue_spawner::spawntime3() { spawn(2); }
void statue_spawner::spawntime4() { spawn(3); }

void statue_spawner::spawn(size_t entry) {
    const eng::GameObject* place = localplace.get();
    // The index is checked on every turn because a short list only draws a warning at the start;
    // all four calls run regardless.
    const eng::GameObject* statue = entry < statues.size() ? statues[entry].get() : nullptr;
    if (!place || !statue) return;
    scene().instantiate(*statue, place->transform().position(), place->transform().rotation());
}

}  // namespace game
