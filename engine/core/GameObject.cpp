/*
 * Passes an object's changes on to its scene: a new tag, a switched active state or an attached
 * component is reported from here, so that hooks can run and cached look-ups be refilled. Active
 * state flows down the tree, while paths are built upwards to the root.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string t) {
    tag_ = std::move(t);
    scene_->structureChanged();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void GameObject::refreshActive() {
    GameObject* parent = transform_.parent();
    bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
    // An unchanged result ends the walk, as descendants depend only on this flag and their own.
    // Switching on a child of an inactive parent thus runs no hooks.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Parents switch on before their children and off after them.
    if (now) scene_->activeChanged(*this, true);
    for (GameObject* child : transform_.children()) child->refreshActive();
    if (!now) scene_->activeChanged(*this, false);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = transform_.parent(); o; o = o->transform_.parent()) p = o->name_ + "/" + p;
    return p;
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Set before the scene is told, since componentAdded may run awake at once.
    ref.object_ = this;
    components_.push_back(std::move(c));
    scene_->componentAdded(ref);
    return ref;
}

Component* GameObject::getComponentByName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

}  // namespace eng
