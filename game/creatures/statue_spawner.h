#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Brings statues to one spot on a fixed timetable, each statue on its own repeating
// call in scaled time from the scene's start: statue 0 at once and every 8.4 s, statue
// 1 after 2.1 s and every 10.5 s, statue 2 after 4.2 s and every 12.6 s, statue 3 after
// 6.3 s and every 14.8 s. Each call copies its entry of `statues` at the position and
// rotation of `localplace`. Nothing here removes or counts them. With fewer than four
// statues the log says so when the scene starts, and the missing ones' turns bring nothing.
class statue_spawner : public eng::ComponentOf<statue_spawner> {
public:
    struct Timetable {
        float first;   // s after the scene starts
        float period;  // s
    };
    static constexpr Timetable kTimetable[4] = {{0, 8.4f}, {2.1f, 10.5f}, {4.2f, 12.6f}, {6.3f, 14.8f}};

    std::vector<eng::Handle<eng::GameObject>> statues;  // entries 0 to 3 are used
    float spawntimer = 0;                               // kept for the scenes; the timetable rules
    eng::Handle<eng::GameObject> localplace;            // the spawn spot

    void reflect(eng::Reflector& r) override;
    void start() override;

    void spawntime();
    void spawntime2();
    void spawntime3();
    void spawntime4();

private:
    void spawn(size_t entry);
};

}  // namespace game
