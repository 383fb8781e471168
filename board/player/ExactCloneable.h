#pragma once

#include <memory>
#include <typeinfo>

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// Copy support for a component class that others derive from: a derived class that brings no copy
// of its own is left out of the clone (with the engine's error) instead of being copied as its base.
template <class Self, class Base = Engine::Component>
class ExactCloneable : public Engine::Cloneable<Self, Base> {
public:
    using Engine::Cloneable<Self, Base>::Cloneable;
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        if (typeid(*this) != typeid(Self)) return nullptr;
        return Engine::Cloneable<Self, Base>::CloneComponent();
    }
};

}  // namespace Kovra::Verivi
