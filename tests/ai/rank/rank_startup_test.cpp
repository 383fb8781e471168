#include <gtest/gtest.h>

#include "ai/RankCalculator.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/RevaroPlayerData.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "tests/flow/startup/support/StartupPhone.h"

namespace {

using namespace Kovra::Verivi;
using StartupTest::StartupPhone;

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

// A returning guest with 12 games, 9 of them won, on the phone before the launch.
void TwelveGamesNineWins() {
    StartupTest::ReturningGuest();
    auto record = Engine::JsonUtility::FromJson<RevaroPlayerData>(Engine::PlayerPrefs::GetString(Constants::PLAYER_DATA_PREFS));
    ASSERT_TRUE(record.has_value());
    record->totalGames = 12;
    record->totalWin = 9;
    Engine::PlayerPrefs::SetString(Constants::PLAYER_DATA_PREFS, Engine::JsonUtility::ToJson(*record));
}

// The shipped table (assets/ai/rankdata.json), by hand: 12 games at 75 % with the multiplier 3 of
// the first 20 games rank ⌊1.012 × 1.2 × 15 + 225⌋ = 243, whose band start 243 − 60 lies in the
// band of strength 1; after a win, 13 games at 77 % rank ⌊1.013 × 1.3 × 15 + 231⌋ = 250.
TEST(RankUpToDate, TheStartUpAndEachBookedResultRecomputeTheRankFromTheRecord) {
    StartupPhone phone(TwelveGamesNineWins);
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    ASSERT_TRUE(RankCalculator::Instance) << "the run's rank calculator";
    const RankCalculator& rank = *RankCalculator::Instance;
    ASSERT_EQ(DataManager::Instance->revaroPlayerData.totalGames, 12);
    EXPECT_EQ(rank.totalNumberOfGames, 12);
    EXPECT_EQ(rank.gameWinPercentage, 75);
    EXPECT_EQ(rank.finalRank, 243);
    EXPECT_EQ(rank.minRank, 183);
    EXPECT_EQ(rank.maxRank, 303);
    EXPECT_EQ(rank.botOpponentValue, 1);

    UserHandler::Instance->AddGameDataToRevaroConnect(true);
    EXPECT_EQ(rank.totalNumberOfGames, 13);
    EXPECT_EQ(rank.gameWinPercentage, 77);
    EXPECT_EQ(rank.finalRank, 250);
    EXPECT_EQ(rank.minRank, 190);
    EXPECT_EQ(rank.botOpponentValue, 1);
}

}  // namespace
