/*
 * Plays the shot it was given and, on the way, installs a callback on the bot that tests whether
 * to end the match. The callback receives a coin type, adds that coin to the running game's counts
 * and compares the coins left on each side with the two thresholds.
 */
#include "ai/behaviour/LeaveMatchBehaviour.h"

#include <utility>

#include "ai/AIAssetReader.h"
#include "ai/behaviour/AIBehaviour.h"
#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "core/IGameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

void LeaveMatchBehaviour::ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                           std::function<void()> onComplete) {
    // A bot whose behaviour is not an AIBehaviour gets no quit test but still plays its shot.
    if (auto* behaviour = dynamic_cast<AIBehaviour*>(player.aiBehaviour.get())) {
        // The callback stays installed for the bot's life, which a behaviour asset need not share:
        // it carries the thresholds, not the asset.
        const int maxLeft = maxNumberOfLeftCoinsOfOpponent;
        const int minLeft = minNumberOfLeftCoinsOfAI;
        // Each execution replaces the previous callback, so repeated turns do not stack up tests.
        behaviour->actionForBehaviour = [maxLeft, minLeft](CoinType type) {
            CheckIfAICanLeaveTheMatch(type, maxLeft, minLeft);
        };
    }
    ExecuteTakeAimProfile(player, selector, action, std::move(onComplete));
}

void LeaveMatchBehaviour::CheckIfAICanLeaveTheMatch(CoinType type) const {
    CheckIfAICanLeaveTheMatch(type, maxNumberOfLeftCoinsOfOpponent, minNumberOfLeftCoinsOfAI);
}

void LeaveMatchBehaviour::CheckIfAICanLeaveTheMatch(CoinType type, int maxLeftOfOpponent, int minLeftOfAI) {
    const BaseGameMode* mode = BaseGameMode::Running();
    if (mode == nullptr || mode->teams.size() < 2 || mode->teams[0] == nullptr || mode->teams[1] == nullptr) return;
    // The first side is the person's, the second the bot's.
    PlayerTeam* person = mode->teams[0];
    PlayerTeam* bot = mode->teams[1];
    // The counts do not include the coin that just dropped, so it is added here; a coin of neither
    // side's type adds nothing.
    const int a = GetCoinCount(person) + (type == person->coinType ? 1 : 0);
    const int b = GetCoinCount(bot) + (type == bot->coinType && type != person->coinType ? 1 : 0);
    // Both comparisons are strict. With thresholds 3 and 5, a person at 6 who drops one more has 9
    // - 7 = 2 left, and a bot at 3 has 6 left, so the test passes; a bot at 4 has 5 left and it
    // fails.
    if (kCoinsPerSide - a < maxLeftOfOpponent && kCoinsPerSide - b > minLeftOfAI && IGameManager::Instance)
        IGameManager::Instance->ForceWinForAI();
}

int LeaveMatchBehaviour::GetCoinCount(PlayerTeam* team) {
    BaseVeriviGame* game = BaseVeriviGame::Running();
    return game != nullptr ? game->GetCoinCount(team) : 0;
}

void LeaveMatchBehaviour::Read(AIAssetReader& reader) {
    maxNumberOfLeftCoinsOfOpponent = reader.Int("maxNumberOfLeftCoinsOfOpponent");
    minNumberOfLeftCoinsOfAI = reader.Int("minNumberOfLeftCoinsOfAI");
}

}  // namespace Kovra::Verivi
