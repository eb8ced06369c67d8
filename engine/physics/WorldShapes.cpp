// Colliders in the Bullet world: their shapes, static and trigger objects, materials, and
// which body each belongs to.
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WorldImpl.h"

namespace eng::detail {

// Turns collider components into Bullet shapes and decides what carries each one. Adding or
// refreshing a collider only queues its state; the next flush passes it to resolveCollider, which
// finds the owning body and builds the shape. A static or trigger collider then gets its own
// collision object, while a solid one on a body joins that body's list and queues the body for a
// rebuild. colliderStore_ owns the states, and the component, pending list, statics_ and body
// lists hold plain pointers that must be cleared before a state is freed. Replaced shapes wait in
// retired lists until flush has rebuilt the bodies.
void WorldImpl::addCollider(Collider& c) {
    if (c.state()) return;
    auto s = std::make_unique<ColliderState>();
    s->collider = &c;
    s->world = this;
    s->id = c.id();
    s->order = nextOrder_++;
    c.setState(s.get());
    s->inPending = true;
    pendingColliders_.push_back(s.get());
    colliderStore_.push_back(std::move(s));
}

// Leaves s.shape alive on purpose: the body may go on using it until flush rebuilds the body,
// which the dirty flag and the pending entry bring about.
void WorldImpl::detachCollider(ColliderState& s) {
    if (s.body) {
        BodyState& b = *s.body;
        std::erase(b.colliders, &s);
        std::erase(b.triggers, &s);
        b.shapeDirty = true;
        if (!b.inPending) {
            b.inPending = true;
            pendingBodies_.push_back(&b);
        }
        s.body = nullptr;
        s.childIndex = -1;
    }
    destroyColliderObject(s);
}

void WorldImpl::destroyColliderObject(ColliderState& s) {
    if (s.object) {
        // Bullet's world keeps a plain pointer to the object, so it must be taken out before it is
        // freed.
        removeObject(s.object.get());
        s.object.reset();
        std::erase(statics_, &s);
    }
}

void WorldImpl::removeCollider(Collider& c) {
    ColliderState* s = c.state();
    if (!s) return;
    detachCollider(*s);
    // The shape is parked, not freed, since the body detached above may still use it until its
    // rebuild.
    retireShape(*s);
    std::erase(pendingColliders_, s);
    c.setState(nullptr);
    // Frees the state, so this comes last, after every list and the component have let go of it.
    std::erase_if(colliderStore_, [s](const auto& p) { return p.get() == s; });
}

void WorldImpl::refreshCollider(Collider& c) {
    ColliderState* s = c.state();
    if (!s) return;
    // The old shape stays in use until flush resolves the collider; clearing this flag is what
    // stops resolveCollider from returning early.
    s->shapeBuilt = false;
    if (!s->inPending) {
        s->inPending = true;
        pendingColliders_.push_back(s);
    }
}

void WorldImpl::retireShape(ColliderState& s) {
    if (s.shape) retiredShapes_.push_back(std::move(s.shape));
    // A triangle mesh shape reads its triangles through a pointer it does not own, so the data has
    // to live as long as the shape. flush clears the shapes first, then the meshes.
    if (s.meshData) retiredMeshes_.push_back(std::move(s.meshData));
}

namespace {

const char* kindName(Collider::Kind k) {
    switch (k) {
        case Collider::Kind::Box: return "BoxCollider";
        case Collider::Kind::Sphere: return "SphereCollider";
        case Collider::Kind::Capsule: return "CapsuleCollider";
        case Collider::Kind::Mesh: return "MeshCollider";
    }
    return "Collider";
}

}  // namespace

void WorldImpl::buildShape(ColliderState& s) {
    Collider& c = *s.collider;
    retireShape(s);
    // Shape fields outside their sane range are corrected in the component as well, so
    // each is logged once and the console shows the size the world uses.
    const std::string kind = kindName(c.kind());
    auto sane = [&](float& field, float fallback, const char* name) {
        if (!std::isfinite(field)) {
            refuse(c.gameObject(), kind + "." + name, field, "kept", fallback);
            field = fallback;
        } else if (std::fabs(field) > kMaxExtent) {
            float clamped = std::copysign(kMaxExtent, field);
            refuse(c.gameObject(), kind + "." + name, field, "clamped to", clamped);
            field = clamped;
        }
    };
    // Corrects the three components separately but reports them once. A non-finite component takes
    // the fallback and an oversized one is clamped with its sign kept; in the report a non-finite
    // value wins over a merely large one.
    auto saneVec = [&](Vec3& v, float fallback, const char* name) {
        if (v.isFinite() && std::fabs(v.x) <= kMaxExtent && std::fabs(v.y) <= kMaxExtent &&
            std::fabs(v.z) <= kMaxExtent)
            return;
        float worst = 0;
        for (float* f : {&v.x, &v.y, &v.z}) {
            if (!std::isfinite(*f)) {
                worst = *f;
                *f = fallback;
            } else if (std::fabs(*f) > kMaxExtent) {
                if (std::isfinite(worst)) worst = std::max(worst, std::fabs(*f));
                *f = std::clamp(*f, -kMaxExtent, kMaxExtent);
            }
        }
        refuse(c.gameObject(), kind + "." + name, worst, "corrected to at most", kMaxExtent);
    };
    Vec3 sc = absScale(c.transform().lossyScale());
    if (!sc.isFinite()) {
        // Picks the first non-finite component for the message; if x and y are finite, it must be
        // z. Only the local copy of the scale is replaced, not the transform's.
        float worst = std::isfinite(sc.x) ? (std::isfinite(sc.y) ? sc.z : sc.y) : sc.x;
        refuse(c.gameObject(), "Transform.scale", worst, "used", 1);
        sc = Vec3::one();
    }
    // The largest size the world builds, whatever scale brought it there.
    auto fit = [](float extent) { return std::clamp(extent, 1e-3f, kMaxExtent); };
    switch (c.kind()) {
        case Collider::Kind::Box: {
            auto& b = static_cast<BoxCollider&>(c);
            saneVec(b.size, 1, "size");
            saneVec(b.center, 0, "center");
            // Absolute values let negative sizes and mirrored scales give a valid box: size (2, 1,
            // 1) under scale (1, -3, 1) gives half extents (1, 1.5, 0.5). A zero size ends up at
            // the 0.001 minimum.
            Vec3 half = scale(absScale(b.size), sc) * 0.5f;
            half = {fit(half.x), fit(half.y), fit(half.z)};
            auto shape = std::make_unique<btBoxShape>(toBt(half));
            // Thin boxes: the default margin would round their edges away.
            float minHalf = std::min({half.x, half.y, half.z});
            // A smallest half extent of 0.05 gives a margin of 0.01; below 0.005 the floor of
            // 0.001 applies.
            if (minHalf < 0.2f) shape->setMargin(std::max(0.001f, minHalf * 0.2f));
            s.shape = std::move(shape);
            s.worldCenterOffset = scale(b.center, sc);
            s.volume = 8 * half.x * half.y * half.z;
            break;
        }
        case Collider::Kind::Sphere: {
            auto& sp = static_cast<SphereCollider&>(c);
            sane(sp.radius, 0.5f, "radius");
            saneVec(sp.center, 0, "center");
            // A sphere cannot stretch, so the largest axis scale counts: radius 0.5 under scale
            // (1, 2, 3) becomes 1.5.
            float r = fit(std::fabs(sp.radius) * std::max({sc.x, sc.y, sc.z}));
            s.shape = std::make_unique<btSphereShape>(r);
            s.worldCenterOffset = scale(sp.center, sc);
            s.volume = 4.18879f * r * r * r;
            break;
        }
        case Collider::Kind::Capsule: {
            auto& cp = static_cast<CapsuleCollider&>(c);
            sane(cp.radius, 0.5f, "radius");
            sane(cp.height, 2, "height");
            saneVec(cp.center, 0, "center");
            // An out-of-range direction is clamped for this build only; unlike the radius and
            // height, it is not written back to the component.
            int axis = std::clamp(cp.direction, 0, 2);
            float along = axis == 0 ? sc.x : axis == 1 ? sc.y : sc.z;
            float across = axis == 0 ? std::max(sc.y, sc.z) : axis == 1 ? std::max(sc.x, sc.z) : std::max(sc.x, sc.y);
            float r = fit(std::fabs(cp.radius) * across);
            // The component's height includes both caps, while Bullet wants only the distance
            // between the cap centres. Radius 0.5 and height 2 at scale 1 give 1; a height of 0.8
            // gives 0, which leaves a sphere.
            float h = std::clamp(std::fabs(cp.height) * along - 2 * r, 0.f, kMaxExtent);
            if (axis == 0)
                s.shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (axis == 1)
                s.shape = std::make_unique<btCapsuleShape>(r, h);
            else
                s.shape = std::make_unique<btCapsuleShapeZ>(r, h);
            s.worldCenterOffset = scale(cp.center, sc);
            s.volume = 3.14159f * r * r * (h + 1.33333f * r);
            break;
        }
        case Collider::Kind::Mesh: {
            auto& m = static_cast<MeshCollider&>(c);
            s.worldCenterOffset = {};
            s.volume = 0;
            if (!m.mesh || m.mesh->positions.empty()) break;
            // Bullet's triangle mesh shape is meant for objects that do not move, so bodies get a
            // hull. resolveCollider must therefore set s.body and s.trigger before the build.
            bool convex = m.convex || s.body || s.trigger;
            Vec3 lo = m.mesh->boundsMin(), hi = m.mesh->boundsMax();
            Vec3 ext = scale(hi - lo, sc);
            // The volume of the bounding box, not of the mesh itself. The floor keeps a flat mesh,
            // such as a 10 by 0 by 10 plane, above zero.
            s.volume = std::max(1e-6f, ext.x * ext.y * ext.z);
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounds update for each point; the single
                // recalcLocalAabb call afterwards is then required.
                for (Vec3 p : m.mesh->positions) hull->addPoint(toBt(scale(p, sc)), false);
                hull->recalcLocalAabb();
                s.shape = std::move(hull);
            } else {
                if (m.mesh->indices.size() < 3) break;
                auto tris = std::make_unique<btTriangleMesh>();
                const auto& pos = m.mesh->positions;
                const auto& idx = m.mesh->indices;
                // Leftover indices that do not fill a triangle are ignored: 7 indices give two
                // triangles. A triangle pointing past the vertices is skipped, and if none remain
                // the shape stays null.
                for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                    if (idx[i] >= pos.size() || idx[i + 1] >= pos.size() || idx[i + 2] >= pos.size()) continue;
                    tris->addTriangle(toBt(scale(pos[idx[i]], sc)), toBt(scale(pos[idx[i + 1]], sc)),
                                      toBt(scale(pos[idx[i + 2]], sc)));
                }
                if (tris->getNumTriangles() == 0) break;
                s.shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
                s.meshData = std::move(tris);
            }
            break;
        }
    }
    // Also reached when a mesh gave no shape, so callers must test s.shape and not rely on this
    // flag.
    s.shapeBuilt = true;
}

