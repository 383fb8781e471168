#pragma once

#include <optional>

#include "ai/behaviour/RankData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "rules/IPlayerRank.h"

namespace Kovra::Verivi {

class OfflineAIGameMode;

// Turns the player's record (games, wins, recent activity) into the player's rank and the strength
// of the bot to match against the player, and gives the strength of an online-looking bot's
// profile from a win streak and the chosen room. One for the whole run; the derived fields keep
// their last computed values until the next computation.
class RankCalculator : public Engine::Component, public IPlayerRank {
public:
    static inline Engine::Ref<RankCalculator> Instance;

    RankData rankData;
    int totalNumberOfGames = 0;
    int gameWinPercentage = 0;
    float gamesPerDay = 1.0f;
    int totalNumberOfGamesPlayedIn5Days = 0;
    float factorForLast5DaysGame = 0.0f;
    float numberOfGamesPlayedFactor = 0.0f;
    int newAlgoRank = 0;
    int finalRank = 0;
    int minRank = 0;
    int maxRank = 500;
    int botOpponentValue = 0;

    // The mode of matches against the computer, whose profile table bounds the strengths.
    Engine::Ref<OfflineAIGameMode> computerGameMode;

    int FinalRank() const override { return finalRank; }

    // The profile strength for a one-against-one online-looking bot: the streak plus the selected
    // room's id, kept within the online-bot profiles.
    int GetBotIndex(int winStreak) const;
    // Recomputes every derived field from the player's record.
    void CalculateRankData();
    int GetMultiPlierForRank() const;
    void CalculateMinAndMaxOffset();
    void CalculateRankForBot();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Binding<IPlayerRank>::Scope> binding_;
};

}  // namespace Kovra::Verivi
