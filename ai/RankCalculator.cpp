/*
 * Computes a rank from the player's games and wins, then turns it into the strength of the bot to
 * play against. CalculateRankData drives the work: it fills the shared fields in order and ends
 * with the offset step, which takes the strength from small tables for newcomers and from the rank
 * for players with ten games or more. GetBotIndex stands apart and uses only the streak, the room
 * and the number of profiles.
 */
#include "ai/RankCalculator.h"

#include <algorithm>
#include <cmath>

#include "ai/behaviour/AIProfiles.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "engine/math/Mathf.h"
#include "rules/OfflineAIGameMode.h"

namespace Kovra::Verivi {

void RankCalculator::Awake() {
    // The first calculator to wake keeps the place. A later one never binds, so its OnDestroy
    // resets an empty scope.
    if (Instance) return;
    Instance = Engine::Ref<RankCalculator>(this);
    binding_.emplace(IPlayerRank::Instance, *this);
}

void RankCalculator::OnDestroy() { binding_.reset(); }

int RankCalculator::GetBotIndex(int winStreak) const {
    const IGameManager* game = IGameManager::Instance.get();
    const auto room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
    // Without a game manager or a selected room the id counts as 0, and the streak alone decides.
    const int roomId = room ? room->roomId : 0;
    const OfflineAIGameMode* mode = computerGameMode.get();
    const AIProfiles* profiles = mode != nullptr ? mode->aiProfiles.get() : nullptr;
    const int count = profiles != nullptr ? static_cast<int>(profiles->aiProfilesForOnlineBots.size()) : 0;
    // Returning early also protects the clamp below, whose upper bound would be -1, under its
    // lower bound.
    if (count == 0) {
        Logger::LogError("GetBotIndex: there are no online-bot profiles; strength 0");
        return 0;
    }
    // With 10 profiles, streak 4 in room 3 gives 7, while streak 9 in room 3 gives 12, cut to 9.
    return std::clamp(winStreak + roomId, 0, count - 1);
}

void RankCalculator::CalculateRankData() {
    const DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return;
    const int games = data->revaroPlayerData.totalGames;
    const int wins = data->revaroPlayerData.totalWin;
    // Stored before the rank is worked out, because the multiplier lookup and the offset step read
    // this field, not the local.
    totalNumberOfGames = games;
    if (games != 0) {
        const float g = static_cast<float>(games);
        gameWinPercentage = Engine::Mathf::RoundToInt(static_cast<float>(wins) * 100.0f / g);
        // For example, 20 games in 5 days against 2 per day gives 20 / 5 / 2 * 250 = 500.
        factorForLast5DaysGame = static_cast<float>(totalNumberOfGamesPlayedIn5Days) / 5.0f / gamesPerDay * 250.0f;
        // Grows slowly with experience: 100 games give 1.1, and from 700 games on it stays at 1.7.
        numberOfGamesPlayedFactor = std::clamp((g / 100.0f + 10.0f) / 10.0f, 1.0f, 1.7f);
        // With 100 games, 50 wins and a multiplier of 2 this is 1.1 * 100 / 10 * 15 + 2 * 50 =
        // 265; the cast drops any fraction.
        newAlgoRank = static_cast<int>(numberOfGamesPlayedFactor * g / 10.0f * 15.0f +
                                       static_cast<float>(GetMultiPlierForRank()) * static_cast<float>(gameWinPercentage));
        finalRank = newAlgoRank;
        // The activity bonus counts only for players past their first 200 games.
        if (games >= 201) finalRank = static_cast<int>(factorForLast5DaysGame + static_cast<float>(newAlgoRank));
    }
    CalculateMinAndMaxOffset();
}

int RankCalculator::GetMultiPlierForRank() const {
    for (std::size_t i = 0; i < rankData.gameRange.size() && i < rankData.multiplier.size(); ++i) {
        if (rankData.gameRange[i].Holds(totalNumberOfGames)) return rankData.multiplier[i];
    }
    // A count that no range holds takes the last multiplier; an empty table gives 0, so the win
    // percentage adds nothing.
    return rankData.multiplier.empty() ? 0 : rankData.multiplier.back();
}

void RankCalculator::CalculateMinAndMaxOffset() {
    if (totalNumberOfGames > 9) {
        if (rankData.offsetData.size() < 6) return;
        const VectorInt offset = rankData.offsetData[5];
        // The y offset sets the lower bound and x the upper one: rank 265 with offsets x = 20 and
        // y = 50 gives 215 and 245. Only the lower bound is kept from going below 0.
        minRank = std::max(finalRank - offset.y, 0);
        maxRank = finalRank - offset.x;
        CalculateRankForBot();
    } else if (totalNumberOfGames < static_cast<int>(rankData.firstFive.size())) {
        botOpponentValue = rankData.firstFive[static_cast<std::size_t>(std::max(totalNumberOfGames, 0))];
    } else if (rankData.fiveToTen.size() >= 4) {
        std::size_t step = 3;
        // The percentage is already rounded: 8 wins in 9 games is 89 and takes step 1.
        if (gameWinPercentage == 100) {
            step = 0;
        } else if (gameWinPercentage >= 80) {
            step = 1;
        } else if (gameWinPercentage >= 70) {
            step = 2;
        }
        botOpponentValue = rankData.fiveToTen[step];
    }
}

void RankCalculator::CalculateRankForBot() {
    for (std::size_t i = 0; i < rankData.botRankData.size() && i < rankData.botIndex.size(); ++i) {
        // Only the lower bound is looked up, and the first range holding it wins. When none does,
        // botOpponentValue keeps its earlier value.
        if (rankData.botRankData[i].Holds(minRank)) {
            botOpponentValue = rankData.botIndex[i];
            return;
        }
    }
}

}  // namespace Kovra::Verivi
