#pragma once

#include "engine/core/Object.h"

namespace eng {

// A reference to an object or component that may be destroyed before the reference is
// dropped. It reads as empty (get() == nullptr) once its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : id_(target ? target->id() : ObjectId{}) {}  // NOLINT: implicit on purpose
    Handle(T& target) : id_(target.id()) {}                         // NOLINT

    // For code that already checked the type (the clone remapper, the console).
    static Handle fromId(ObjectId id) {
        Handle h;
        h.id_ = id;
        return h;
    }

    T* get() const { return static_cast<T*>(Object::find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    ObjectId& idRef() { return id_; }
    void reset() { id_ = {}; }

    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }

private:
    ObjectId id_;
};

}  // namespace eng
