#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/table/VeriviHole.h"
#include "rules/CricketStyleVeriviGame.h"
#include "tests/rules/VariantFixture.h"

namespace {

using namespace Kovra::Verivi;
using namespace VariantTesting;
using DailyTaskSystem::TaskType;

constexpr int kTarget = 50;  // nine pucks a side

const Feedback kStrikerFoul{PopUpType::In_Game_Big, 2.0f, true,
                            "Potting a Striker is Foul! / 5 runs will be deducted"};

// A pocketed coin of the shot: its colour (the king's is KING) and the number on its face.
struct Puck {
    CoinType type;
    int number = 1;
};

// Nine numbered pucks a side, white (the local side, first in the match) against black, with 20 s
// turns.
struct CricketStyle : ColourVariantFixture<CricketStyleVeriviGame> {
    PointsPanelRecorder* whitePanel = nullptr;
    PointsPanelRecorder* blackPanel = nullptr;

    void SetUp() override {
        ColourVariantFixture::SetUp();
        whitePanel = UsePointsPanel(white);
        blackPanel = UsePointsPanel(black);
        variant.totalPointsInfos = {{9, kTarget}};
        variant.OnModeSelect();
        white.totalPlayerTime = black.totalPlayerTime = 20.0f;
    }

    int Multiplier() const { return board->holes.front()->CurrentMultiplier(); }

    // The player's turn: its turn start sets the pockets, each puck drops into a pocket and takes
    // its multiplier, then the turn end judges the shot.
    void Shoot(BasePlayer* player, const std::vector<Puck>& pucks, bool striker = false) {
        if (mode->currentPlayer.get() != player) mode->SetCurrentPlayer(player);
        variant.OnTurnStart();
        for (const Puck& puck : pucks) {
            Coin* coin = puck.type == CoinType::KING ? King() : NumberedOnBoard(puck.type, puck.number);
            ASSERT_NE(coin, nullptr);
            coin->SetNumber(puck.number);
            coin->multiplier = Multiplier();
            Drop(coin);
        }
        variant.shotInfo.isStrikerPocketed = striker;
        player->TurnOver();
    }

    // A coin of the colour on the board, numbered as asked.
    Coin* NumberedOnBoard(CoinType type, int number) {
        for (const auto& coin : board->coins) {
            if (coin->type != type || std::find(usedForShots.begin(), usedForShots.end(), coin.get()) != usedForShots.end())
                continue;
            coin->SetNumber(number);
            usedForShots.push_back(coin.get());
            return coin.get();
        }
        return nullptr;
    }
    std::vector<Coin*> usedForShots;

