#pragma once

#include <functional>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// One greeting popup waiting for its turn: `action` opens the popup if it is due, and the queue
// waits while `holderObject` (the popup's object) is active in the scene.
struct UIPopUpAction {
    std::function<void()> action;
    Engine::Ref<Engine::GameObject> holderObject;
};

}  // namespace Kovra::Verivi
