/*
 * Keeps the process-wide table that turns ids into live objects. Construction takes a slot,
 * destruction frees it and changes its generation, and find() compares generations, so an id kept
 * too long yields nullptr instead of the slot's next occupant.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

struct ObjectTable {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never used
    uint32_t firstFree = 0;
    uint32_t live = 0;

    ObjectId add(Object* o) {
        uint32_t index = firstFree;
        if (index != 0) {
            firstFree = slots[index].nextFree;
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].object = o;
        ++live;
        return {index, slots[index].generation};
    }

    void remove(ObjectId id) {
        Slot& s = slots[id.index];
        s.object = nullptr;
        if (++s.generation == 0) s.generation = 1;  // generation 0 means "empty"
        // Freed slots form a list through nextFree, last freed first; 0 ends it, as slot 0 is
        // never handed out.
        s.nextFree = firstFree;
        firstFree = id.index;
        --live;
    }
};

ObjectTable& table() {
    // Built on first use, so objects with static storage can register before main.
    static ObjectTable t;
    return t;
}

}  // namespace

Object::Object() : id_(table().add(this)) {}
Object::Object(const Object&) : id_(table().add(this)) {}
Object::~Object() { table().remove(id_); }

Object* Object::find(ObjectId id) {
    const ObjectTable& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

uint32_t Object::liveCount() { return table().live; }

}  // namespace eng
