#include <gtest/gtest.h>

#include <string>

#include "inventory/chests/ShopChest.h"
#include "menus/chests/CardRevealGlowAnimation.h"
#include "menus/chests/ChestAnimationController.h"
#include "tests/menus/chests/support/ChestScreensWorld.h"

namespace {

using namespace ChestViewsTest;
using Orlek::Verivi::InventorySystem::StrikerState;

struct OpeningWorld : ChestScreensWorld {
    ChestAnimationController& Taps() const { return *Opening().gameObject()->GetComponent<ChestAnimationController>(); }
    // Frames until `done` holds, at most `frames` of them.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) app.Step(1);
        return done();
    }
    // An unlocked slot chest opened from its slot.
    void OpenSlotChest() {
        chests->chestData.chestTypeWiseData = {{"Bronze", ChestType::BRONZE, {30}, 12}};
        chests->rewardChestTypesCycle = {ChestType::BRONZE};
        Win({0});
        Slot(0).StartUnlockingChest();
        Pass(31.0);
        View(0).OnSlotClicked();
    }
    // Every card turned over, each tap once the chest takes taps again.
    void TapThroughCards() {
        const std::size_t n = Opening().rewardCards.size();
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(StepUntil([&] { return Chest().TapsOn(); })) << "card " << i;
            Taps().PlayClickAnimation();
        }
        ASSERT_TRUE(StepUntil([&] { return Chest().TapsOn(); }));
    }
};

// n cards take n taps and one more to open the chest; a tap while the chest takes none does
// nothing; the close action is refused while the cards rise and accepted afterwards.
TEST(ChestOpening, TakesOneTapACardAndOneMoreAndClosesOnlyAfterTheSpread) {
    OpeningWorld w;
    w.data->revaroPlayerData.gems = 0;
    w.OpenSlotChest();
    ASSERT_TRUE(w.Opening().IsShown());
    const std::size_t n = w.Opening().rewardCards.size();
    ASSERT_EQ(n, ChestCardReveal::Cards().size());
    EXPECT_FALSE(w.Chest().TapsOn()) << "the chest takes taps only once it has landed";

    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(w.StepUntil([&] { return w.Chest().TapsOn(); })) << "card " << i;
        w.Taps().PlayClickAnimation();
        EXPECT_EQ(w.Opening().activeCardIndex, static_cast<int>(i));
        EXPECT_TRUE(w.Opening().rewardCards[i]->gameObject()->activeSelf());
        // Taps are off until the card has had its update.
        w.Taps().PlayClickAnimation();
        EXPECT_EQ(w.Opening().activeCardIndex, static_cast<int>(i));
    }
    EXPECT_EQ(w.Opening().HiddenCards(), 0);
    ASSERT_TRUE(w.StepUntil([&] { return w.Chest().TapsOn(); }));
    w.Taps().PlayClickAnimation();
    ASSERT_TRUE(w.StepUntil([&] { return w.Chest().isRevealingCardsIsOn; }));
    w.Taps().StopAnimation();
    EXPECT_TRUE(w.Opening().IsShown());
    EXPECT_EQ(w.Opening().rewardCards.size(), n);

    ASSERT_TRUE(w.StepUntil([&] { return w.Chest().SpreadDone(); }));
    // An odd number of cards fills the spread from its second place, an even one from its first.
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(w.Opening().rewardCards[i]->transform()->parent()->gameObject()->name(), "Place" + std::to_string(n % 2 + i));
    }
    EXPECT_TRUE(ChestScreensWorld::Shows(&w.Opening(), "Close"));
    w.Taps().StopAnimation();
    EXPECT_FALSE(w.Opening().IsShown());
    EXPECT_TRUE(w.Opening().rewardCards.empty());
}

