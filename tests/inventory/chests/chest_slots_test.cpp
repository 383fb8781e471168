/*
 * Takes slot chests through winning, unlocking, skipping, paying and restarting, on a clock the
 * tests move by hand. Win books room ids and turns them into stored chests, StartUnlockingChest
 * starts a slot's timer, and opening a chest empties its slot. The slots and chestSystemData
 * describe the same chests and must agree, since Restart rebuilds the slots from the saved record.
 * phoneClock.Advance moves the time in milliseconds, while StepSeconds and Pass also let the
 * timers run.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Utility.h"
#include "engine/log/Debug.h"
#include "tests/inventory/chests/support/SlotWorld.h"

namespace {

using namespace ChestTest;

int Stored(const SlotWorld& w) { return static_cast<int>(w.chests->chestSystemData.storedChests.size()); }
// Room ids booked by AddRoomId that wait for the next home refresh to become chests.
int Queued(const SlotWorld& w) { return static_cast<int>(w.chests->chestSystemData.collectedRoomIdsToClaimChests.size()); }

TEST(ChestSlots, AWinStoresAChestUntilFourAreHeldAndAFriendsMatchNeverDoes) {
    SlotWorld w;
    w.Win({2, 0, 5});
    EXPECT_EQ(Stored(w), 3);
    EXPECT_EQ(w.Slot(0).chest.roomId, 2);
    EXPECT_EQ(w.Slot(2).chest.roomId, 5);
    EXPECT_EQ(w.Slot(1).chest.chestState, ChestState::STORED);

    ChestDataManager::AddRoomId(1);
    ChestDataManager::AddRoomId(4);  // three stored and one queued: full
    EXPECT_EQ(Queued(w), 1);
    EXPECT_FALSE(w.chests->CanStoreChest());
    EventManager::RaiseOnHomePanelUpdate();
    EXPECT_EQ(Stored(w), 4);
    EXPECT_EQ(w.Slot(3).chest.roomId, 1);
    // With four chests held, the win in room 3 is lost: it is neither stored nor queued for later.
    w.Win({3});
    EXPECT_EQ(Stored(w), 4);
    EXPECT_EQ(Queued(w), 0);

    // Opening one chest for 0 gems frees a slot, so the refusal that follows can only come from
    // the friendly match.
    w.Slot(1).OnClaimWithGems(0);
    w.game->matchMode = MatchMode::FRIENDLY_MATCH;
    EXPECT_FALSE(w.chests->CanStoreChest());
    w.Win({3});
    EXPECT_EQ(Stored(w), 3);
}

// The types come from the cycle in order; the id counts every slot chest ever made, openings
// included, and picks the unlock time, the last one serving every later chest.
TEST(ChestSlots, TheNthChestTakesTheNthUnlockTimeAndTheLastOneAfterwards) {
    SlotWorld w;
    w.chests->rewardChestTypesCycle = {ChestType::BRONZE};
    // The fields are name, type, unlock times in seconds by chest id, and the full gem price.
    w.chests->chestData.chestTypeWiseData = {{"Bronze", ChestType::BRONZE, {10, 20, 30}, 12}};
    const int expected[] = {10, 20, 30, 30, 30, 30};
    for (int n = 0; n < 6; ++n) {
        // The slot is emptied at the end of each round, so every win lands in slot 0 again while
        // the chest id keeps rising.
        w.Win({0});
        ChestSlot& slot = w.Slot(0);
        ASSERT_EQ(slot.chest.chestId, n);
        EXPECT_EQ(slot.unlockTimeText, Utility::GetTimeStringFromSeconds(expected[n]));
        slot.StartUnlockingChest();
        EXPECT_EQ(slot.GetRemainingTime(), expected[n]) << "chest " << n;
        slot.OnClaimWithGems(0);
    }
    // The counter holds the next id to give out: six chests took 0 to 5.
    EXPECT_EQ(w.chests->chestSystemData.chestId, 6);
}

// Seconds are truncated, so a chest with 0.4 s left is unlocked; a timer that ran out while the
// application was closed shows as unlocked right after start-up.
TEST(ChestSlots, AChestIsUnlockedWithUnderASecondLeftAndAfterARestartPastItsTime) {
    SlotWorld w;
    w.chests->chestData.chestTypeWiseData = {{"Bronze", ChestType::BRONZE, {100}, 12}};
    w.chests->rewardChestTypesCycle = {ChestType::BRONZE};
    w.Win({0, 1});
    w.Slot(0).StartUnlockingChest();
    // 99.6 s of the 100 s pass, which leaves 0.4 s and truncates to 0.
    w.phoneClock.Advance(99'600);
    EXPECT_EQ(w.Slot(0).GetRemainingTime(), 0);
    EXPECT_TRUE(w.Slot(0).IsChestUnlocked());
    // Slightly more than a second, so that the slot's timer runs once and writes the unlocked
    // state.
    w.app.StepSeconds(1.1);
    EXPECT_EQ(w.Slot(0).chest.chestState, ChestState::UNLOCKED);

    w.Slot(1).StartUnlockingChest();
    w.Restart();
    // An hour goes by without a step of the application, so the restart itself has to notice that
    // the time is up.
    w.phoneClock.Advance(3'600'000);
    w.Restart();
    EXPECT_EQ(w.Slot(0).chest.chestState, ChestState::UNLOCKED);
    EXPECT_EQ(w.Slot(1).chest.chestState, ChestState::UNLOCKED);
}

// `left` is the number of seconds remaining at the moment of the skip.
struct SkipCase {
    int left;
    ChestState after;
};
class Skip : public ::testing::TestWithParam<SkipCase> {};

TEST_P(Skip, OneSkipUnlocksAChestWithAtMostNinetyMinutesLeft) {
    SlotWorld w;
    w.chests->chestData.chestTypeWiseData = {{"Gold", ChestType::GOLD, {7200}, 48}};
    w.chests->rewardChestTypesCycle = {ChestType::GOLD};
    w.Win({0});
    ChestSlot& slot = w.Slot(0);
    slot.StartUnlockingChest();
    // Leaves exactly `left` seconds on the 7200 s timer: for 5401 the clock moves 1799 s.
    w.phoneClock.Advance((7200 - GetParam().left) * 1000LL);
    slot.SkipTime();
    EXPECT_EQ(slot.chest.chestState, GetParam().after);
    // The stored record must follow the slot, or a restart would bring back the state from before
    // the skip.
    EXPECT_EQ(w.chests->chestSystemData.storedChests[0].chestState, GetParam().after);
    if (GetParam().after == ChestState::UNLOCKING) {
        // A skip takes off 5400 s, so 7200 leaves 1800 and 5401 leaves 1.
        EXPECT_EQ(slot.GetRemainingTime(), GetParam().left - 5400);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Skip,
                         ::testing::Values(SkipCase{7200, ChestState::UNLOCKING}, SkipCase{5401, ChestState::UNLOCKING},
                                           SkipCase{5400, ChestState::UNLOCKED}, SkipCase{30, ChestState::UNLOCKED}));

// `left` matters only for an unlocking chest; `walkthroughDone` is 0 while the chest walkthrough
// is still running.
struct PriceCase {
    bool unlocking;
    int left;
    int walkthroughDone;
    int gems;
};
class GemPrice : public ::testing::TestWithParam<PriceCase> {};

// 48 gems for 3600 s: the full price while stored, 48 × s ÷ 3600 (toward zero, at least 2) while
// unlocking, and nothing for an unlocking chest during the chest walkthrough.
TEST_P(GemPrice, FollowsTheTimeLeftAndIsFreeDuringTheWalkthrough) {
    SlotWorld w;
    w.chests->chestData.chestTypeWiseData = {{"Silver", ChestType::SILVER, {3600}, 48}};
    w.chests->rewardChestTypesCycle = {ChestType::SILVER};
    w.data->tutorialStateData.chestTutorial = GetParam().walkthroughDone;
    w.Win({0});
    ChestSlot& slot = w.Slot(0);
    if (GetParam().unlocking) {
        slot.StartUnlockingChest();
        w.phoneClock.Advance((3600 - GetParam().left) * 1000LL);
    }
    EXPECT_EQ(slot.GetUnlockPriceInGems(), GetParam().gems);
}

// 1800 s cost 48 × 1800 ÷ 3600 = 24 gems and 300 s cost 4. 149 s come to 1.98, cut to 1 and raised
// to the minimum of 2. The walkthrough's 0 goes below that minimum, but a chest that is only
// stored costs 48 even then.
INSTANTIATE_TEST_SUITE_P(Table, GemPrice,
                         ::testing::Values(PriceCase{false, 3600, 1, 48}, PriceCase{false, 3600, 0, 48},
                                           PriceCase{true, 3600, 1, 48}, PriceCase{true, 1800, 1, 24},
                                           PriceCase{true, 300, 1, 4}, PriceCase{true, 149, 1, 2},
                                           PriceCase{true, 60, 1, 2}, PriceCase{true, 1800, 0, 0}));

TEST(ChestSlots, TooFewGemsChangeNothingAndEnoughOpenTheChestForThePrice) {
    SlotWorld w;
    w.Win({3});
    w.data->revaroPlayerData.gems = 47;
    // Comparing the whole saved text shows a change in any field after the refused purchase.
    const std::string before = w.data->ChestSystemData();
    EXPECT_FALSE(w.Slot(0).OnClaimWithGems(48));
    EXPECT_EQ(w.data->revaroPlayerData.gems, 47);
    EXPECT_EQ(w.data->ChestSystemData(), before);
    EXPECT_EQ(w.Slot(0).chest.chestState, ChestState::STORED);
    EXPECT_TRUE(ChestCardReveal::Cards().empty());

    w.data->revaroPlayerData.gems = 48;
    EXPECT_TRUE(w.Slot(0).OnClaimWithGems(48));
    int gemsWon = 0;
    for (const ChestRewardCard& card : ChestCardReveal::Cards()) {
        if (!card.isAdReward && card.typeOfReward == RewardType::GEMS) gemsWon += card.amountOfReward;
    }
    // The price takes the 48 gems down to 0, so what remains is exactly what the chest's own gem
    // cards paid, without the advert card.
    EXPECT_EQ(w.data->revaroPlayerData.gems, gemsWon);
    EXPECT_FALSE(ChestCardReveal::Cards().empty());
    EXPECT_EQ(w.Slot(0).chest.chestType, ChestType::NONE);
    EXPECT_EQ(Stored(w), 0);
}

// A hidden slot's timer stops; showing it again checks the clock and runs the timer again, also
// for a slot set up on screen at start-up.
TEST(ChestSlots, ASlotShownAgainUnlocksAnExpiredChestAndRestartsItsTimer) {
    SlotWorld w;
    w.Win({0, 0});
    // Both timers start at the same moment, so the slots can be compared by when they are shown.
    for (int i : {0, 1}) w.Slot(i).StartUnlockingChest();
    w.Restart();
    // Both chests were stored with the authored unlock times; these tests time them at 100 s.
    w.chests->chestData.chestTypeWiseData = {{"Bronze", ChestType::BRONZE, {100}, 12}};
    ASSERT_TRUE(w.Slot(0).initDone && w.Slot(1).initDone);
    w.Pass(1.0);
    // One second of the 100 has passed: 99 s reads as 01m 39s.
    EXPECT_EQ(w.Slot(0).unlockTimerText, "01m 39s");
    for (int i : {0, 1}) w.Slot(i).gameObject()->SetActive(false);

    w.phoneClock.Advance(40'000);
    w.Slot(1).gameObject()->SetActive(true);
    w.Pass(1.0);
    // The hidden time counts as well: 100 − 1 − 40 − 1 = 58.
    EXPECT_EQ(w.Slot(1).unlockTimerText, "58s");
    w.phoneClock.Advance(70'000);
    w.Slot(0).gameObject()->SetActive(true);
    // Checked before any time passes: showing the slot is enough to unlock a chest whose 58 s ran
    // out during the 70 s.
    EXPECT_EQ(w.Slot(0).chest.chestState, ChestState::UNLOCKED);
    w.Pass(1.0);
    // Slot 1 stayed on screen, so its chest unlocks through the restarted timer and needs this
    // further second.
    EXPECT_EQ(w.Slot(1).chest.chestState, ChestState::UNLOCKED);
}

TEST(ChestSavedState, ANewRecordSavesToItsExactTextAndAStoredChestSurvivesAKill) {
    SlotWorld w;
    w.chests->SaveChestSystemData();
    // The exact text pins the names and order of the fields as well as their starting values.
    EXPECT_EQ(w.data->ChestSystemData(),
              R"({"collectedRoomIdsToClaimChests":[],"storedChests":[],"rewardChestTypesCycleIndex":0,"chestId":0,)"
              R"("noOfWinChestClaimed":0,"winChestProgress":0})");

    w.Win({4, 2});
    w.Slot(1).StartUnlockingChest();
    // Copied before the restart, which sets the slots up anew from the saved record.
    const Chest unlocking = w.Slot(1).chest;
    const std::string stored = Utility::SerializeObject(w.Slot(0).chest);
    const std::string saved = Utility::SerializeObject(w.chests->chestSystemData);
    // A chest whose unlocking has not begun keeps this earliest date as its start time.
    EXPECT_NE(saved.find(R"("chestUnlockStartTime":"0001-01-01T00:00:00")"), std::string::npos);
    w.Restart();
    EXPECT_EQ(Utility::SerializeObject(w.chests->chestSystemData), saved);
    EXPECT_EQ(w.Slot(1).chest.chestUnlockStartTime, unlocking.chestUnlockStartTime);
    EXPECT_EQ(w.Slot(1).chest.chestState, ChestState::UNLOCKING);
    EXPECT_EQ(w.Slot(0).chest.roomId, 4);
    EXPECT_EQ(Utility::SerializeObject(w.Slot(0).chest), stored);
    // A record may hold null card rewards, so their presence is asserted before they are read.
    ASSERT_TRUE(w.Slot(0).chest.cardRewards);
    EXPECT_GT(w.Slot(0).chest.cardRewards->cardsAmount.max, 0);
}

// Slot and room ids are list positions: a stored record from elsewhere must not choose them.
TEST(ChestSavedState, StoredEntriesOfUnknownSlotsRoomsOrTypesAreDroppedAndLogged) {
    SlotWorld w;
    // Only slot, room and type vary, so that each refused entry has a single reason to be refused.
    const auto chest = [](int slot, int room, int type) {
        return R"({"chestId":0,"slotId":)" + std::to_string(slot) + R"(,"roomId":)" + std::to_string(room) +
               R"(,"chestType":)" + std::to_string(type) + R"(,"chestState":1,"currencyRewards":[],"cardRewards":null,)"
               R"("rareTypeRewards":[],"chestUnlockStartTime":"0001-01-01T00:00:00","isCricket":false})";
    };
    // Of six entries only the first survives. The last is valid by itself but names slot 2 again,
    // and the earlier entry keeps the slot.
    w.data->ChestSystemData(R"({"collectedRoomIdsToClaimChests":[1,42,-3],"storedChests":[)" + chest(2, 5, 1) + "," +
                            chest(7, 0, 1) + "," + chest(-1, 0, 2) + "," + chest(0, 99, 2) + "," + chest(1, 0, 9) + "," +
                            chest(2, 1, 3) + R"(],"rewardChestTypesCycleIndex":0,"chestId":3,"noOfWinChestClaimed":0,"winChestProgress":1})");
    Engine::LogCapture log;
    w.Restart();
    ASSERT_EQ(Stored(w), 1);
    EXPECT_EQ(w.Slot(2).chest.roomId, 5);
    EXPECT_EQ(w.chests->chestSystemData.collectedRoomIdsToClaimChests, std::vector<int>{1});
    // The id counter is kept as saved and not recounted from the one chest that is left.
    EXPECT_EQ(w.chests->chestSystemData.chestId, 3);
    for (const char* why : {"unknown room 42", "unknown room -3", "unknown slot 7", "unknown slot -1", "unknown room 99",
                            "unknown chest type 9", "a second chest for slot 2"}) {
        EXPECT_TRUE(log.Contains(why)) << why;
    }
}

}  // namespace
