#pragma once

#include <vector>

#include "core/CoinType.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// One aiming-animation profile of the bot; the computer opponent fills it.
struct TakeAimProfile {};

// A behaviour profile of the bot, as far as the player shell hands it on and the shot search
// reads it.
struct BehaviourProfile {
    int angleForShotScanning = 0;                 // the search's fan half-width, degrees
    int angleForShotScanningForFollowPocket = 0;  // the widest a following puck may stand off, degrees
    Engine::AnimationCurve shotSelectionAngleCurve;  // preference by cut angle, read on 0..1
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
