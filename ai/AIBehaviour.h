#pragma once

#include <vector>

#include "core/CoinType.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// One aiming-animation profile of the bot; the computer opponent fills it.
struct TakeAimProfile {};

// A behaviour profile of the bot, as far as the player shell hands it on.
struct BehaviourProfile {
    std::vector<TakeAimProfile> takeAimProfiles;
};

// What a pocket and the computer player report to the computer opponent, a component on the
// computer player's object.
class AIBehaviour : public Engine::Component {
public:
    BehaviourProfile* currentBehaviourProfile = nullptr;
    virtual void OnCoinPocket(CoinType coinType) = 0;
    virtual void CallAciton(CoinType coinType) = 0;
    // The bot's run of pocketed coins ends with its turn.
    virtual void OnResetCoinStreak() {}
};

}  // namespace Kovra::Verivi