// preStep calls this for each entry of statics_ in every step, so an unmoved object returns early.
// With force the object is not in the world yet, and adding it computes its bounds; otherwise they
// are refreshed here.
void WorldImpl::placeStatic(ColliderState& s, bool force) {
    const Transform& t = s.collider->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (!force && p == s.lastPos && q == s.lastRot) return;
    s.lastPos = p;
    s.lastRot = q;
    btTransform tr(toBt(q), toBt(p));
    if (s.worldCenterOffset != Vec3{}) tr.setOrigin(tr.getOrigin() + tr.getBasis() * toBt(s.worldCenterOffset));
    s.object->setWorldTransform(tr);
    s.object->setInterpolationWorldTransform(tr);
    if (!force) world_->updateSingleAabb(s.object.get());
}

const PhysicMaterial& defaultMaterial() {
    static const PhysicMaterial material{};
    return material;
}

void applyMaterialTo(btCollisionObject& o, const PhysicMaterial* m) {
    // Bullet multiplies the two sides' values; square roots make a pair of equal
    // materials come out at their own value. Pairs that need another combine carry the
    // material callback flag.
    const PhysicMaterial& mat = m ? *m : defaultMaterial();
    // Two materials of 0.6 each store about 0.775, whose product is 0.6 again. Negative friction
    // is raised to 0 first, as its square root would be NaN.
    o.setFriction(std::sqrt(std::max(0.f, mat.dynamicFriction)));
    o.setRestitution(std::sqrt(std::clamp(mat.bounciness, 0.f, 1.f)));
    int flags = o.getCollisionFlags();
    if (m)
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    else
        flags &= ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    o.setCollisionFlags(flags);
}

