#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;

// Casts of components by a dense number per most-derived class instead of dynamic_cast, whose
// walk of the class graph compares type names with strcmp and dominated the frame's component
// lookups. A component learns its class's number on its first cast; each target type keeps, per
// number, whether a component of that class is one and where the target sits in it, found once
// by dynamic_cast: within one most-derived class that place never changes. Main thread only, as
// every component is.
class ComponentType {
public:
    // The number of the most-derived class of `component` (a fully constructed one). Defined
    // beside Component (Component.h), whose field it reads.
    static inline int Of(const Component& component);

    // What dynamic_cast<T*> gives, nullptr included.
    template <class T>
    static T* Cast(Component* component);
    template <class T>
    static const T* Cast(const Component* component) {
        return Cast<std::remove_const_t<T>>(const_cast<Component*>(component));
    }

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();

    static int Register(const std::type_info& type);
    // Per class number: kUnknown, kNotA, or the byte offset of the T inside the component.
    template <class T>
    static std::vector<std::ptrdiff_t>& Offsets() {
        static std::vector<std::ptrdiff_t> offsets;
        return offsets;
    }
    template <class T>
    static std::ptrdiff_t Learn(Component* component);
};

}  // namespace Engine

namespace Engine {

template <class T>
T* ComponentType::Cast(Component* component) {
    using Target = std::remove_const_t<T>;
    if (component == nullptr) return nullptr;
    const auto number = static_cast<std::size_t>(Of(*component));
    std::vector<std::ptrdiff_t>& offsets = Offsets<Target>();
    if (number >= offsets.size()) offsets.resize(number + 1, kUnknown);
    std::ptrdiff_t offset = offsets[number];
    if (offset == kUnknown) offset = offsets[number] = Learn<Target>(component);
    if (offset == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

template <class T>
std::ptrdiff_t ComponentType::Learn(Component* component) {
    T* target = dynamic_cast<T*>(component);
    if (target == nullptr) return kNotA;
    return reinterpret_cast<char*>(target) - reinterpret_cast<char*>(component);
}

}  // namespace Engine
