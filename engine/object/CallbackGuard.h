#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Boundary.h"
#include "engine/object/Object.h"

namespace Engine {

class Component;

// The engine's boundary around one callback of a component (a lifecycle call, a UI or trigger
// handler): what escapes it is logged with the callback, the component's type and its object's
// name, and the call is dropped.
class CallbackGuard {
public:
    CallbackGuard() = delete;

    template <class Work>
    static bool Run(const Object* component, std::string_view callback, Work&& work) {
        const ObjectId id = component->GetInstanceID();
        return Boundary::Run([id, callback] { return Describe(id, callback); }, std::forward<Work>(work));
    }

    // "Update of Game::Thing on 'Board'"; the callback may have destroyed the component.
    static std::string Describe(ObjectId id, std::string_view callback);
};

}  // namespace Engine
