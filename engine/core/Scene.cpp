/*
 * Owns a scene's objects and carries their components through life: added, woken, enabled,
 * started, called in the per-frame passes and finally removed. Flags on the component record which
 * hooks have run, so that awake and start run once and onDisable only follows an onEnable.
 * Destroying merely marks and queues; flushRemovals() later runs the removal hooks and frees the
 * memory, which lets the passes walk raw pointers. Hooks need a live scene that has been
 * activated; one that is not live just stores objects, such as templates to copy. Cached look-ups
 * are refilled once the structure version has moved on.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <bit>

#include "engine/core/Engine.h"

namespace eng {
namespace {

// Must match the number of Hook bits, since a hook's bit position is its index into lists_.
// kHookLateUpdate, 1 << 2, uses list 2.
constexpr size_t kHookCount = 5;

// Shared by all scenes and only counted up, so no two changes get the same version.
uint64_t g_structureClock = 0;

size_t hookIndex(Hook h) { return static_cast<size_t>(std::countr_zero(static_cast<uint32_t>(h))); }

void dispatch(Component& c, Hook h) {
    switch (h) {
        case kHookUpdate: c.update(); break;
        case kHookFixedUpdate: c.fixedUpdate(); break;
        case kHookLateUpdate: c.lateUpdate(); break;
        case kHookGui: c.onGUI(); break;
        case kHookLookAt: c.onLookAt(); break;
    }
}

// Lists a parent before its children, which instantiate() relies on to find the copied parent.
void collectPreorder(const GameObject& o, std::vector<const GameObject*>& out) {
    out.push_back(&o);
    for (const GameObject* c : o.transform().children()) collectPreorder(*c, out);
}

// Old id -> new id for everything a copy duplicated, searched by binary search.
class IdMap {
public:
    void add(ObjectId from, ObjectId to) { pairs_.push_back({from, to}); }
    // Must run after the last add() and before the first remap(), which searches by slot index.
    void seal() {
        std::sort(pairs_.begin(), pairs_.end(),
                  [](const auto& a, const auto& b) { return a.first.index < b.first.index; });
    }
    bool remap(ObjectId& id) const {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), id.index,
                                   [](const auto& p, uint32_t index) { return p.first.index < index; });
        // Compares the generation too, so a stale id whose slot has been reused is left alone. Ids
        // outside the copied subtree also stay as they are.
        if (it == pairs_.end() || it->first != id) return false;
        id = it->second;
        return true;
    }

private:
    std::vector<std::pair<ObjectId, ObjectId>> pairs_;
};

// Points a copied component's references at the copies. A reference to something outside the
// subtree keeps its target, so a copied button can still call a menu that was not copied.
class RemapVisitor final : public Reflector {
public:
    explicit RemapVisitor(const IdMap& map) : map_(map) {}

protected:
    void visitReference(std::string_view, RefSlot slot) override { map_.remap(slot.id); }
    void visitReferences(std::string_view, RefList& list) override {
        for (size_t i = 0; i < list.size(); ++i) map_.remap(list.at(i));
    }

private:
    const IdMap& map_;
};

}  // namespace

Scene::Scene(Engine& engine, std::string name, int buildIndex, bool live)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex), live_(live), scheduler_(engine.time()) {
    structureChanged();
}

void Scene::structureChanged() { structureVersion_ = ++g_structureClock; }

Scene::Found& Scene::foundFor(const void* type, bool includeInactive) const {
    for (Found& f : found_)
        if (f.type == type && f.includeInactive == includeInactive) return f;
    // UINT64_MAX is a version the clock does not reach, so a new entry counts as out of date.
    found_.push_back({type, includeInactive, UINT64_MAX, {}});
    return found_.back();
}

Scene::~Scene() { unload(); }

Scene& Scene::templates() {
    // Made on first request and not live, so components attached there join no pass and run no
    // hooks.
    if (!templates_) templates_ = std::make_unique<Scene>(*engine_, name_ + " templates", -1, false);
    return *templates_;
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    structureChanged();
    if (parent) o.transform().setParent(parent, false);
    return o;
}

// ---------------------------------------------------------------- lifecycle

void Scene::componentAdded(Component& c) {
    structureChanged();
    if (!live_) return;
    uint32_t mask = c.hookMask();
    // Grows with each component added, so the pass lists are sorted by it. mergeResumed() needs
    // that order to put a component back in its place.
    c.passOrder_ = ++passOrder_;
    for (size_t i = 0; i < kHookCount; ++i)
        if (mask & (1u << i)) lists_[i].push_back(&c);
    c.inUpdatePass_ = (mask & kHookUpdate) != 0;
    // Otherwise waking is left to activate(), to the end of instantiate() or to the object
    // becoming active.
    if (activated_ && deferWake_ == 0 && c.gameObject().activeInHierarchy()) wake(c);
}

// Brings a component as far as its state allows: awake, then onEnable, then a place in the start
// queue. It may be called again at any time, because the flags skip what has been done. They are
// set before the hook runs, so a hook that leads back here does not run twice. A disabled
// component still gets its awake.
void Scene::wake(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // awake may have switched the object off.
    if (c.dead_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.onEnable();
    }
    if (c.enabled_ && !c.started_) queueStart(c);
}

void Scene::queueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    // Ids, not pointers, because the component may be gone before its start is due.
    pendingStart_.push_back(c.id());
}

void Scene::activate() {
    // Set first, so that components added by an awake hook are woken at once by componentAdded.
    // The loops may reach them again, which wake() tolerates.
    activated_ = true;
    if (!live_) return;
    // Indices, not iterators: awake may create objects and components.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.activeInHierarchy()) continue;
        for (size_t j = 0; j < o.components_.size(); ++j) wake(*o.components_[j]);
    }
}

void Scene::enabledChanged(Component& c) {
    structureChanged();
    if (!live_ || !activated_ || c.dead_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_) {
        wake(c);
    } else if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
}

void Scene::activeChanged(GameObject& o, bool nowActive) {
    structureChanged();
    // While instantiate() is copying, activity is settled there at the end.
    if (!live_ || !activated_ || deferWake_ > 0) return;
    for (size_t j = 0; j < o.components_.size(); ++j) {
        Component& c = *o.components_[j];
        if (c.dead_) continue;
        if (nowActive) {
            wake(c);
        } else {
            ++c.epoch_;  // its routines stop
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.onDisable();
            }
        }
    }
}

void Scene::runStarts() {
    while (!pendingStart_.empty()) {
        std::vector<ObjectId> batch;
        // Swapped out because start may queue more. Those form the next batch, and the loop goes
        // on until no start is pending, so they still run in this call.
        batch.swap(pendingStart_);
        for (ObjectId id : batch) {
            auto* c = static_cast<Component*>(Object::find(id));
            if (!c) continue;
            c->startQueued_ = false;
            // One that is disabled or inactive again is queued anew when it comes back.
            if (c->dead_ || c->started_ || !c->enabled_ || !c->gameObject().activeInHierarchy()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

void Scene::runPass(Hook hook) {
    const size_t li = hookIndex(hook);
    const bool update = hook == kHookUpdate;
    // Only here, before the walk: an insertion during it would shift the entries and make the loop
    // call one twice.
    if (update && !resumed_.empty()) mergeResumed();
    // Components added during the pass start first and join the next pass.
    const size_t n = lists_[li].size();
    for (size_t i = 0; i < n; ++i) {
        // Read by index each time, as a hook may add components and make the list reallocate. Dead
        // ones remain in the list until compactLists(), hence the checks.
        Component* c = lists_[li][i];
        if (c->dead_ || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        if (update && c->updatesPaused_) continue;
        dispatch(*c, hook);
    }
}

// ---------------------------------------------------------------- removal

void Scene::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // Held by id, so an object that is destroyed earlier by other means does no harm when the
        // time comes.
        timedRemovals_.push_back({engine_->time().frameTime() + delay, object.id()});
        return;
    }
    if (object.destroying_) return;
    // Marks the object so that a second call does not queue it again. It stays usable until
    // flushRemovals() runs its hooks and deletes it.
    object.destroying_ = true;
    structureChanged();
    removeObjects_.push_back(object.id());
}

void Scene::destroy(Component& component, float delay) {
    if (delay > 0) {
        timedRemovals_.push_back({engine_->time().frameTime() + delay, component.id()});
        return;
    }
    if (component.removeQueued_ || component.dead_) return;
    component.removeQueued_ = true;
    structureChanged();
    removeComponents_.push_back(component.id());
}

void Scene::dueTimedRemovals() {
    if (timedRemovals_.empty()) return;
    // The small margin absorbs rounding. A removal due at 2.5 is taken in a frame at 2.4999995
    // instead of one frame later.
    const double now = engine_->time().frameTime() + 1e-6;
    std::vector<ObjectId> due;
    std::erase_if(timedRemovals_, [&](const TimedRemoval& r) {
        if (r.due > now) return false;
        due.push_back(r.id);
        return true;
    });
    // An id whose target is gone gives nullptr, which neither cast accepts.
    for (ObjectId id : due) {
        Object* o = Object::find(id);
        if (auto* g = dynamic_cast<GameObject*>(o))
            destroy(*g);
        else if (auto* c = dynamic_cast<Component*>(o))
            destroy(*c);
    }
}

void Scene::removeComponent(Component& c) {
    if (c.dead_) return;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    // Set before onDestroy, so that a nested call returns at the top. onDestroy is kept for
    // components that had their awake; the memory is freed later by flushRemovals().
    c.dead_ = true;
    structureChanged();
    if (c.awoken_) c.onDestroy();
    listsDirty_ = true;
}

void Scene::remove(GameObject& root) {
    if (root.removed_) return;
    std::vector<const GameObject*> subtree;
    collectPreorder(root, subtree);
    for (const GameObject* o : subtree) {
        auto* g = const_cast<GameObject*>(o);
        // Set on the whole subtree, parent first, so a child that was queued as well as its parent
        // is skipped when its own turn comes.
        g->removed_ = true;
        g->destroying_ = true;
        // A separate loop, so that all components of the object are disabled before the first
        // onDestroy runs.
        for (size_t j = 0; j < g->components_.size(); ++j) {
            Component& c = *g->components_[j];
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.onDisable();
            }
        }
        for (size_t j = 0; j < g->components_.size(); ++j) removeComponent(*g->components_[j]);
    }
}

void Scene::compactLists() {
    // The lists hold raw pointers, so this must happen before dead components are deleted.
    for (auto& list : lists_) std::erase_if(list, [](const Component* c) { return c->dead_; });
    std::erase_if(lists_[hookIndex(kHookUpdate)], [](Component* c) {
        if (!c->updatesPaused_) return false;
        // Tells mergeResumed() that the component has to be inserted again.
        c->inUpdatePass_ = false;
        return true;
    });
    listsDirty_ = false;
}

void Scene::updatesPaused() {
    // Out of the list at the end of the frame, not during a pass that walks it.
    listsDirty_ = true;
}

void Scene::updatesResumed(Component& c) { resumed_.push_back(c.id()); }

void Scene::mergeResumed() {
    // Back in the place each had, so the pass keeps the order components joined it in.
    std::vector<Component*>& list = lists_[hookIndex(kHookUpdate)];
    for (ObjectId id : resumed_) {
        auto* c = static_cast<Component*>(Object::find(id));
        // One paused and resumed before the lists were compacted never left the list;
        // inUpdatePass_ keeps it from being entered twice.
        if (!c || c->dead_ || c->updatesPaused_ || c->inUpdatePass_) continue;
        // With orders 2, 5 and 9 in the list, a component of order 7 goes in before the 9.
        auto at = std::upper_bound(list.begin(), list.end(), c->passOrder_,
                                   [](uint64_t order, const Component* o) { return order < o->passOrder_; });
        list.insert(at, c);
        c->inUpdatePass_ = true;
    }
    resumed_.clear();
}

void Scene::flushRemovals() {
    if (removeObjects_.empty() && removeComponents_.empty()) {
        if (listsDirty_) compactLists();
        return;
    }
    bool anyObject = false;
    // Removal hooks may remove more: go on until nothing is left.
    while (!removeObjects_.empty() || !removeComponents_.empty()) {
        std::vector<ObjectId> comps, objs;
        // Swapped out so that hooks can queue further removals while this batch is walked. The
        // casts rely on each queue holding ids of one kind only.
        comps.swap(removeComponents_);
        objs.swap(removeObjects_);
        for (ObjectId id : comps)
            if (auto* c = static_cast<Component*>(Object::find(id))) removeComponent(*c);
        for (ObjectId id : objs)
            if (auto* o = static_cast<GameObject*>(Object::find(id))) {
                remove(*o);
                anyObject = true;
            }
    }
    compactLists();

    // Dead components of surviving objects go now; whole objects below.
    for (auto& o : objects_) {
        if (o->removed_) continue;
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->dead_; });
    }
    if (!anyObject) return;
    for (auto& o : objects_) {
        if (!o->removed_) continue;
        GameObject* parent = o->transform_.parent_;
        // Unlinked from a surviving parent before deletion, or the parent would keep a dangling
        // child. A removed parent is deleted along with its list.
        if (parent && !parent->removed_) std::erase(parent->transform_.children_, o.get());
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
    // A removal hook may have looked up a tag and cached objects that are now deleted; the new
    // version forces a refill.
    structureChanged();
}

void Scene::unload() {
    scheduler_.clear();
    // Cleared before the hooks run, so that whatever they create is not woken.
    activated_ = false;
    // Nothing is deleted in this loop, so a hook can still reach the other objects. Indices allow
    // for objects that hooks add.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (size_t j = 0; j < o.components_.size(); ++j) {
            Component& c = *o.components_[j];
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.onDisable();
            }
        }
        for (size_t j = 0; j < o.components_.size(); ++j) removeComponent(*o.components_[j]);
    }
    scheduler_.clear();  // anything the removal hooks started
    for (auto& list : lists_) list.clear();
    resumed_.clear();
    objects_.clear();
    pendingStart_.clear();
    removeObjects_.clear();
    removeComponents_.clear();
    timedRemovals_.clear();
    templates_.reset();
    structureChanged();
}

// ---------------------------------------------------------------- copies

GameObject& Scene::instantiate(const GameObject& original, std::optional<Vec3> position, std::optional<Quat> rotation,
                               GameObject* parent) {
    // Listed before any copy is made; with a parent inside the original, the copies would
    // otherwise be copied too.
    std::vector<const GameObject*> source;
    collectPreorder(original, source);
    const Vec3 rootPosition = position.value_or(original.transform().position());
    const Quat rootRotation = rotation.value_or(original.transform().rotation());

    IdMap map;
    std::vector<GameObject*> copies;
    copies.reserve(source.size());
    std::vector<Component*> newComponents;
    // Holds back awake and onEnable, which would otherwise run in attach() while references still
    // point at the originals.
    ++deferWake_;
    for (size_t i = 0; i < source.size(); ++i) {
        const GameObject* s = source[i];
        GameObject* copyParent = parent;
        if (i > 0) {
            // Preorder: the parent was copied earlier in the list.
            size_t p = i;
            // Walks back to the parent's position. For A with children B and C, C at index 2
            // passes B and stops at A, so its copy goes under copies[0].
            while (source[--p] != s->transform().parent()) {
            }
            copyParent = copies[p];
        }
        objects_.push_back(std::make_unique<GameObject>(*this, s->name()));
        GameObject& c = *objects_.back();
        copies.push_back(&c);
        map.add(s->id(), c.id());
        c.tag_ = s->tag_;
        c.layer_ = s->layer_;
        c.activeSelf_ = s->activeSelf_;
        if (copyParent) {
            c.transform_.parent_ = copyParent;
            copyParent->transform_.children_.push_back(&c);
        }
        // Worked out directly, not through refreshActive(), so no hook runs yet. The parent's copy
        // already has its value, thanks to the order of the list.
        c.activeInHierarchy_ = c.activeSelf_ && (!copyParent || copyParent->activeInHierarchy_);
        c.transform_.localPosition_ = s->transform_.localPosition_;
        c.transform_.localRotation_ = s->transform_.localRotation_;
        c.transform_.localScale_ = s->transform_.localScale_;
        for (const auto& sc : s->components_) {
            if (sc->dead_) continue;
            Component& cc = c.attach(sc->cloneComponent());
            map.add(sc->id(), cc.id());
            newComponents.push_back(&cc);
        }
    }
    GameObject& root = *copies.front();
    // Done after linking, so that the requested position and rotation hold whatever the new parent
    // is.
    root.transform().setPosition(rootPosition);
    root.transform().setRotation(rootRotation);
    if (original.transform().parent() && !parent) {
        // A live copy keeps its world scale when it lands at the scene root.
        root.transform_.localScale_ = original.transform().lossyScale();
    }

    map.seal();
    RemapVisitor remap(map);
    // Waits until all copies exist, because a component may refer to an object that comes later in
    // the list.
    for (Component* c : newComponents) c->reflect(remap);
    --deferWake_;
    structureChanged();

    // The copy is now complete, so hooks may run, parents before children. An earlier awake can
    // switch a later object off, which is why activity is checked per object.
    if (live_ && activated_ && deferWake_ == 0)
        for (GameObject* o : copies)
            if (o->activeInHierarchy())
                for (size_t j = 0; j < o->components_.size(); ++j) wake(*o->components_[j]);
    return root;
}

// ---------------------------------------------------------------- look-ups

GameObject* Scene::findWithTag(std::string_view tag) const {
    // The first match is the oldest active object with the tag, as objects_ keeps creation order.
    const std::vector<GameObject*>& found = objectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

// Returns a copy, which the caller may keep while objects come and go.
std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const { return objectsWithTag(tag); }

// Returns the cached list itself. It may be refilled or dropped by a later tag look-up, so it must
// not be held across one or while hooks run.
const std::vector<GameObject*>& Scene::objectsWithTag(std::string_view tag) const {
    auto it = std::find_if(tagged_.begin(), tagged_.end(), [&](const Tagged& t) { return t.tag == tag; });
    if (it == tagged_.end()) {
        // A handful of tags are asked for each frame; one made up at run time (the
        // console) must not make the list grow for good.
        constexpr size_t kMostTags = 16;
        if (tagged_.size() >= kMostTags) tagged_.clear();
        tagged_.push_back({std::string(tag), UINT64_MAX, {}});
        it = tagged_.end() - 1;
    }
    // A tag, activity or object change gives a new version; until then repeated look-ups cost no
    // walk over the objects.
    if (it->version != structureVersion_) {
        it->items.clear();
        for (const auto& o : objects_)
            if (o->activeInHierarchy_ && o->tag_ == tag) it->items.push_back(o.get());
        it->version = structureVersion_;
    }
    return it->items;
}

// Searches afresh on each call: setName() does not notify the scene, so a cache by name could go
// stale.
GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Scene::findPath(std::string_view path) const {
    size_t slash = path.find('/');
    // For "Menu/Play" this is "Menu", and "Play" is left to the transform's find. Without a slash
    // it is the whole path.
    std::string_view first = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->transform_.parent_ || o->name_ != first) continue;
        if (slash == std::string_view::npos) return o.get();
        // Several roots may share a name, so a miss below one goes on to the next. Inactive roots
        // are searched as well.
        if (GameObject* found = o->transform_.find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform_.parent_) out.push_back(o.get());
    return out;
}

}  // namespace eng
