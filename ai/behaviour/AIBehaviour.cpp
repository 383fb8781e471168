/*
 * Picks the bot's profile by game mode and grade, runs it, and counts the coins the bot pockets in
 * a row. profile_ shares ownership of the chosen profile and currentBehaviourProfile is a plain
 * pointer to the same object, so the two have to change together. The streak relies on
 * OnCoinPocket being called before the OnResetCoinStreak it is to survive.
 */
#include "ai/behaviour/AIBehaviour.h"

#include <utility>

#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "core/Logger.h"

namespace Kovra::Verivi {

void AIBehaviour::SetAIBehaviour(int behaviourProfileMode, int gameModeOfProfiles) {
    profile_ = GetBehaviourProfile(static_cast<BehaviourProfileMode>(behaviourProfileMode), gameModeOfProfiles);
    currentBehaviourProfile = profile_.get();
}

void AIBehaviour::SetAIBehaviour(std::shared_ptr<BaseBehaviourProfile> profile) {
    // Logged before the move below, which leaves profile empty.
    Logger::Log("Selected Bot : " + (profile ? profile->name : std::string()));
    profile_ = std::move(profile);
    currentBehaviourProfile = profile_.get();
}

std::shared_ptr<BaseBehaviourProfile> AIBehaviour::GetBehaviourProfile(BehaviourProfileMode mode, int gameModeOfProfiles) {
    if (!aiProfiles) return nullptr;
    for (const AIBehavioursProfilesInfo& info : aiProfiles->aIBehavioursProfilesInfos) {
        if (info.gameModeOfProfiles != gameModeOfProfiles) continue;
        for (const AIBehaviourDifficultyProfiles& grade : info.aIBehaviourDifficultyProfiles) {
            // An empty list counts as no match, so a later entry of the same grade can still
            // serve.
            if (grade.behaviourProfileMode != mode || grade.aiProfiles.empty()) continue;
            const int count = static_cast<int>(grade.aiProfiles.size());
            return grade.aiProfiles[static_cast<std::size_t>(random_->Range(0, count))];
        }
        // The first entry for the game mode decides; later entries with the same mode aren't
        // searched.
        return aiProfiles->behaviourProfileOfDefaultAI;
    }
    return aiProfiles->behaviourProfileOfDefaultAI;
}

void AIBehaviour::ExecuteBehaviour(AIPlayer* player, AIAimProfileSelector* selector, AIStrikerAimAction* action,
                                   std::function<void()> onComplete) {
    // If a piece is absent the call returns without running onComplete.
    if (!profile_ || player == nullptr || selector == nullptr || action == nullptr) return;
    profile_->ExecuteRandomAIBehaviour(*player, *selector, *action, std::move(onComplete));
}

void AIBehaviour::OnCoinPocket(CoinType coinType) {
    IMatchMode* mode = IMatchHost::Mode();
    if (mode == nullptr) return;
    const auto& players = mode->Players();
    // The player at index 1 is taken as the bot, and coins count only while it is the current
    // player.
    if (players.size() < 2 || players[1] == nullptr || mode->CurrentPlayer() != players[1]) return;
    const PlayerTeam* botTeam = players[1]->team;
    // The king and the opponent's coins never count.
    if (botTeam == nullptr || coinType != botTeam->coinType) return;
    isMyTurn = true;
    ++currentCoinStreak;
}

void AIBehaviour::OnResetCoinStreak() {
    // isMyTurn marks a coin counted since the last reset. Two coins and then a reset keep the
    // streak at 2; another reset with no coin between sets it to 0.
    if (isMyTurn) {
        isMyTurn = false;
        return;
    }
    currentCoinStreak = 0;
}

void AIBehaviour::CallAciton(CoinType coinType) {
    if (actionForBehaviour) actionForBehaviour(coinType);
}

void AIBehaviour::AddActionToBehaviour(std::function<void(CoinType)> action) {
    // Replaces the stored action instead of adding to it; an empty one leaves the old action in
    // place.
    if (action) actionForBehaviour = std::move(action);
}

}  // namespace Kovra::Verivi