void WorldImpl::resolveCollider(ColliderState& s) {
    Collider& c = *s.collider;
    BodyState* owner = nullptr;
    // The nearest active Rigidbody with a state wins, starting at the collider's own object; a
    // disabled one is passed over and the search goes on upwards.
    for (const GameObject* o = &c.gameObject(); o; o = o->transform().parent()) {
        auto* rb = o->getComponent<Rigidbody>();
        if (rb && rb->state() && rb->isActiveAndEnabled()) {
            owner = rb->state();
            break;
        }
    }
    bool trigger = c.isTrigger;
    // Without a body, an object must exist to count as unchanged. A mesh that was empty last time
    // has neither, so it is tried again whenever it is resolved.
    bool unchanged = s.shapeBuilt && owner == s.body && trigger == s.trigger && (s.body ? true : s.object != nullptr);
    if (unchanged) return;
    // Must run before s.body is overwritten, because it uses the old body to leave that body's
    // lists.
    detachCollider(s);
    s.trigger = trigger;
    s.body = owner;  // read by buildShape (meshes on bodies are convex)
    buildShape(s);
    s.materialSeen = c.material.get();
    if (!s.shape) {
        s.body = nullptr;
        return;  // an empty mesh: nothing to collide with
    }
    if (trigger || !owner) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        s.object->setCollisionFlags(flags);
        // A void pointer forgets its type, so the cast to Owner fixes the pointer that readers
        // must cast back to.
        s.object->setUserPointer(static_cast<Owner*>(&s));
        applyMaterialTo(*s.object, c.material.get());
        placeStatic(s, true);
        // Static shapes sleep: pairs with them are tested only while the other side moves.
        s.object->forceActivationState(ISLAND_SLEEPING);
        world_->addCollisionObject(s.object.get(), trigger ? kGroupTrigger : kGroupStatic,
                                   trigger ? kMaskTrigger : kMaskStatic);
        // Triggers on bodies are listed here too, and so follow their transform through
        // placeStatic. They keep s.body set, which lets detachCollider find the body's trigger
        // list.
        statics_.push_back(&s);
        if (trigger && owner)
            owner->triggers.push_back(&s);  // moves with the body's object
        else
            s.body = nullptr;
    } else {
        owner->colliders.push_back(&s);
        // flush resolves colliders before it goes through the bodies, so this rebuild happens in
        // the same flush.
        owner->shapeDirty = true;
        if (!owner->inPending) {
            owner->inPending = true;
            pendingBodies_.push_back(owner);
        }
    }
}

// Finds direct writes to the component's fields by comparing them with the values last seen. A
// trigger change is only queued, so callers can loop over a body's colliders or statics_ without
// the lists changing under them.
void WorldImpl::checkColliderFields(ColliderState& c) {
    if (c.collider->isTrigger != c.trigger && c.shapeBuilt) {
        refreshCollider(*c.collider);
        return;
    }
    const void* m = c.collider->material.get();
    if (m != c.materialSeen) {
        // A material given since the last step: the pair needs the combine callback.
        c.materialSeen = m;
        // A solid collider on a body has no object of its own, so the flag goes on the Bullet body
        // it shares with the body's other colliders.
        btCollisionObject* o = c.object ? c.object.get() : (c.body ? c.body->body.get() : nullptr);
        if (o) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
}

}  // namespace eng::detail
