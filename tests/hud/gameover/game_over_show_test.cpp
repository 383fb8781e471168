/*
 * Ends matches of several kinds with a win or a loss and checks which marks and rewards the end
 * screen shows. A table row gives the conditions and the expected visibility. The test sets up
 * chest slots and match mode before it ends the match, reads the screen once the game is over,
 * then steps three seconds for the clip's events.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/IGameManager.h"
#include "core/MatchMode.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/gameover/GameoverOneVsOneAnimation.h"
#include "inventory/chests/ChestDataManager.h"
#include "progression/VeriviPassDataSO.h"
#include "tests/hud/gameover/support/EndOfMatch.h"

namespace {

using namespace Kovra::Verivi;
using GameOverTesting::EndOfMatch;
using GameOverTesting::Kind;

template <class T>
bool Active(const Engine::Ref<T>& c) {
    // A GameObject answers for itself, while a component is asked through its object. An unset
    // reference counts as not active, so an expected false also passes when nothing is assigned.
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
        return c && c->activeInHierarchy();
    } else {
        return c && c->gameObject()->activeInHierarchy();
    }
}

// When rewards is false, the three flags after it are not checked.
struct ShowRow {
    const char* name;
    Kind kind;
    bool win;
    bool friendly;
    bool slotsFull;
    // What the rewards show.
    bool rewards, coins, chest, slotsMessage;
};

// Lets the test framework print a row by its name in failure messages.
std::ostream& operator<<(std::ostream& os, const ShowRow& r) { return os << r.name; }

class GameOverShow : public ::testing::TestWithParam<ShowRow> {
protected:
    void SetUp() override {
        // Room 0 and room 1 earn different points, so the room's own entry is the one read.
        VeriviPassDataSO::winPoints = {30, 40, 50};
        VeriviPassDataSO::lossPoints = {5, 6, 7};
    }
    // The point tables are static and outlive a case, so they are left empty for whatever runs
    // next.
    void TearDown() override {
        VeriviPassDataSO::winPoints.clear();
        VeriviPassDataSO::lossPoints.clear();
    }
};

TEST_P(GameOverShow, MarksTheWinnerAndShowsTheRewardsTheMatchEarns) {
    const ShowRow& row = GetParam();
    EndOfMatch end(row.kind);
    auto* chests = Engine::GameObject::Create("ChestDataManager")->AddComponent<ChestSystem::ChestDataManager>();
    // One entry per storage slot fills them all: a capacity of 4 would give four entries of room
    // 0.
    if (row.slotsFull) chests->chestSystemData.collectedRoomIdsToClaimChests.assign(static_cast<std::size_t>(chests->chestStorageCapacity), 0);
    ASSERT_TRUE(end.match().WaitForAim());
    // Overrides the mode of the running match, and has to come before the match ends to affect the
    // rewards.
    if (row.friendly) IGameManager::Instance->matchMode = MatchMode::FRIENDLY_MATCH;
    const auto room = IGameManager::Instance->CurrentSelectedRoom();
    ASSERT_TRUE(room.has_value());
    ASSERT_TRUE(end.EndAndWaitForGameOver(row.win));
    const GameoverOneVsOneAnimation& show = *EndOfMatch::Layout().gameOverAnimation;

    EXPECT_EQ(Active(show.playerWinText), row.win);
    EXPECT_EQ(Active(show.playerGlow), row.win);
    EXPECT_EQ(Active(show.opponentWinText), !row.win);
    EXPECT_EQ(Active(show.opponentGlow), !row.win);
    // Holds for a loss too, as the opponent is then the winner.
    EXPECT_EQ(show.winnerCoins, room->winCoins);
    EXPECT_EQ(Active(show.rewards), row.rewards);
    if (row.rewards) {
        EXPECT_EQ(Active(show.coinsRewardParent), row.coins);
        EXPECT_EQ(Active(show.chestRewardParent), row.chest);
        EXPECT_EQ(Active(show.chestSlotsFullMsg), row.slotsMessage);
        // The room's id is the index, so a win in room 1 gives 40 and the text "+40 CP", and a
        // loss in room 0 gives "+5 CP".
        const int points = row.win ? VeriviPassDataSO::winPoints[static_cast<std::size_t>(room->roomId)]
                                   : VeriviPassDataSO::lossPoints[static_cast<std::size_t>(room->roomId)];
        EXPECT_EQ(show.veriviPointsText->text, std::to_string(points).insert(0, 1, '+') + " CP");
        // Checked whenever rewards show, even in rows where the chest itself is hidden.
        EXPECT_EQ(show.kitNameText->text, "Bronze");
    }

    // The clip's events: the amount is counted down to 0, then back becomes usable.
    end.app().StepSeconds(3.0);
    // Expected in every row, including those without rewards.
    EXPECT_EQ(show.totalWinningAmountText->text, "0");
    EXPECT_TRUE(EndOfMatch::Layout().buttonBack->interactable);
}

// Rewards appear in the FakeOnline rows alone. A loss there keeps the points but drops coins and
// chest, a friendly win drops just the chest, and full slots keep the chest and add the message.
INSTANTIATE_TEST_SUITE_P(
    EveryOutcome, GameOverShow,
    ::testing::Values(ShowRow{"OnlineWin", Kind::FakeOnline, true, false, false, true, true, true, false},
                      ShowRow{"OnlineLoss", Kind::FakeOnline, false, false, false, true, false, false, false},
                      ShowRow{"FriendlyWin", Kind::FakeOnline, true, true, false, true, true, false, false},
                      ShowRow{"SlotsFullWin", Kind::FakeOnline, true, false, true, true, true, true, true},
                      ShowRow{"LocalWin", Kind::Local, true, false, false, false, false, false, false},
                      ShowRow{"ComputerLoss", Kind::Computer, false, false, false, false, false, false, false}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
