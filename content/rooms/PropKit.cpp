/*
 * Collects a prop's meshes by surface and its box colliders as they are given, then turns the
 * meshes into renderers in finish(). Colliders exist at once, the visuals and the rigid body not
 * until then.
 */
#include "content/rooms/PropKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace content {

PropKit::PropKit(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec3 pos, eng::Quat rot)
    : scene_(scene), obj_(scene.createObject(name, parent)) {
    obj_.transform().setLocalPosition(pos);
    obj_.transform().setLocalRotation(rot);
}

PropKit& PropKit::box(RoomSurface s, eng::Vec3 center, eng::Vec3 size, eng::Color c, bool collide, eng::Quat rot) {
    mesh(s, *eng::meshes::box(size), center, c, rot);
    if (collide) collider(center, size, rot);
    return *this;
}

PropKit& PropKit::mesh(RoomSurface s, const eng::Mesh& m, eng::Vec3 pos, eng::Color c, eng::Quat rot, eng::Vec3 scale) {
    int i = static_cast<int>(s);
    builders_[i].add(m, pos, rot, scale, c);
    used_[i] = true;
    return *this;
}

PropKit& PropKit::collider(eng::Vec3 center, eng::Vec3 size, eng::Quat rot) {
    // Unturned boxes share the prop itself as components, each placed by its own centre.
    if (rot == eng::Quat::identity()) {
        auto& b = obj_.addComponent<eng::BoxCollider>();
        b.center = center;
        b.size = size;
    } else {
        // A turned box needs its own child: box colliders are aligned with their object.
        auto& o = scene_.createObject("Collider", &obj_);
        o.transform().setLocalPosition(center);
        o.transform().setLocalRotation(rot);
        // The tag is copied now, so a tag the prop gets after this call does not reach the child.
        o.setTag(obj_.tag());
        o.addComponent<eng::BoxCollider>().size = size;
    }
    return *this;
}

eng::GameObject& PropKit::finish(float mass) {
    for (int i = 0; i < static_cast<int>(RoomSurface::Count); ++i) {
        if (!used_[i]) continue;
        auto& o = scene_.createObject("Visual", &obj_);
        o.addComponent<eng::MeshRenderer>(builders_[i].build(), roomMaterial(static_cast<RoomSurface>(i)));
        // Emptied so that a second finish() does not draw the same pieces again.
        builders_[i] = eng::MeshBuilder();
        used_[i] = false;
    }
    // Goes on the object that holds the colliders, so they move as one compound; a mass of 0 or
    // less leaves the prop static.
    if (mass > 0) {
        auto& rb = obj_.addComponent<eng::Rigidbody>();
        rb.mass = mass;
        rb.angularDrag = 0.1f;
    }
    return obj_;
}

}  // namespace content
