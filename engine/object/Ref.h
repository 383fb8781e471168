#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/object/Object.h"

namespace Engine {

// A weak, generation-checked handle to an engine object. It reads as null once the object has
// been destroyed, so statics and long-lived fields never dangle. Never store a raw pointer to a
// scene object beyond the current call; store a Ref.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly
    Ref(T* object) : id_(object != nullptr ? object->GetInstanceID() : ObjectId{}) {}  // NOLINT

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : id_(other.id()) {}  // NOLINT: upcast like a pointer

    T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isAlive() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    // The same target seen as a derived type, or a null handle when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Two handles are equal when they name the same object; two dead handles compare equal to null.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    ObjectId id_;
};

}  // namespace Engine