// After the spread the same chest opens again for its gem price: too few gems leave the spread as
// it is; enough take the price and start a new opening with a new draw.
TEST(ChestOpening, OpensTheSameChestAgainForItsPriceOnlyWithEnoughGems) {
    OpeningWorld w;
    w.data->revaroPlayerData.gems = 0;
    w.OpenSlotChest();
    w.TapThroughCards();
    w.Taps().PlayClickAnimation();
    ASSERT_TRUE(w.StepUntil([&] { return w.Chest().SpreadDone(); }));
    ASSERT_TRUE(ChestScreensWorld::Shows(&w.Opening(), "OpenAnother"));
    EXPECT_EQ(ChestScreensWorld::TextAt(&w.Opening(), "OpenAnother/Cost"), "12");

    const int gems = w.data->revaroPlayerData.gems;
    w.data->revaroPlayerData.gems = 11;
    const std::size_t n = w.Opening().rewardCards.size();
    w.Chest().OnOpenAnotherChest();
    EXPECT_TRUE(w.Opening().IsShown());
    EXPECT_TRUE(w.Chest().SpreadDone());
    EXPECT_EQ(w.Opening().rewardCards.size(), n);
    EXPECT_EQ(w.data->revaroPlayerData.gems, 11);

    w.data->revaroPlayerData.gems = 12 + gems;
    w.Chest().OnOpenAnotherChest();
    int gemsWon = 0;
    for (const ChestRewardCard& card : ChestCardReveal::Cards()) {
        if (!card.isAdReward && card.typeOfReward == RewardType::GEMS) gemsWon += card.amountOfReward;
    }
    EXPECT_EQ(w.data->revaroPlayerData.gems, gems + gemsWon);
    EXPECT_TRUE(w.Opening().IsShown());
    EXPECT_FALSE(w.Chest().SpreadDone());
    EXPECT_EQ(w.Opening().activeCardIndex, -1);
    EXPECT_EQ(w.Opening().rewardCards.size(), ChestCardReveal::Cards().size());
}

struct GlowCase {
    ChestType type;
    float glowY;
};
class SpreadGlows : public ::testing::TestWithParam<GlowCase> {};

// The taller rare kinds' glows sit 70 units lower in the spread.
TEST_P(SpreadGlows, SitLowerForTheRareKinds) {
    OpeningWorld w;
    ShopChest(GetParam().type).OnClaim();
    ASSERT_TRUE(w.Opening().IsShown());
    EXPECT_EQ(w.Chest().MyChestType(), GetParam().type);
    w.TapThroughCards();
    w.Taps().PlayClickAnimation();
    ASSERT_TRUE(w.StepUntil([&] { return w.Chest().isRevealingCardsIsOn; }));
    for (const auto& card : w.Opening().rewardCards) {
        const auto* glow = static_cast<const Engine::RectTransform*>(card->glow->glow->transform());
        EXPECT_FLOAT_EQ(glow->anchoredPosition().y, GetParam().glowY);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SpreadGlows, ::testing::Values(GlowCase{ChestType::GOLD, 0.0f}, GlowCase{ChestType::EPIC, -70.0f}));

// A maxed striker's card tells what its pieces paid when it has turned over, and the next card's
// turn takes the text away.
TEST(ChestOpening, TellsTheRepeatedCardsCoinsOnTheCardsUpdateUntilTheNextCard) {
    OpeningWorld w;
    w.Cards(RewardType::STRIKER_CARDS, 2, 10);
    auto* entry = w.inventory->FindStriker(2);
    const StrikerInfo* info = w.catalogue->FindStriker(2);
    ASSERT_TRUE(entry != nullptr && info != nullptr);
    while (entry->IsUpgradable(*info)) entry->Upgrade(*info);
    ASSERT_EQ(entry->currentStrikerState, StrikerState::MAX_LEVEL_REACHED);

    ChestRewardCard striker;
    striker.typeOfReward = RewardType::STRIKER_CARDS;
    striker.inventoryRewardId = 2;
    striker.amountOfReward = 3;
    ChestRewardCard coins;
    coins.amountOfReward = 5;
    ChestCardReveal::OnRewardsClaim({striker, coins}, ShopChest(ChestType::GOLD));
    ASSERT_TRUE(w.Opening().IsShown());
    Engine::Text* repeated = w.Opening().repeatedCardsRewardText.get();
    ASSERT_TRUE(w.StepUntil([&] { return w.Chest().TapsOn(); }));
    w.Taps().PlayClickAnimation();
    ASSERT_TRUE(w.StepUntil([&] { return w.Chest().TapsOn(); }));
    EXPECT_TRUE(repeated->gameObject()->activeSelf());
    EXPECT_EQ(repeated->text, "You Got 150 Coins For Repeated Cards!");
    w.Taps().PlayClickAnimation();
    EXPECT_FALSE(repeated->gameObject()->activeSelf());
    EXPECT_EQ(ChestScreensWorld::TextAt(w.Opening().rewardCards[1].get(), "Face/Amount"), "+5");
}

}  // namespace