    std::vector<int> NumbersOnBoard(CoinType type) const {
        std::vector<int> numbers;
        for (const auto& coin : board->coins)
            if (coin->type == type) numbers.push_back(coin->points);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

struct ShotRow {
    std::string name;
    bool blackShoots;
    int streak;  // the streak before the shot: the pockets play at one more
    std::vector<Puck> pucks;
    bool striker;
    int whiteBefore, blackBefore;
    int whiteAfter, blackAfter;
    bool turnPasses;
    int streakAfter;
    int whiteHeld, blackHeld;  // coins each side holds after the shot
    int scoreRun;              // run progress reported for this phone's side
    std::vector<Feedback> feedback = {};
    bool localBlack = false;
};

struct CricketStyleShot : CricketStyle, ::testing::WithParamInterface<ShotRow> {};

// Each pocketed coin scores its number times its pocket's multiplier for the side of its colour,
// the king for the shooter; the striker costs the shooter 5 points.
TEST_P(CricketStyleShot, JudgesTheShot) {
    const ShotRow& row = GetParam();
    if (row.localBlack) mode->myTeam = &black;
    white.score = row.whiteBefore;
    black.score = row.blackBefore;
    variant.pocketStreak = row.streak;
    BasePlayer* player = row.blackShoots ? opponent : shooter;

    Shoot(player, row.pucks, row.striker);

    EXPECT_EQ(Multiplier(), row.streak + 1);
    EXPECT_EQ(white.score, row.whiteAfter);
    EXPECT_EQ(black.score, row.blackAfter);
    EXPECT_EQ(variant.nextTurnData.isChangeTurn, row.turnPasses);
    EXPECT_FALSE(variant.nextTurnData.isGameOver);
    EXPECT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, row.striker ? 4.0f : 0.0f);
    EXPECT_EQ(variant.pocketStreak, row.streakAfter);
    EXPECT_EQ(static_cast<int>(white.coins.size()), row.whiteHeld);
    EXPECT_EQ(static_cast<int>(black.coins.size()), row.blackHeld);
    EXPECT_EQ(CoinsOfType(white, CoinType::B) + CoinsOfType(black, CoinType::A), 0) << "a coin went to the wrong side";
    int scoreRun = 0;
    for (const auto& [type, amount] : tasks) scoreRun += type == TaskType::SCORE_RUN ? amount : 0;
    EXPECT_EQ(scoreRun, row.scoreRun);
    EXPECT_EQ(Queued(), row.feedback);
    // Both panels count up to their scores.
    EXPECT_EQ(whitePanel->points, white.score);
    EXPECT_EQ(blackPanel->points, black.score);
    EXPECT_EQ(whitePanel->target, kTarget);
    ExpectEveryCoinAccountedFor();
    PlayerTeam& shooterSide = row.blackShoots ? black : white;
    const bool kingDropped = std::any_of(row.pucks.begin(), row.pucks.end(), [](const Puck& p) { return p.type == CoinType::KING; });
    EXPECT_EQ(shooterSide.isKingCoverDoneByTeam, kingDropped && !row.striker);
    if (kingDropped && row.striker) {
        EXPECT_TRUE(OnBoard(King()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CricketStyleShot,
    ::testing::Values(
        ShotRow{"nothing dropped", false, 1, {}, false, 0, 0, 0, 0, true, 0, 0, 0, 0},
        ShotRow{"own coins", false, 0, {{CoinType::A, 2}, {CoinType::A, 3}}, false, 0, 0, 5, 0, false, 1, 2, 0, 5},
        ShotRow{"the other colour only", false, 1, {{CoinType::B, 3}}, false, 0, 0, 0, 6, true, 0, 0, 1, 0},
        ShotRow{"the other colour only, for this phone's side", false, 1, {{CoinType::B, 3}}, false, 0, 0, 0, 6, true,
                0, 0, 1, 6, {}, true},
        ShotRow{"the king at multiplier 2", false, 1, {{CoinType::KING, 6}}, false, 0, 0, 12, 0, false, 2, 1, 0, 12},
        // Black's third shot in a row after keeping the turn twice.
        ShotRow{"own 4 and a white 2 at multiplier 3", true, 2, {{CoinType::B, 4}, {CoinType::A, 2}}, false, 0, 0, 6,
                12, false, 2, 1, 1, 6},
        ShotRow{"striker at a score of 3", false, 1, {{CoinType::A, 2}, {CoinType::B, 3}}, true, 3, 0, 0, 0, true, 0,
                0, 1, 0, {kStrikerFoul}},
        ShotRow{"striker with the king", false, 0, {{CoinType::KING, 6}}, true, 10, 0, 5, 0, true, 0, 0, 0, 0,
                {kStrikerFoul}}),
    ByRowName{});

// While the shooter keeps the turn the pockets play at 1, 2, 3 and then stay at 3; a passed turn
// sets the streak back, so the next player starts at 1.
TEST_F(CricketStyle, TheStreakRaisesThePocketsUpToThree) {
    std::vector<int> multipliers, streaks;
    for (int shot = 0; shot < 4; ++shot) {
        Shoot(shooter, {{CoinType::A, 1}});
        multipliers.push_back(Multiplier());
        streaks.push_back(variant.pocketStreak);
        ASSERT_FALSE(variant.nextTurnData.isChangeTurn);
    }
    EXPECT_EQ(multipliers, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(streaks, (std::vector<int>{1, 2, 2, 2}));
    EXPECT_EQ(white.score, 1 + 2 + 3 + 3);

    Shoot(shooter, {});
    EXPECT_TRUE(variant.nextTurnData.isChangeTurn);
    EXPECT_EQ(variant.pocketStreak, 0);
    Shoot(opponent, {});
    EXPECT_EQ(Multiplier(), 1);
}

// The striker foul holds the next turn for its message and the 2 s of the foul: the other side's
// turn starts 4 s of real time later.
TEST_F(CricketStyle, TheStrikerFoulHoldsTheNextTurnFourSeconds) {
    Shoot(shooter, {}, true);
    variant.StartNextTurn();
    app->StepSeconds(3.9);
    EXPECT_FALSE(opponent->isMyTurn);
    app->StepSeconds(0.2);
    EXPECT_EQ(mode->currentPlayer.get(), opponent);
    EXPECT_TRUE(opponent->isMyTurn);
}

// The first side of the match is tested first: a shot that lifts both sides to the target wins
// for white even though black shot it.
TEST_F(CricketStyle, BothSidesAtTheTargetWinForTheFirstSide) {
    white.score = kTarget - 2;
    black.score = kTarget - 4;
    Shoot(opponent, {{CoinType::B, 4}, {CoinType::A, 2}});
    EXPECT_TRUE(variant.nextTurnData.isGameOver);
    EXPECT_EQ(DisplayedWinner(), Winner::Shooter) << "white, the first side";
}

TEST_F(CricketStyle, AClearedBoardWithEqualScoresGoesToTheSecondSide) {
    white.score = 20;
    black.score = 20;
    while (!board->coins.empty()) TakeOff(board->coins.front().get());
    Shoot(shooter, {});
    EXPECT_TRUE(variant.nextTurnData.isGameOver);
    EXPECT_EQ(DisplayedWinner(), Winner::Opponent);
}

struct ResetRow {
    std::string name;
    KingAt king;  // where the king is before white pockets its last coin
};

struct CricketStyleReset : CricketStyle, ::testing::WithParamInterface<ResetRow> {};

// After the last white drops, whites numbered 1, 2 and 3 are on the board for the next turn. The
// king goes back into white's list only when white held it, so it is never in two places.
TEST_P(CricketStyleReset, AClearedColourComesBackNumberedOneToThree) {
    const ResetRow& row = GetParam();
    Arrange({.ownHeld = 8, .king = row.king});
    // The held whites carry 3, 3, 2, 2, 3, 3, 2, 2: no 1 among them.
    for (std::size_t i = 0; i < white.coins.size(); ++i)
        if (white.coins[i]->type == CoinType::A) white.coins[i]->SetNumber(i % 4 < 2 ? 3 : 2);

    Shoot(shooter, {{CoinType::A, 2}});

    ASSERT_FALSE(variant.nextTurnData.isGameOver);
    EXPECT_EQ(NumbersOnBoard(CoinType::A), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CoinsOfType(white, CoinType::A), 9 - 3);
    EXPECT_EQ(Holds(white, King()), row.king == KingAt::Shooter);
    EXPECT_EQ(Holds(black, King()), row.king == KingAt::Opponent);
    EXPECT_EQ(OnBoard(King()), row.king == KingAt::Board);
    if (row.king == KingAt::Shooter) {
        EXPECT_EQ(white.coins.back(), King()) << "the king goes to the end of the list";
    }
    ExpectEveryCoinAccountedFor();
    EXPECT_EQ(NumbersOnBoard(CoinType::B).size(), 9u) << "black still has coins on the board";
}

INSTANTIATE_TEST_SUITE_P(Rules, CricketStyleReset,
                         ::testing::Values(ResetRow{"white holds the king", KingAt::Shooter},
                                           ResetRow{"black holds the king", KingAt::Opponent},
                                           ResetRow{"the king is on the board", KingAt::Board}),
                         ByRowName{});

// A side's list may hold fewer than three coins: it gets back what it has, numbered from 1, and
// an empty list gives nothing back.
TEST_F(CricketStyle, AShortListComesBackAsFarAsItGoes) {
    for (std::size_t count : {0u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << count << " coins");
        std::vector<Coin*> list = OnBoardOfType(CoinType::A, static_cast<int>(count));
        for (Coin* coin : list) {
            TakeOff(coin);
            coin->SetNumber(3);
        }
        const std::size_t onBoard = board->coins.size();
        variant.ResetCoins(list);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(board->coins.size(), onBoard + count);
        std::vector<int> numbers;
        for (std::size_t i = board->coins.size() - count; i < board->coins.size(); ++i)
            numbers.push_back(board->coins[i]->points);
        std::sort(numbers.begin(), numbers.end());
        std::vector<int> expected = {1, 2, 3};
        expected.resize(count);
        EXPECT_EQ(numbers, expected);
    }
}

// A shot that ends the match leaves the cleared colour off the board.
TEST_F(CricketStyle, NoColourComesBackOnceTheMatchIsOver) {
    Arrange({.ownHeld = 8});
    white.score = kTarget - 1;
    Shoot(shooter, {{CoinType::A, 1}});
    EXPECT_TRUE(variant.nextTurnData.isGameOver);
    EXPECT_TRUE(NumbersOnBoard(CoinType::A).empty());
}

TEST_F(CricketStyle, TheMatchStartShowsThisPhonesColourWithItsExplanation) {
    variant.ShowPlayerCoinTypeFeedback(0);
    mode->myTeam = &black;
    variant.ShowPlayerCoinTypeFeedback(0);
    EXPECT_EQ(Queued(), (std::vector<Feedback>{{PopUpType::Role, 3.0f, true, "colour 1"},
                                               {PopUpType::Role, 3.0f, true, "colour 0"}}));
}

// A turn end that finds no current player judges nothing: no score, no credit, the verdict stays.
TEST_F(CricketStyle, ATurnEndWithoutACurrentPlayerJudgesNothing) {
    ExpectTurnEndWithoutPlayerJudgesNothing(OnBoardOfType(CoinType::A, 1)[0]);
}

// The rack of numbered pucks: the king carries 6, and every two slots after it share one drawn
// number, 1, 2 and 3 in turn shuffled over the pucks of a colour.
TEST_F(CricketStyle, TheRackNumbersThePucksInPairsFromTheDrawnList) {
    board->OnGameStart();
    const std::vector<int>& drawn = manager->pointsList;
    ASSERT_EQ(drawn.size(), 9u);
    std::vector<int> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
    ASSERT_EQ(board->coinInUseList.size(), 19u);
    EXPECT_EQ(board->coinInUseList[0]->type, CoinType::KING);
    EXPECT_EQ(board->coinInUseList[0]->points, 6);
    for (std::size_t slot = 1; slot < board->coinInUseList.size(); ++slot)
        EXPECT_EQ(board->coinInUseList[slot]->points, drawn[(slot - 1) / 2]) << "slot " << slot;
}

}  // namespace
