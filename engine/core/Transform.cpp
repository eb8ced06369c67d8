/*
 * Computes world poses from local ones by recursing up the parent chain. No world value is stored,
 * so a read follows a moved parent at once but costs more the deeper the object sits. World
 * setters convert into the parent's space, store the local value and call changed(), which tells
 * this transform's own watcher and not those of its children. A parent pointer and the matching
 * entry in the parent's child list form one link, and setParent updates both together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Vec3 Transform::position() const {
    return parent_ ? parent_->transform().transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? (parent_->transform().rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->transform().inverseTransformPoint(p) : p;
    changed();
}

void Transform::setRotation(Quat q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated turns.
    localRotation_ = parent_ ? (parent_->transform().rotation().inverse() * q).normalized() : q.normalized();
    changed();
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? scale(parent_->transform().lossyScale(), localScale_) : localScale_;
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
    if (dir.lengthSquared() < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::translate(Vec3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 eulerDeg, Space space) {
    Quat r = Quat::euler(eulerDeg);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left, about the world's axes.
        localRotation_ = (localRotation_ * r).normalized();
        changed();
    } else {
        setRotation(r * rotation());
    }
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->transform().localToWorld() * local : local;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with no rotation, scale 2 and position 10, a local x of 1
    // becomes 12.
    Vec3 p = localRotation_ * scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->transform().transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Undoes the steps of transformPoint in reverse, outermost parent first: 12 becomes (12 - 10)
    // / 2 = 1. An axis with zero scale can't be undone and yields 0.
    Vec3 p = parent_ ? parent_->transform().inverseTransformPoint(world) : world;
    Vec3 unrotated = localRotation_.inverse() * (p - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // A parent can't become its own descendant.
    for (GameObject* p = parent; p; p = p->transform().parent_)
        if (p == &owner_) return;
    // Read before the links change, since these values come from the old parent chain.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->transform().children_, &owner_);
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(&owner_);
    owner_.scene().structureChanged();
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. On an axis
        // where the parent's scale is 0, the world value is stored as it is.
        Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3::one();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    changed();  // the same local pose is another place under another parent
    owner_.refreshActive();
}

void Transform::detachChildren() {
    while (!children_.empty()) children_.back()->transform().setParent(nullptr);
}

GameObject* Transform::root() const {
    GameObject* o = &owner_;
    while (o->transform().parent_) o = o->transform().parent_;
    return o;
}

size_t Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->transform().children_;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), &owner_) - siblings.begin());
}

void Transform::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->transform().children_;
    std::erase(siblings, &owner_);
    // The index counts positions after the object was taken out, and is clamped: in A, B, C,
    // moving A to 2 or to 9 gives B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), &owner_);
    owner_.scene().structureChanged();
}

// Goes down one level per name and takes the first child that matches, without trying a later
// sibling of the same name if the rest of the path fails. An empty path, or one ending in '/',
// gives null.
GameObject* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        GameObject* next = nullptr;
        for (GameObject* c : at->children_)
            if (c->name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return next;
        at = &next->transform();
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

bool Transform::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = &owner_; p; p = p->transform().parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace eng
