#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "hud/feedback/FeedbackPrefabs.h"
#include "hud/feedback/PointValuesView.h"
#include "rules/FreeStyleVeriviGame.h"
#include "tests/rules/VariantFixture.h"

namespace {

using namespace Kovra::Verivi;
using namespace VariantTesting;

constexpr int kWhite = 20;
constexpr int kBlack = 10;
constexpr int kKing = 50;
constexpr int kTarget = 170;  // nine pucks a side
constexpr int kStartScore = 50;

Feedback PointsFoul(int points) {
    return {PopUpType::In_Game_Big, 2.0f, true,
            "Potting a Striker is Foul! / " + std::to_string(points) + " runs will be deducted"};
}
const Feedback kKingFoul{PopUpType::In_Game_Big, 2.0f, true, "Foul / Potting last puck before Queen is Foul"};
const Feedback kFailedCover{PopUpType::In_Game_Small, 2.0f, false, "Failed to cover !"};

// The white side shoots in a two-players-on-one-phone match of nine pucks a side, with 20 s turns;
// its score starts at 50 so that deductions show.
struct FreeStyle : ColourVariantFixture<FreeStyleVeriviGame> {
    PointsPanelRecorder* whitePanel = nullptr;
    PointsPanelRecorder* blackPanel = nullptr;

