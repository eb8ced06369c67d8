#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Scheduler.h"

namespace eng {

class Engine;

// A scene owns its objects. A live scene runs their lifecycle; a template store (a
// scene that is not live) only holds hierarchies to be copied and never calls a hook.
//
// Removal: destroy() marks an object or component; it is removed at the end of the
// current physics step or frame (flushRemovals). With a delay (scaled seconds) it is
// removed when the delay is over; when several removals are scheduled, the one that
// comes due first wins and the others find nothing to do.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex, bool live = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool live() const { return live_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    // Through a handle: removing what is already gone does nothing.
    template <class T>
    void destroy(const Handle<T>& target, float delay = 0) {
        if (T* t = target.get()) destroy(*t, delay);
    }

    // Copies a hierarchy (from a template store or from this scene) into this scene.
    // References that pointed inside the original point into the copy. Without a pose
    // the copy keeps the original's world pose.
    GameObject& instantiate(const GameObject& original, std::optional<Vec3> position = std::nullopt,
                            std::optional<Quat> rotation = std::nullopt, GameObject* parent = nullptr);

    // Hierarchies to copy at run time, outside the live scene; they die with this scene.
    Scene& templates();

    // Look-ups over active objects, in creation order.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // The same objects, kept from one call to the next while the structure version
    // stands: a script that looks for the main camera each frame (one per man in a crowd)
    // no longer compares the tag of every object of the scene each time. The list holds
    // until the next call or the next change of the structure: copy it (findAllWithTag)
    // to change the scene while going through it.
    const std::vector<GameObject*>& objectsWithTag(std::string_view tag) const;
    GameObject* find(std::string_view name) const;
    // By names from the root, '/' between parent and child; inactive objects included.
    GameObject* findPath(std::string_view path) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Kept from one call to the next while the structure version stands: a script that
    // looks for every component of a type each frame pays for a type test of every
    // component of the scene only after something was added, removed or (de)activated.
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const {
        Found& found = foundFor(&kTypeKey<T>, includeInactive);
        std::vector<T*> out;
        if (found.version == structureVersion_) {
            out.reserve(found.items.size());
            for (void* p : found.items) out.push_back(static_cast<T*>(p));
            return out;
        }
        for (const auto& o : objects_)
            if (includeInactive || o->activeInHierarchy()) o->getComponents(out);
        found.items.assign(out.begin(), out.end());
        found.version = structureVersion_;
        return out;
    }

    // Every object, in creation order; roots only.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;

    Scheduler& scheduler() { return scheduler_; }

    // Changes whenever an object or component is added, marked for removal or removed,
    // or an object is reparented, reordered, activated, deactivated or retagged, or a
    // component is enabled or disabled. Unique across scenes, so that a cache keyed by it
    // never mistakes a new scene for an old one.
    uint64_t structureVersion() const { return structureVersion_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // ---- driven by the engine (the frame order lives in Engine::frame) ----
    // Runs awake and onEnable for everything built so far; until then (while the scene
    // builder runs) additions wait, so that every field is set before awake.
    void activate();
    void runStarts();
    void runPass(Hook hook);
    void dueTimedRemovals();
    void flushRemovals();
    // Removes everything, running onDisable and onDestroy.
    void unload();

    // ---- called by GameObject and Component ----
    void componentAdded(Component& c);
    void enabledChanged(Component& c);
    void activeChanged(GameObject& o, bool nowActive);
    void structureChanged();

    void wake(Component& c);
    void queueStart(Component& c);
    void remove(GameObject& o);
    void removeComponent(Component& c);
    void compactLists();
    void updatesPaused();
    void updatesResumed(Component& c);
    void mergeResumed();

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    bool live_;
    bool activated_ = false;
    int deferWake_ = 0;  // > 0 while a copy is assembled
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> lists_[5];  // one per Hook bit, in bit order
    std::vector<ObjectId> pendingStart_;
    std::vector<ObjectId> removeObjects_;
    std::vector<ObjectId> removeComponents_;
    struct TimedRemoval {
        double due;
        ObjectId id;
    };
    std::vector<TimedRemoval> timedRemovals_;
    bool listsDirty_ = false;
    uint64_t passOrder_ = 0;
    std::vector<ObjectId> resumed_;  // paused components to put back in the update pass
    uint64_t structureVersion_ = 0;
    // The last findComponents of each type: its items (as that type) and the version.
    template <class T>
    static constexpr char kTypeKey = 0;
    struct Found {
        const void* type;
        bool includeInactive;
        uint64_t version = UINT64_MAX;
        std::vector<void*> items;
    };
    Found& foundFor(const void* type, bool includeInactive) const;
    mutable std::vector<Found> found_;
    // The last objectsWithTag of each tag asked for, and the version it was found at.
    struct Tagged {
        std::string tag;
        uint64_t version = UINT64_MAX;
        std::vector<GameObject*> items;
    };
    mutable std::vector<Tagged> tagged_;
    Scheduler scheduler_;
    std::unique_ptr<Scene> templates_;
};

}  // namespace eng
