#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

// One reference field, seen without its static type: the id it holds and a test of
// whether an object may be stored in it (the field's type).
struct RefSlot {
    ObjectId& id;
    bool (*accepts)(const Object*);
};

// A list of references (a vector of handles), seen without its static type.
class RefList {
public:
    virtual ~RefList() = default;
    virtual size_t size() const = 0;
    virtual ObjectId& at(size_t i) = 0;
    virtual void resize(size_t n) = 0;
    virtual bool accepts(const Object* o) const = 0;
};

namespace detail {
template <class T>
bool acceptsType(const Object* o) {
    return dynamic_cast<const T*>(o) != nullptr;
}

template <class T>
class HandleList final : public RefList {
public:
    explicit HandleList(std::vector<Handle<T>>& v) : v_(v) {}
    size_t size() const override { return v_.size(); }
    ObjectId& at(size_t i) override { return v_[i].idRef(); }
    void resize(size_t n) override { v_.resize(n); }
    bool accepts(const Object* o) const override { return acceptsType<T>(o); }

private:
    std::vector<Handle<T>>& v_;
};
}  // namespace detail

// The one list of a component's fields and argument-less operations. A component's
// reflect() calls field() once per field, in declaration order, then operation() for
// each public operation. The same walk serves template copying (references remapped
// into the copy), the console's reads and writes, and inspection.
//
// Visitors override the visit() kinds they care about; the rest are ignored. Components
// only ever call field() and operation().
class Reflector {
public:
    virtual ~Reflector() = default;

    template <class T>
    void field(std::string_view name, T& v) {
        if constexpr (std::is_enum_v<T>) {
            // Enumerations are seen as their integer value.
            int i = static_cast<int>(v);
            visit(name, i);
            v = static_cast<T>(i);
        } else {
            visit(name, v);
        }
    }
    template <class T>
    void field(std::string_view name, Handle<T>& h) {
        visitReference(name, RefSlot{h.idRef(), &detail::acceptsType<T>});
    }
    template <class T>
    void field(std::string_view name, std::vector<Handle<T>>& v) {
        detail::HandleList<T> list(v);
        visitReferences(name, list);
    }
    // `op` is a member function of the component taking no arguments.
    template <class C, class R>
    void operation(std::string_view name, C* self, R (C::*op)()) {
        visitOperation(name, [self, op] { (self->*op)(); });
    }

protected:
    virtual void visit(std::string_view, bool&) {}
    virtual void visit(std::string_view, int&) {}
    virtual void visit(std::string_view, float&) {}
    virtual void visit(std::string_view, std::string&) {}
    virtual void visit(std::string_view, Vec2&) {}
    virtual void visit(std::string_view, Vec3&) {}
    virtual void visit(std::string_view, Quat&) {}
    virtual void visit(std::string_view, Color&) {}
    virtual void visit(std::string_view, std::vector<int>&) {}
    virtual void visit(std::string_view, std::vector<float>&) {}
    virtual void visit(std::string_view, std::vector<std::string>&) {}
    virtual void visit(std::string_view, std::vector<Vec3>&) {}
    virtual void visitReference(std::string_view, RefSlot) {}
    virtual void visitReferences(std::string_view, RefList&) {}
    virtual void visitOperation(std::string_view, const std::function<void()>&) {}
};

}  // namespace eng
