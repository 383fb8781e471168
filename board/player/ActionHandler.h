#pragma once

#include "board/player/ExactCloneable.h"
#include <vector>

#include "board/player/BaseAction.h"
#include "board/player/NullAction.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/StrikerPowerAction.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class BasePlayer;

// Switches a player between its input actions: idle, aim, power.
class ActionHandler : public ExactCloneable<ActionHandler> {
public:
    std::vector<Engine::Ref<BaseAction>> actions;
    Engine::Ref<NullAction> nullAction;
    Engine::Ref<StrikerAimAction> strikerAimAction;
    Engine::Ref<StrikerPowerAction> strikerPowerAction;
    Engine::Ref<BaseAction> currentAction;
    Engine::Ref<BasePlayer> player;

    void Init(BasePlayer* owner);
    // The only way actions change; asking for the current one again does nothing.
    void ActivateAction(BaseAction* action);

    void RemapReferences(const Engine::CloneContext& ctx) override;
};

}  // namespace Kovra::Verivi
