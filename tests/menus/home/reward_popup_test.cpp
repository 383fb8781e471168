/*
 * Checks the popup that hands out a reward: a tap on claim adds the amount to the player's records
 * at once, coins and gems then fly to a counter, and the caller's callback follows. The popup is
 * opened with a reward, an optional end point for the flight and the callback; without an end
 * point nothing flies and the callback comes straight away. The tests separate the grant from the
 * callback, because the popup can be closed between the two. The cell that shows the picture and
 * the amount is checked on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RewardData.h"
#include "engine/object/GameObject.h"
#include "menus/RewardCollectView.h"
#include "menus/RewardHolder.h"
#include "tests/menus/home/support/HomeFixture.h"

namespace {

using HomeTest::Home;
using Kovra::Verivi::RewardData;
using Kovra::Verivi::RewardType;

// The home screen's reward popup, opened as the pass and event views open it.
struct RewardPopup : Home {
    Kovra::Verivi::RewardCollectView* view = screen.rewardCollectView;
    // The end point the flights head for; the tests use it for every type of reward, since what
    // matters is whether there is one.
    Engine::Transform* coinCounter = screen.topbar->transform()->Find("Coins/Icon");
    int callbacks = 0;
    RewardPopup() {
        data->revaroPlayerData.coins = 0;
        data->revaroPlayerData.gems = 0;
        data->revaroPlayerData.aimAssists = 0;
    }
    void Open(RewardData reward, Engine::Transform* end) {
        // The callback counts in this fixture, so a test sees both a missing call and a doubled
        // one.
        view->ShowView(reward, end, [this] { ++callbacks; });
        kit.Frames(30);
    }
    // Copies of a flight template playing under the popup.
    int FlightCopies() const {
        int n = 0;
        for (int i = 0; i < view->transform()->childCount(); ++i) {
            Engine::Transform* child = view->transform()->GetChild(i);
            // Inactive children are passed over, so templates that lie idle under the popup are
            // not taken for flights.
            if (child->gameObject()->activeSelf() && child->gameObject()->GetComponent<Kovra::Verivi::CoinCollectAnimation>()) ++n;
        }
        return n;
    }
};

struct ClaimCase {
    const char* name;
    RewardType type;
    int amount;
    bool toCounter;  // the caller names an end point
    bool flies;
};

class RewardClaim : public ::testing::TestWithParam<ClaimCase> {};

// Coins and gems reach the records at the tap and call back only once their flight is over; a
// reward that does not fly calls back at once. Either way the popup closes and a second tap in the
// meantime grants nothing.
TEST_P(RewardClaim, GrantsAtTheTapAndCallsBackOnceAfterItsFlight) {
    const ClaimCase& c = GetParam();
    RewardPopup home;
    home.Open(RewardData(c.type, c.amount, 0, 0), c.toCounter ? home.coinCounter : nullptr);
    ASSERT_TRUE(home.view->IsShown());
    ASSERT_TRUE(home.view->claimButton->activeSelf());
    // Any type other than coins and gems is read from the aim assists, so a table row with a
    // further type needs a branch of its own here.
    const auto held = [&] {
        const auto& r = home.data->revaroPlayerData;
        return c.type == RewardType::COINS ? r.coins : c.type == RewardType::GEMS ? r.gems : r.aimAssists;
    };
    const double tappedAt = home.kit.GameNow();
    double calledAt = -1;
    home.view->OnClaimButtonClick();
    // This and the next two checks run before any frame passes, so they see what the tap itself
    // did.
    EXPECT_EQ(held(), c.amount);
    EXPECT_FALSE(home.view->claimButton->activeSelf());
    EXPECT_EQ(home.FlightCopies(), c.flies ? 1 : 0);
    if (!c.flies) {
        EXPECT_EQ(home.callbacks, 1);
    }
    for (int frame = 0; frame < 240; ++frame) {
        // Claims again on every frame, during the flight and after it; the amount and the single
        // callback checked below show that none of these taps counted.
        home.view->OnClaimButtonClick();
        home.kit.Frames(1);
        // Keeps the time of the first callback and ignores later frames.
        if (calledAt < 0 && home.callbacks > 0) calledAt = home.kit.GameNow() - tappedAt;
    }
    EXPECT_EQ(held(), c.amount);
    EXPECT_EQ(home.callbacks, 1);
    if (c.flies) {
        EXPECT_GE(calledAt, Kovra::Verivi::CoinCollectAnimation::kDoneDelay);
    }
    EXPECT_FALSE(home.view->IsShown());
    EXPECT_EQ(home.FlightCopies(), 0);
}

// The last row has the same type and amount as the first and differs only in the missing end
// point, which alone turns the flight off.
INSTANTIATE_TEST_SUITE_P(ByType, RewardClaim,
                         ::testing::Values(ClaimCase{"Coins", RewardType::COINS, 500, true, true},
                                           ClaimCase{"Gems", RewardType::GEMS, 20, true, true},
                                           ClaimCase{"AimAssists", RewardType::SUPER_AIM, 3, true, false},
                                           ClaimCase{"CoinsWithNowhereToFly", RewardType::COINS, 500, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RewardClaim, EachShowingClaimsOnce) {
    RewardPopup home;
    for (int showing = 1; showing <= 2; ++showing) {
        home.Open(RewardData(RewardType::GEMS, 5, 0, 0), home.coinCounter);
        EXPECT_TRUE(home.view->claimButton->activeSelf());
        home.view->OnClaimButtonClick();
        home.view->OnClaimButtonClick();
        // The second tap of a showing adds nothing, but a new showing can be claimed again: 5
        // after the first and 10 after the second.
        EXPECT_EQ(home.data->revaroPlayerData.gems, 5 * showing);
        // The popup has to be closed before it is opened again, or the next round would start in
        // the middle of this flight.
        home.kit.RealSecondsUntil([&] { return !home.view->IsShown(); }, 5.0);
    }
    EXPECT_EQ(home.callbacks, 2);
}

TEST(RewardClaim, ThePopupClosedDuringTheFlightNeverCallsBack) {
    RewardPopup home;
    home.Open(RewardData(RewardType::COINS, 100, 0, 0), home.coinCounter);
    home.view->OnClaimButtonClick();
    home.kit.Frames(5);
    // Switches the object off directly, five frames into the flight. The coins were granted at the
    // tap and stay, while the flight and its callback are dropped.
    home.view->gameObject()->SetActive(false);
    home.kit.Frames(120);
    EXPECT_EQ(home.callbacks, 0);
    EXPECT_EQ(home.FlightCopies(), 0);
    EXPECT_EQ(home.data->revaroPlayerData.coins, 100);
}

// The popup's own cell: the amount shows only above 0, and the exclusive mark only when asked.
struct CellCase {
    const char* name;
    float amount;
    const char* text;  // null: the amount is hidden
};

class RewardCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(RewardCell, ShowsThePictureAndAnAmountAboveZero) {
    RewardPopup home;
    Kovra::Verivi::RewardHolder* cell = home.view->_RewardHolder.get();
    const Engine::SpritePtr picture = Engine::Sprite::Create(nullptr);
    cell->SetReward(picture, GetParam().amount);
    // The pointers are compared, so an empty sprite is enough to show that the cell took this very
    // picture.
    EXPECT_EQ(cell->rewardImage->sprite, picture);
    EXPECT_EQ(cell->rewardAmountText->gameObject()->activeSelf(), GetParam().text != nullptr);
    if (GetParam().text != nullptr) {
        EXPECT_EQ(cell->rewardAmountText->text, GetParam().text);
    }
}

// Whole amounts appear without decimals and fractions keep theirs, while zero and negative amounts
// hide the label.
INSTANTIATE_TEST_SUITE_P(Amounts, RewardCell,
                         ::testing::Values(CellCase{"Zero", 0.0f, nullptr}, CellCase{"Negative", -3.0f, nullptr},
                                           CellCase{"Whole", 1500.0f, "1500"}, CellCase{"Fraction", 2.5f, "2.5"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RewardCell, TheExclusiveMarkFollowsTheFlag) {
    RewardPopup home;
    Kovra::Verivi::RewardHolder* cell = home.view->_RewardHolder.get();
    Engine::GameObject* mark = cell->rewardImage->transform()->GetChild(0)->gameObject();
    // The flag and the amount change together but act separately: the mark follows the flag, the
    // label the amount.
    cell->SetReward(RewardData(RewardType::STRIKER, 1, 4, 0), true);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(cell->rewardAmountText->text, "1");
    cell->SetReward(RewardData(RewardType::STRIKER, 0, 4, 0), false);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(cell->rewardAmountText->gameObject()->activeSelf());
}

}  // namespace
