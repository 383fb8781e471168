#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/chests/ShopChest.h"
#include "inventory/chests/WinChestManager.h"
#include "menus/chests/WinChestUI.h"
#include "tests/menus/chests/support/ChestScreensWorld.h"

namespace {

using namespace ChestViewsTest;

enum class SlotSetUp { EMPTY, STORED, UNLOCKING, UNLOCKED };
struct SlotCase {
    SlotSetUp setUp;
    const char* shown;
};
class SlotLook : public ::testing::TestWithParam<SlotCase> {};

// Each state shows its own part and no other, with the slot's own time texts.
TEST_P(SlotLook, ShowsExactlyTheStatesPartWithTheSlotsTimes) {
    ChestScreensWorld w;
    w.chests->chestData.chestTypeWiseData = {{"Silver", ChestType::SILVER, {600}, 48}};
    w.chests->rewardChestTypesCycle = {ChestType::SILVER};
    const SlotSetUp setUp = GetParam().setUp;
    if (setUp != SlotSetUp::EMPTY) w.Win({0});
    if (setUp == SlotSetUp::UNLOCKING || setUp == SlotSetUp::UNLOCKED) w.Slot(0).StartUnlockingChest();
    w.Pass(setUp == SlotSetUp::UNLOCKED ? 601.0 : 1.0);
    w.app.Step(2);

    const ChestSlotView& view = w.View(0);
    for (const char* part : {"Empty", "Stored", "Unlocking", "Unlocked"}) {
        EXPECT_EQ(ChestScreensWorld::Shows(&view, part), std::string(part) == GetParam().shown) << part;
    }
    EXPECT_EQ(ChestScreensWorld::Shows(&view, "Chest"), setUp != SlotSetUp::EMPTY);
    if (setUp == SlotSetUp::STORED) {
        EXPECT_EQ(ChestScreensWorld::TextAt(&view, "Stored/Time"), "10m 00s");
    }
    if (setUp == SlotSetUp::UNLOCKING) {
        EXPECT_EQ(ChestScreensWorld::TextAt(&view, "Unlocking/Time"), "09m 59s");
    }
    // The other slots stay empty.
    EXPECT_TRUE(ChestScreensWorld::Shows(&w.View(1), "Empty"));
}

INSTANTIATE_TEST_SUITE_P(Table, SlotLook,
                         ::testing::Values(SlotCase{SlotSetUp::EMPTY, "Empty"}, SlotCase{SlotSetUp::STORED, "Stored"},
                                           SlotCase{SlotSetUp::UNLOCKING, "Unlocking"},
                                           SlotCase{SlotSetUp::UNLOCKED, "Unlocked"}));

struct OfferCase {
    int othersUnlocking;
    const char* offered;
};
class StoredChestOffer : public ::testing::TestWithParam<OfferCase> {};

// A stored chest's popup: start unlocking while none unlocks, in parallel after an advert while
// one does, only a note beyond that; opening for the full price always.
TEST_P(StoredChestOffer, DependsOnHowManyChestsUnlock) {
    ChestScreensWorld w;
    w.chests->chestData.chestTypeWiseData = {{"Silver", ChestType::SILVER, {600, 900}, 48}};
    w.chests->rewardChestTypesCycle = {ChestType::SILVER};
    w.Win({0, 0, 0});
    for (int i = 1; i <= GetParam().othersUnlocking; ++i) w.Slot(i).StartUnlockingChest();
    w.View(0).OnSlotClicked();
    w.app.Step(30);
    ASSERT_TRUE(w.Popup().IsShown());
    for (const char* part : {"StartUnlocking", "UnlockInParallel", "AnotherChestUnlocking", "SkipTime", "OpenWithAd"}) {
        EXPECT_EQ(w.PopupShows(part), std::string(part) == GetParam().offered) << part;
    }
    EXPECT_TRUE(w.PopupShows("OpenNowGems"));
    EXPECT_EQ(ChestScreensWorld::TextAt(&w.Popup(), "Card/Buttons/OpenNowGems/Line"), "48");
    EXPECT_FALSE(ChestScreensWorld::Shows(&w.Popup(), "Card/UnlockingTakes"));
    EXPECT_TRUE(ChestScreensWorld::Shows(&w.View(0), "Highlight"));
    w.Popup().OnCloseButtonClicked();
    w.app.Step(30);
    EXPECT_FALSE(w.Popup().IsShown());
    EXPECT_FALSE(ChestScreensWorld::Shows(&w.View(0), "Highlight"));
}

INSTANTIATE_TEST_SUITE_P(Table, StoredChestOffer,
                         ::testing::Values(OfferCase{0, "StartUnlocking"}, OfferCase{1, "UnlockInParallel"},
                                           OfferCase{2, "AnotherChestUnlocking"}));

// The time crossing 5400 s while the popup stays open swaps the skip button for the advert button;
// the two never show together.
TEST(ChestInfoPopUp, ShowsExactlyOneTimeButtonAsTheTimeCrossesNinetyMinutes) {
    ChestScreensWorld w;
    w.chests->chestData.chestTypeWiseData = {{"Gold", ChestType::GOLD, {5402}, 48}};
    w.chests->rewardChestTypesCycle = {ChestType::GOLD};
    w.Win({0});
    w.Slot(0).StartUnlockingChest();
    w.View(0).OnSlotClicked();
    w.app.Step(2);
    ASSERT_TRUE(w.Popup().IsShown());
    struct Seen {
        int left;
        bool skip, advert;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back({w.Popup().GetRemainingTime(), w.PopupShows("SkipTime"), w.PopupShows("OpenWithAd")});
        w.Pass(1.0);
    }
    ASSERT_EQ(seen.size(), 4u);
    for (const Seen& s : seen) {
        EXPECT_NE(s.skip, s.advert) << s.left;
        EXPECT_EQ(s.skip, s.left >= 5400) << s.left;
    }
    EXPECT_EQ(seen.front().left, 5402);
    EXPECT_EQ(seen.back().left, 5399);
    EXPECT_TRUE(ChestScreensWorld::Shows(&w.Popup(), "Card/UnlockingTakes"));
    EXPECT_EQ(ChestScreensWorld::TextAt(&w.Popup(), "Card/UnlockingTakes/Time"), "01h 29m");
}

struct PriceCase {
    int left;
    int walkthroughDone;
    int shown;
};
class UnlockingChestPrice : public ::testing::TestWithParam<PriceCase> {};

// The open-for-gems button of an unlocking chest shows the share of the price the time left is
// worth (never below 2), nothing during the chest walkthrough, and charges exactly what it shows.
TEST_P(UnlockingChestPrice, IsWhatTheButtonShowsAndWhatIsPaid) {
    ChestScreensWorld w;
    w.chests->chestData.chestTypeWiseData = {{"Silver", ChestType::SILVER, {3600}, 48}};
    w.chests->rewardChestTypesCycle = {ChestType::SILVER};
    w.data->tutorialStateData.chestTutorial = GetParam().walkthroughDone;
    w.data->revaroPlayerData.gems = 100;
    w.Win({0});
    w.Slot(0).StartUnlockingChest();
    w.phoneClock.Advance((3600 - GetParam().left) * 1000LL);
    w.View(0).OnSlotClicked();
    w.app.Step(2);
    ASSERT_EQ(ChestScreensWorld::TextAt(&w.Popup(), "Card/Buttons/OpenNowGems/Line"), std::to_string(GetParam().shown));
    const int gemsWon = [&] {
        w.Popup().OnUnlockWithGemsButtonClicked();
        int won = 0;
        for (const ChestRewardCard& card : ChestCardReveal::Cards()) {
            if (!card.isAdReward && card.typeOfReward == RewardType::GEMS) won += card.amountOfReward;
        }
        return won;
    }();
    EXPECT_FALSE(ChestCardReveal::Cards().empty());
    EXPECT_EQ(w.data->revaroPlayerData.gems, 100 - GetParam().shown + gemsWon);
    EXPECT_EQ(w.Slot(0).chest.chestType, ChestType::NONE);
}

INSTANTIATE_TEST_SUITE_P(Table, UnlockingChestPrice,
                         ::testing::Values(PriceCase{3600, 1, 48}, PriceCase{1800, 1, 24}, PriceCase{60, 1, 2},
                                           PriceCase{1, 1, 2}, PriceCase{1800, 0, 0}));

// A chest whose time is up has nothing to offer: the popup set to it closes at once.
TEST(ChestInfoPopUp, ClosesAtOnceForAnUnlockedChest) {
    ChestScreensWorld w;
    w.chests->chestData.chestTypeWiseData = {{"Bronze", ChestType::BRONZE, {30}, 12}};
    w.chests->rewardChestTypesCycle = {ChestType::BRONZE};
    w.Win({0});
    w.Slot(0).StartUnlockingChest();
    w.Pass(31.0);
    ASSERT_EQ(w.Slot(0).chest.chestState, ChestState::UNLOCKED);
    w.Popup().ShowView();
    w.Popup().SetView(&w.View(0));
    w.app.Step(30);
    EXPECT_FALSE(w.Popup().IsShown());
}

// The popup shown for a shop chest after a slot chest buys and opens the shop chest for its price;
// the slot's chest stays where it is.
TEST(ChestInfoPopUp, AShopChestAfterASlotChestBuysTheShopChest) {
    ChestScreensWorld w;
    w.Win({0});
    w.View(0).OnSlotClicked();
    w.app.Step(2);
    const ChestTypeWiseData* shop = w.chests->shopChestData.GetChestData(ChestType::GOLD);
    ASSERT_NE(shop, nullptr);
    w.data->revaroPlayerData.gems = shop->unlockAmountInGems;
    w.Popup().SetView(ShopChest(ChestType::GOLD));
    EXPECT_FALSE(ChestScreensWorld::Shows(&w.Popup(), "Card/Heading/RoomName"));
    EXPECT_FALSE(w.PopupShows("StartUnlocking"));
    EXPECT_EQ(ChestScreensWorld::TextAt(&w.Popup(), "Card/Buttons/OpenNowGems/Line"), std::to_string(shop->unlockAmountInGems));
    w.Popup().OnUnlockWithGemsButtonClicked();
    EXPECT_EQ(ChestCardReveal::OpenedChestType(), ChestType::GOLD);
    EXPECT_NE(dynamic_cast<ShopChest*>(ChestCardReveal::OpenedChest()), nullptr);
    int gemsWon = 0;
    for (const ChestRewardCard& card : ChestCardReveal::Cards()) {
        if (!card.isAdReward && card.typeOfReward == RewardType::GEMS) gemsWon += card.amountOfReward;
    }
    EXPECT_EQ(w.data->revaroPlayerData.gems, gemsWon);
    EXPECT_EQ(w.Slot(0).chest.chestState, ChestState::STORED);
}

// The win chest claims only once its bar shows full: a tap while it still fills shows the progress,
// even with the goal reached; a tap on the full bar opens the gold win chest and starts the count
// again, wins beyond the goal included.
TEST(WinChestWidget, ClaimsOnlyFromAFullBarAndStartsTheCountAgain) {
    ChestScreensWorld w;
    WinChestUI& widget = *w.screens.winChestUI;
    for (int i = 0; i < 3; ++i) w.chests->IncrementWinChestProgress();
    ASSERT_EQ(WinChestManager::Instance->GoalToWin(), WinChestManager::FIRST_GOAL);
    Kovra::Verivi::EventManager::RaiseOnHomePanelUpdate();
    w.app.Step(3);
    EXPECT_FALSE(widget.Claimable());
    widget.OnWinChestButtonClicked();
    EXPECT_TRUE(ChestScreensWorld::Shows(w.page, "WinChestPopUp"));
    EXPECT_TRUE(ChestCardReveal::Cards().empty());
    EXPECT_EQ(ChestScreensWorld::TextAt(w.page, "WinChestPopUp/Progress/Count"), ChestScreensWorld::TextAt(w.page, "WinChest/Progress/Count"));

    w.app.StepSeconds(0.6);
    ASSERT_TRUE(widget.Claimable());
    EXPECT_EQ(ChestScreensWorld::TextAt(w.page, "WinChest/Progress/Count"), "3/2");
    EXPECT_TRUE(ChestScreensWorld::Shows(w.page, "WinChest/Claim"));
    EXPECT_FALSE(ChestScreensWorld::Shows(w.page, "WinChest/Progress"));
    widget.OnWinChestButtonClicked();
    EXPECT_EQ(ChestCardReveal::OpenedChestType(), ChestType::GOLD);
    EXPECT_TRUE(w.Opening().IsShown());
    EXPECT_EQ(w.chests->GetWinChestProgress(), 0);
    // The first win chest is behind the player: the next one takes the later goal.
    EXPECT_EQ(WinChestManager::Instance->GoalToWin(), 5);
    w.app.StepSeconds(0.6);
    EXPECT_FALSE(widget.Claimable());
    EXPECT_EQ(ChestScreensWorld::TextAt(w.page, "WinChest/Progress/Count"), "0/5");
}

}  // namespace
