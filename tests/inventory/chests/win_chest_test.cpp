/*
 * Drives the win counter to its goal and claims the chest, then checks the progress kept by the
 * chest data manager. The goal is two wins until isFirstWinChestClaimed is 1, and five from then
 * on. SlotWorld must be built first in each test, since it creates the objects behind
 * WinChestManager::Instance.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "inventory/chests/WinChestManager.h"
#include "tests/inventory/chests/support/SlotWorld.h"

namespace {

using namespace ChestTest;

void Wins(int n) {
    for (int i = 0; i < n; ++i) WinChestManager::Instance->IncreaseWinProgress();
}

TEST(WinChest, ANewPlayerNeedsTwoWinsForTheFirstChestAndFiveForEveryLaterOne) {
    SlotWorld w;
    WinChestManager& win = *WinChestManager::Instance;
    Wins(1);
    EXPECT_FALSE(win.CanClaim());
    Wins(1);
    EXPECT_TRUE(win.CanClaim());

    // The claim sets the tutorial flag, so the same four wins that would have passed the goal of
    // two now fall short.
    win.ClaimChest();
    EXPECT_EQ(w.data->tutorialStateData.isFirstWinChestClaimed, 1);
    EXPECT_FALSE(ChestCardReveal::Cards().empty());
    EXPECT_EQ(ChestCardReveal::OpenedChestType(), ChestType::GOLD);
    EXPECT_EQ(w.chests->GetWinChestProgress(), 0);
    EXPECT_EQ(w.chests->GetWinChestClaimedCount(), 1);
    Wins(4);
    EXPECT_FALSE(win.CanClaim());
    Wins(1);
    EXPECT_TRUE(win.CanClaim());
}

TEST(WinChest, ClaimingRestartsTheCountFromNothingAndAFriendsWinCountsNothing) {
    SlotWorld w;
    w.data->tutorialStateData.isFirstWinChestClaimed = 1;
    // Two wins beyond the goal of five: the claim drops the surplus, leaving 0 and not 2.
    Wins(7);
    EXPECT_EQ(w.chests->GetWinChestProgress(), 7);
    WinChestManager::Instance->ClaimChest();
    EXPECT_EQ(w.chests->GetWinChestProgress(), 0);

    w.game->matchMode = MatchMode::FRIENDLY_MATCH;
    Wins(1);
    EXPECT_EQ(w.chests->GetWinChestProgress(), 0);
    // The counter is saved with the chest state.
    w.game->matchMode = MatchMode::NORMAL;
    Wins(2);
    // Restart destroys the records root and loads again, so the 2 can only come from the stored
    // settings.
    w.Restart();
    EXPECT_EQ(w.chests->GetWinChestProgress(), 2);
}

// The manager is made with the menu scene, before the start-up chain loads the tutorial flags: a
// returning player whose flags arrive afterwards still needs five wins.
TEST(WinChest, TheGoalFollowsTutorialFlagsLoadedAfterTheManagerWasMade) {
    SlotWorld w;
    EXPECT_EQ(WinChestManager::Instance->GoalToWin(), 2);
    TutorialStateData returning;
    returning.chestTutorial = 1;
    returning.isFirstWinChestClaimed = 1;
    Engine::PlayerPrefs::SetString("TutorialStateData", Engine::JsonUtility::ToJson(returning));
    w.data->LoadTutorialsData();
    Wins(2);
    EXPECT_EQ(WinChestManager::Instance->GoalToWin(), 5);
    EXPECT_FALSE(WinChestManager::Instance->CanClaim());
}

}  // namespace