    void SetUp() override {
        ColourVariantFixture::SetUp();
        whitePanel = UsePointsPanel(white);
        blackPanel = UsePointsPanel(black);
        variant.whitePoint = kWhite;
        variant.blackPoint = kBlack;
        variant.kingPoint = kKing;
        variant.totalPointsInfos = {{5, 110}, {9, kTarget}};
        variant.OnModeSelect();
        white.score = kStartScore;
        white.totalPlayerTime = black.totalPlayerTime = 20.0f;
    }
    int Held(const PlayerTeam& team) const { return static_cast<int>(team.coins.size()); }
};

struct ShotRow {
    std::string name;
    Before before;
    Shot shot;
    bool turnPasses;
    float delay;
    int scoreChange;  // of the white side
    int held;         // coins of any kind the white side holds after the shot
    KingAt king;
    std::vector<Feedback> feedback = {};
    bool failSound = false;
    int covers = 0;
    int due = 0;
    bool computerShoots = false;  // the white side is the computer's; this phone plays black
};

struct FreeStyleShot : FreeStyle, ::testing::WithParamInterface<ShotRow> {};

// One shot of the white side: any colour scores for the shooter, the king scores once covered, the
// striker and the last puck before the king are points fouls.
TEST_P(FreeStyleShot, JudgesTheShot) {
    const ShotRow& row = GetParam();
    if (row.computerShoots) {
        mode->gameMode = GameMode::OFFLINE_AI;
        mode->myTeam = &black;
    }
    Arrange(row.before);
    const int failSounds = Plays(SoundType::S_GP_QUEEN_FAIL);

    Play(row.shot);

    EXPECT_EQ(variant.nextTurnData.isChangeTurn, row.turnPasses);
    EXPECT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, row.delay);
    EXPECT_FALSE(variant.nextTurnData.isGameOver);
    EXPECT_EQ(white.score, kStartScore + row.scoreChange);
    EXPECT_EQ(black.score, 0) << "nothing is ever credited to the side that did not shoot";
    EXPECT_EQ(Held(white), row.held);
    EXPECT_EQ(Held(black), row.before.oppHeld);
    EXPECT_EQ(WhereIsTheKing(), row.king);
    EXPECT_EQ(white.dueCounter, row.due);
    ExpectEveryCoinAccountedFor();
    EXPECT_EQ(Queued(), row.feedback);
    EXPECT_EQ(Plays(SoundType::S_GP_QUEEN_FAIL) - failSounds, row.failSound ? 1 : 0);
    EXPECT_EQ(boardCam->failGlows, row.feedback == std::vector<Feedback>{kFailedCover} ? 1 : 0);
    ExpectCoverTasks(row.covers);
    // The shooter's panel counts up to its score against the target.
    EXPECT_EQ(whitePanel->points, white.score);
    EXPECT_EQ(whitePanel->target, kTarget);
    EXPECT_GE(whitePanel->kingDataRefreshes, 1);
    EXPECT_EQ(blackPanel->pointsUpdates, 0) << "only the shooter's panel refreshes";
    if (row.shot.striker) {
        for (int id : droppedOwn) EXPECT_TRUE(OnBoard(board->GetCoinById(id))) << "white coin " << id;
        for (int id : droppedOpp) EXPECT_TRUE(OnBoard(board->GetCoinById(id))) << "black coin " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FreeStyleShot,
    ::testing::Values(
        ShotRow{"nothing dropped", {}, {}, true, 0.0f, 0, 0, KingAt::Board},
        ShotRow{"one white and two black", {}, {.own = 1, .opp = 2}, false, 0.0f, kWhite + 2 * kBlack, 3,
                KingAt::Board},
        ShotRow{"the other colour only", {}, {.opp = 1}, false, 0.0f, kBlack, 1, KingAt::Board},
        ShotRow{"striker left the board", {}, {.strikerOutside = true}, true, 0.0f, 0, 0, KingAt::Board},
        ShotRow{"striker with coins of both colours", {.ownHeld = 2}, {.own = 1, .opp = 1, .striker = true}, true,
                4.0f, -kWhite, 1, KingAt::Board, {PointsFoul(kWhite)}},
        ShotRow{"striker holding nothing", {}, {.own = 1, .striker = true}, true, 4.0f, 0, 0, KingAt::Board,
                {PointsFoul(0)}},
        ShotRow{"striker with the king", {.ownHeld = 1}, {.king = true, .striker = true}, true, 4.0f, -kWhite, 0,
                KingAt::Board, {PointsFoul(kWhite)}},
        ShotRow{"striker while owing the cover", {.ownHeld = 1, .king = KingAt::Owed}, {.striker = true}, true,
                4.0f, -kWhite, 0, KingAt::Board, {PointsFoul(kWhite)}},
        ShotRow{"striker holding only the covered king", {.king = KingAt::Shooter}, {.striker = true}, true, 4.0f,
                -kKing, 0, KingAt::Board, {PointsFoul(kKing)}},
        ShotRow{"the last puck before the king", {.ownHeld = 9, .oppHeld = 8}, {.opp = 1}, true, 4.0f, -kWhite, 8,
                KingAt::Board, {kKingFoul, PointsFoul(kWhite)}},
        ShotRow{"cover with a white", {.king = KingAt::Owed}, {.own = 1}, false, 0.0f, kKing + kWhite, 2,
                KingAt::Shooter, {}, false, 1},
        ShotRow{"cover with a black", {.king = KingAt::Owed}, {.opp = 1}, false, 0.0f, kKing + kBlack, 2,
                KingAt::Shooter, {}, false, 1},
        ShotRow{"cover failed", {.king = KingAt::Owed}, {}, true, 0.0f, 0, 0, KingAt::Board, {kFailedCover}, true},
        ShotRow{"cover failed by the computer", {.king = KingAt::Owed}, {}, true, 0.0f, 0, 0, KingAt::Board, {}, true, 0,
                0, true},
        ShotRow{"king with a coin", {}, {.own = 1, .king = true}, false, 0.0f, kKing + kWhite, 2, KingAt::Shooter,
                {}, false, 1},
        ShotRow{"king alone", {}, {.king = true}, false, 0.0f, 0, 0, KingAt::Owed},
        ShotRow{"king alone while owing a foul", {.due = 1}, {.king = true}, true, 0.0f, 0, 0, KingAt::Board, {}, false,
                0, 1},
        // The cover credits the king first, so the king is what pays the owed foul.
        ShotRow{"king and two whites while owing a foul", {.due = 1}, {.own = 2, .king = true}, false, 0.0f,
                kKing + 2 * kWhite, 2, KingAt::Board, {}, false, 1},
        ShotRow{"king and one white while owing a foul", {.due = 1}, {.own = 1, .king = true}, false, 0.0f, kWhite,
                0, KingAt::Owed}),
    ByRowName{});

struct EndRow {
    std::string name;
    int whiteScore;
    int blackScore;
    bool boardCleared;
    Winner winner;
};

struct FreeStyleEnd : FreeStyle, ::testing::WithParamInterface<EndRow> {};

// White is the first side of the match and shoots; a shot that drops nothing ends its turn and
// the scores are tested, the first side before the second.
TEST_P(FreeStyleEnd, EndsTheMatchForTheRightSide) {
    const EndRow& row = GetParam();
    white.score = row.whiteScore;
    black.score = row.blackScore;
    if (row.boardCleared) {
        while (!board->coins.empty()) TakeOff(board->coins.front().get());
    }
    Play({});
    EXPECT_EQ(variant.nextTurnData.isGameOver, row.winner != Winner::None);
    EXPECT_EQ(DisplayedWinner(), row.winner);
}

INSTANTIATE_TEST_SUITE_P(Rules, FreeStyleEnd,
                         ::testing::Values(EndRow{"both at the target", kTarget, kTarget, false, Winner::Shooter},
                                           EndRow{"second at the target", kTarget - 1, kTarget, false,
                                                  Winner::Opponent},
                                           EndRow{"neither at the target", kTarget - 1, kTarget - 1, false,
                                                  Winner::None},
                                           EndRow{"cleared board with equal scores", 60, 60, true, Winner::Opponent},
                                           EndRow{"cleared board, second ahead", 60, 70, true, Winner::Opponent},
                                           EndRow{"cleared board, first ahead", 70, 60, true, Winner::Shooter}),
                         ByRowName{});

// The two foul messages of the last puck before the king hold the next turn: it starts 4 s of real
// time after the turn end, and the turn passes.
TEST_F(FreeStyle, TheKingFoulHoldsTheNextTurnForBothMessages) {
    Arrange({.ownHeld = 9, .oppHeld = 8});
    Play({.opp = 1});
    ASSERT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, 4.0f);
    variant.StartNextTurn();
    app->StepSeconds(3.9);
    EXPECT_EQ(mode->currentPlayer.get(), shooter);
    EXPECT_FALSE(opponent->isMyTurn);
    app->StepSeconds(0.2);
    EXPECT_EQ(mode->currentPlayer.get(), opponent);
    EXPECT_TRUE(opponent->isMyTurn);
}

