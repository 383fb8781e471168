#pragma once

#include "board/player/ExactCloneable.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class ActionHandler;

enum class ActionType { NONE = 0, ROTATE_COINS = 1, STRIKER_AIM = 2, STRIKER_POWER = 3 };

// One input action of a player. The engine runs an action's steps only while its component is
// enabled, so activating an action is what switches its input on.
class BaseAction : public ExactCloneable<BaseAction> {
public:
    // A label of the template; nothing decides on it.
    ActionType type = ActionType::NONE;
    bool isActive = false;
    Engine::Ref<ActionHandler> actionHandler;

    virtual void Init(ActionHandler* handler);
    virtual bool CanActive();
    virtual void Activate();
    virtual void Deactivate();

    void RemapReferences(const Engine::CloneContext& ctx) override;
};

}  // namespace Kovra::Verivi
