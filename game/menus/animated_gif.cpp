/*
 * Steps through the material list on a repeating timer: start shows frame 0 and schedules
 * changeimage, which shows the current index and then advances it.
 */
#include "game/menus/animated_gif.h"

#include "engine/core/GameObject.h"

namespace game {

void animated_gif::reflect(eng::Reflector& r) {
    r.field("meshrenderer", meshrenderer);
    r.field("index", index);
    r.field("indexint", indexint);
}

void animated_gif::show(int32_t frame) {
    eng::MeshRenderer* renderer = meshrenderer.get();
    // An index past the end of the list keeps the previous material, while the timer still counts
    // on.
    if (!renderer || frame < 0 || static_cast<size_t>(frame) >= materialss.size()) return;
    renderer->material = materialss[static_cast<size_t>(frame)];
}

void animated_gif::start() {
    index = 0;
    meshrenderer = getComponent<eng::MeshRenderer>();
    show(0);
    invokeRepeating(&animated_gif::changeimage, 0, kPeriod);
}

void animated_gif::changeimage() {
    show(index);
    // 18 moves on to 19, and 19 wraps to 0.
    index = index < kFrames - 1 ? index + 1 : 0;
}

}  // namespace game
