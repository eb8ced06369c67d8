#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

class GameObject;

enum class Space { World, Self };

// Told when code changes a transform's local pose, scale or parent. The physics world
// watches its bodies' transforms so that it need not compare every body's pose each step
// to find those moved by code.
class TransformWatcher {
public:
    virtual void transformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

// The place of a scene object: a local pose relative to its parent, and the children
// in their order. World values are computed from the chain of parents when asked.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        changed();
    }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        changed();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        changed();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) {
        localRotation_ = Quat::euler(deg);
        changed();
    }

    Vec3 position() const;
    Quat rotation() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setPositionAndRotation(Vec3 p, Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    // World scale, ignoring any shear that rotated, non-uniformly scaled parents add.
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // Turns the object so that its forward axis points at `target` (world space).
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
    void translate(Vec3 delta, Space space = Space::Self);
    void rotate(Vec3 eulerDeg, Space space = Space::Self);

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    GameObject* parent() const { return parent_; }
    // Re-parents (nullptr: to the scene root). With keepWorldPose the object stays where
    // it is in the world; otherwise its local pose is kept under the new parent.
    void setParent(GameObject* parent, bool keepWorldPose = true);
    void detachChildren();
    GameObject* root() const;

    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t i) const { return *children_[i]; }
    const std::vector<GameObject*>& children() const { return children_; }
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    // A descendant by names separated by '/', inactive ones included ("Arm/Hand").
    GameObject* find(std::string_view path) const;
    bool isChildOf(const GameObject& ancestor) const;

    // One watcher at most (null: none).
    void setWatcher(TransformWatcher* w) { watcher_ = w; }
    TransformWatcher* watcher() const { return watcher_; }

private:
    void changed() {
        if (watcher_) watcher_->transformChanged();
    }

    friend class Scene;
    GameObject& owner_;
    TransformWatcher* watcher_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
};

}  // namespace eng