struct HintRow {
    std::string name;
    int coinsLeft;  // coloured coins left on the board beside the king
    bool covered;
    bool resumed;
    bool hint;
};

struct FreeStyleHint : FreeStyle, ::testing::WithParamInterface<HintRow> {};

// The king-first hint lights at the turn start only while the king and one coin are left and
// nobody has covered the king; a resumed turn checks the same.
TEST_P(FreeStyleHint, ShowsTheKingFirstHint) {
    const HintRow& row = GetParam();
    for (Coin* coin : OnBoardOfType(CoinType::A, 9)) TakeOff(coin);
    for (Coin* coin : OnBoardOfType(CoinType::B, 9 - row.coinsLeft)) TakeOff(coin);
    black.isKingCoverDoneByTeam = row.covered;
    if (row.resumed) {
        variant.OnTurnResume();
    } else {
        variant.OnTurnStart();
    }
    EXPECT_EQ(whitePanel->isKingFirstFeedbackActive, row.hint);
}

INSTANTIATE_TEST_SUITE_P(Rules, FreeStyleHint,
                         ::testing::Values(HintRow{"king and one coin", 1, false, false, true},
                                           HintRow{"king and two coins", 2, false, false, false},
                                           HintRow{"king covered", 1, true, false, false},
                                           HintRow{"resumed turn", 1, false, true, true}),
                         ByRowName{});

TEST_F(FreeStyle, TheMatchStartShowsTheTargetAndThePointValues) {
    PointValuesView* panel = Prefabs::CreatePointValues(nullptr);
    GameplayUIManager::Instance->panelPucksPoints = panel;
    variant.whitePoint = 25;
    variant.blackPoint = 15;
    variant.kingPoint = 60;
    variant.Init(mode);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    std::vector<std::pair<CoinType, std::string>> shown;
    for (const PuckPointInfo& row : panel->puckPointInfos) shown.emplace_back(row.coinType, row.puckPoints->text);
    EXPECT_EQ(shown, (std::vector<std::pair<CoinType, std::string>>{{CoinType::A, "25"}, {CoinType::B, "15"}, {CoinType::KING, "60"}}));

    popups->actions.clear();
    variant.ShowPlayerCoinTypeFeedback(1);
    EXPECT_EQ(Queued(), (std::vector<Feedback>{{PopUpType::Role, 3.0f, true, " / Score 170 to win."}}));
}

TEST_F(FreeStyle, TheTargetFollowsThePuckCountOfTheRoom) {
    manager->coinCount = 5;
    variant.OnModeSelect();
    EXPECT_EQ(variant.totalPoints, 110);
    manager->coinCount = 9;
    variant.OnModeSelect();
    EXPECT_EQ(variant.totalPoints, kTarget);
}

// A turn end that finds no current player judges nothing: no score, no credit, the verdict stays.
TEST_F(FreeStyle, ATurnEndWithoutACurrentPlayerJudgesNothing) {
    ExpectTurnEndWithoutPlayerJudgesNothing(OnBoardOfType(CoinType::A, 1)[0]);
}

}  // namespace
