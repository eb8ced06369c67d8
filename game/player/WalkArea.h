#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace game {

// The floor a room lets the walker stand on: a rectangle across x and z, centred on its
// object's position, `size` wide (x) and deep (z). The scene's walker keeps the middle of
// its capsule inside it. A room uses it to keep the player's eye back from what lines a
// wall at eye height (the kitchen's wall cabinets and range hood), where an unseen wall
// would do the same to the player but also stop the bodies thrown about the room.
class WalkArea : public eng::ComponentOf<WalkArea> {
public:
    eng::Vec2 size{10, 10};

    void reflect(eng::Reflector& r) override;

    // `step` taken from `from`, shortened across x and z so that it ends inside the area.
    // A walker already outside (placed there) may move along it or back in, but not
    // further out. Up and down are left alone.
    eng::Vec3 limit(eng::Vec3 from, eng::Vec3 step) const;
};

}  // namespace game
