#pragma once

#include <string>

#include "content/rooms/RoomKit.h"

namespace content {

// Builds one prop as its own object: visuals merged per surface on child objects,
// box colliders on the object itself (a compound of one body), and a rigid body when
// it has a mass. Static props pass a mass of 0.
//
//     PropKit chair(scene, room, "Chair", {1, 0, 2});
//     chair.box(RoomSurface::Wood, {0, 0.45f, 0}, {0.45f, 0.05f, 0.45f}, oak);
//     eng::GameObject& o = chair.finish(6);
class PropKit {
public:
    PropKit(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec3 pos,
            eng::Quat rot = eng::Quat::identity());

    // A box that is seen and, unless `collide` is false, collided with.
    PropKit& box(RoomSurface s, eng::Vec3 center, eng::Vec3 size, eng::Color c, bool collide = true,
                 eng::Quat rot = eng::Quat::identity());
    PropKit& mesh(RoomSurface s, const eng::Mesh& m, eng::Vec3 pos, eng::Color c, eng::Quat rot = eng::Quat::identity(),
                  eng::Vec3 scale = eng::Vec3::one());
    // A collider only: the outline of rounded visuals.
    PropKit& collider(eng::Vec3 center, eng::Vec3 size, eng::Quat rot = eng::Quat::identity());

    eng::GameObject& object() { return obj_; }
    // Adds the renderers and, for mass > 0, a rigid body. Returns the prop.
    eng::GameObject& finish(float mass = 0);

private:
    eng::Scene& scene_;
    eng::GameObject& obj_;
    eng::MeshBuilder builders_[static_cast<int>(RoomSurface::Count)];
    bool used_[static_cast<int>(RoomSurface::Count)] = {};
};

}  // namespace content
