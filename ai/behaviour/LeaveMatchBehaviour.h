#pragma once

#include "ai/behaviour/BaseBehaviour.h"
#include "core/CoinType.h"

namespace Kovra::Verivi {

class PlayerTeam;

// Quits a lost match: from its first use on, every coin pocketed by either side runs the quit
// test, which ends the match with the person as winner once the person is close to clearing the
// board while the bot still has many coins left. The shot itself is played as searched.
class LeaveMatchBehaviour : public BaseBehaviour {
public:
    // Coins per side the quit test counts from, in every rule variant.
    static constexpr int kCoinsPerSide = 9;

    // The test passes while the person has fewer coins left than this ...
    int maxNumberOfLeftCoinsOfOpponent = 0;
    // ... and the bot more than this.
    int minNumberOfLeftCoinsOfAI = 0;

    void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                          std::function<void()> onComplete) override;
    void Read(AIAssetReader& reader) override;

    // The quit test for a coin of `type` that just dropped, before the turn end credits it.
    void CheckIfAICanLeaveTheMatch(CoinType type) const;
    // The running variant's count for the side; 0 without a variant.
    static int GetCoinCount(PlayerTeam* team);

private:
    static void CheckIfAICanLeaveTheMatch(CoinType type, int maxLeftOfOpponent, int minLeftOfAI);
};

}  // namespace Kovra::Verivi
