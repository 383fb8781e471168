#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// What the striker and its touch button reach of a player's aim action.
class StrikerAimAction : public Engine::Component {
public:
    // The last value the placement slider reported, stored as it came (not clamped).
    float currentRatio = 0.0f;
    virtual void InputManager_onPointerDown() = 0;
    virtual void InputManager_onPointerUp() = 0;
};

// What the striker reaches of a player's input actions.
class ActionHandler : public Engine::Component {
public:
    Engine::Ref<StrikerAimAction> strikerAimAction;
};

}  // namespace Kovra::Verivi
