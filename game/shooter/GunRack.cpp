/*
 * Number keys, next() and start() all go through take(), which stores the index and switches every
 * gun object on or off to match.
 */
#include "game/shooter/GunRack.h"

#include "engine/core/Engine.h"

namespace game {

void GunRack::reflect(eng::Reflector& r) {
    r.field("guns", guns);
    r.field("current", current);
    r.operation("next", this, &GunRack::next);
}

void GunRack::update() {
    eng::Input& input = engine().input();
    // Stops at nine guns, the last having the key 9.
    for (int i = 0; i < static_cast<int>(guns.size()) && i < 9; ++i)
        if (input.keyDown(static_cast<eng::Key>(static_cast<int>(eng::Key::Alpha1) + i))) take(i);
}

void GunRack::take(int index) {
    // Also covers an empty rack, where next() passes 0.
    if (index < 0 || index >= static_cast<int>(guns.size())) return;
    current = index;
    for (int i = 0; i < static_cast<int>(guns.size()); ++i)
        if (eng::GameObject* g = guns[static_cast<size_t>(i)].get()) g->setActive(i == current);
}

}  // namespace game
