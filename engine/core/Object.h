#pragma once

#include <cstdint>

namespace eng {

// Identity of a live object or component: a slot index plus the slot's generation.
// Generation 0 never names anything, so a default ObjectId is empty.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

// Base of everything a handle can point at (scene objects and components). Each
// instance takes a slot in one process-wide table when it is constructed and frees it
// when it is destroyed; freeing bumps the slot's generation, so every handle to the
// old occupant reads empty from then on. Copies get a slot of their own.
// The table is not thread-safe: the engine runs on one thread.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // The live object in the slot, or nullptr when `id` is empty or stale.
    static Object* find(ObjectId id);
    // Number of objects alive in the table (for tests and memory figures).
    static uint32_t liveCount();

protected:
    Object();
    Object(const Object&);

private:
    ObjectId id_;
};

}  // namespace eng
