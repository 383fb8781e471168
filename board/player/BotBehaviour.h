#pragma once

#include "board/player/BotProfile.h"
#include "core/CoinType.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// What a pocket and the computer player report to the bot's behaviour, a component on the computer
// player's object: the computer opponent's behaviours implement it.
class BotBehaviour : public Engine::Component {
public:
    BehaviourProfile* currentBehaviourProfile = nullptr;

    // Draws the bot's profile for a match against the computer: the difficulty (easy 0, medium 1,
    // hard 2) and the kind of match (plain 0, online-looking 1).
    virtual void SetAIBehaviour(int behaviourProfileMode, int gameModeOfProfiles) = 0;

    // A puck left the board in a bot match.
    virtual void OnCoinPocket(CoinType coinType) = 0;
    // The same pocket, for a bot shown as an online player.
    virtual void CallAciton(CoinType coinType) = 0;
    // The bot's run of pocketed coins ends with its turn.
    virtual void OnResetCoinStreak() {}
};

}  // namespace Kovra::Verivi
