#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// A singleton component base: the first object made becomes Instance, later ones change nothing.
// The game's managers keep their own Instance fields instead.
template <class T>
class BaseManager : public Engine::Component {
public:
    static inline Engine::Ref<T> Instance;

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<T>(static_cast<T*>(this));
    }
};

}  // namespace Kovra::Verivi
