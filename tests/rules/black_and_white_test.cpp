/*
 * Sets up a position on the board, plays one shot for the white side and compares everything the
 * variant leaves behind: turn data, held coins, debts, king, feedback and sounds. Two tables drive
 * most of this. The first looks at the outcome of a single shot in detail, the second only at who
 * wins once nine coins are reached. In both, Arrange must come before Play, because the rules
 * judge a shot against what each side already holds and owes. The remaining tests call the
 * variant's methods directly for the count, the king hint, the colour popup and a turn end that
 * lacks its mode or shooter.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/BlackAndWhiteVeriviGame.h"
#include "rules/DiscPoolVeriviGame.h"
#include "tests/rules/VariantFixture.h"

namespace {

using namespace Kovra::Verivi;
using namespace VariantTesting;

// Also decides the glow check in JudgesTheShot, which expects a fail glow exactly when this is the
// one queued entry. Text is compared literally, including the space before the exclamation mark.
const Feedback kFailedCover{PopUpType::In_Game_Small, 2.0f, false, "Failed to cover !"};
const Feedback kPotFirst{PopUpType::In_Game_Small, 2.0f, false, "Pot your coin first !"};

// Who holds this phone: both players (two on one phone), the shooter's side only, or only the
// opponent's (the shooter is the computer).
enum class Phone { Both, Shooter, Opponent };

// Rows fill this by position, so a field inserted in the middle shifts the values behind it. The
// fields from feedback on have defaults, which lets plain rows stop at the king; a row ending in
// "false, 0, 1" means no fail sound, no cover task and a debt of one.
struct ShotRow {
    std::string name;
    Before before;
    Shot shot;
    bool turnPasses;
    // 4 seconds in the foul rows and 0 in the others, including failed covers.
    float delay;
    int ownHeld;  // the shooter's side's coins of its colour after the shot
    int oppHeld;  // the opponent's side's coins of its colour after the shot
    // Owed means the king is pocketed but still waits for its cover, so it is neither on the board
    // nor held by a side.
    KingAt king;
    std::vector<Feedback> feedback = {};
    bool failSound = false;
    int covers = 0;  // cover tasks raised
    int due = 0;     // the shooter's side's debt after the shot
    Phone phone = Phone::Both;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in failures
// instead of its raw bytes.
void PrintTo(const ShotRow& row, std::ostream* os) { *os << row.name; }

using BlackAndWhite = ColourVariantFixture<BlackAndWhiteVeriviGame>;

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base next to the one the fixture already has.
struct BlackAndWhiteShot : BlackAndWhite, ::testing::WithParamInterface<ShotRow> {};

// One shot by the white side in every combination of own, opponent's, king and striker outcomes,
// with the king on the board, owed or covered, the side ready or not, and owed fouls.
TEST_P(BlackAndWhiteShot, JudgesTheShot) {
    const ShotRow& row = GetParam();
    // Has to be settled before the shot, because the feedback depends on whose phone it is: a
    // failed cover by the computer queues no message, although its fail sound is still expected.
    // Rows with both players on the phone keep the fixture's own mode.
    if (row.phone != Phone::Both) {
        mode->gameMode = GameMode::OFFLINE_AI;
        mode->myTeam = row.phone == Phone::Shooter ? &white : &black;
    }
    Arrange(row.before);
    // Taken after Arrange, so that the difference below counts just the sounds of this shot.
    const int failSoundsBefore = Plays(SoundType::S_GP_QUEEN_FAIL);

    Play(row.shot);

    EXPECT_EQ(variant.nextTurnData.isChangeTurn, row.turnPasses);
    EXPECT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, row.delay);
    EXPECT_FALSE(variant.nextTurnData.isGameOver);
    EXPECT_EQ(CoinsOfType(white, CoinType::A), row.ownHeld);
    EXPECT_EQ(CoinsOfType(black, CoinType::B), row.oppHeld);
    // Counts cannot be negative, so a sum of zero proves that neither side holds a coin of the
    // other colour.
    EXPECT_EQ(CoinsOfType(white, CoinType::B) + CoinsOfType(black, CoinType::A), 0) << "a coin went to the wrong side";
    EXPECT_EQ(WhereIsTheKing(), row.king);
    // A cover once made outlasts a later foul, as in the row that starts with the king at the
    // shooter and pockets the striker.
    EXPECT_EQ(white.isKingCoverDoneByTeam, row.king == KingAt::Shooter || row.before.king == KingAt::Shooter);
    EXPECT_EQ(white.dueCounter, row.due);
    ExpectEveryCoinAccountedFor();
    EXPECT_EQ(Queued(), row.feedback);
    EXPECT_EQ(Plays(SoundType::S_GP_QUEEN_FAIL) - failSoundsBefore, row.failSound ? 1 : 0);
    // The glow goes with the message, not with the sound: when the computer fails its cover the
    // sound plays once, but the expected glow count is 0.
    EXPECT_EQ(boardCam->failGlows, row.feedback == std::vector<Feedback>{kFailedCover} ? 1 : 0);
    ExpectCoverTasks(row.covers);
    // The score is refreshed exactly once per shot, even when nothing dropped.
    EXPECT_EQ(screen->scoreUpdates, 1);
    // A coin of this shot that went back to the board is on it, not with a side.
    if (row.shot.striker) {
        // A foul puts the shot's own coins back and takes one held coin as well: with 2 held and 1
        // dropped, 1 remains. With nothing held there is no coin to take, and the rows expect the
        // debt to stay as it was.
        for (int id : droppedOwn) EXPECT_TRUE(OnBoard(board->GetCoinById(id))) << "own coin " << id;
    }
}

// Own coins are used up in order: pay a debt, make the side ready, then cover the king. From
// nothing, the king with two own coins is covered at once, since one readies and one covers; with
// a single own coin it is left owed. With a debt of 1, that single coin pays it, so 0 are held,
// yet the king is still accepted as owed. A king potted by a side that is not ready, or any
// uncovered king in a foul, goes back to the board. Opponent's coins stay with the opponent even
// in a foul.
INSTANTIATE_TEST_SUITE_P(
    Rules, BlackAndWhiteShot,
    ::testing::Values(
        ShotRow{"nothing dropped", {}, {}, true, 0.0f, 0, 0, KingAt::Board},
        ShotRow{"own coin", {}, {.own = 1}, false, 0.0f, 1, 0, KingAt::Board},
        ShotRow{"own and opponent's coin", {}, {.own = 1, .opp = 1}, false, 0.0f, 1, 1, KingAt::Board},
        ShotRow{"opponent's coins only", {}, {.opp = 2}, true, 0.0f, 0, 2, KingAt::Board},
        ShotRow{"striker left the board", {}, {.strikerOutside = true}, true, 0.0f, 0, 0, KingAt::Board},
        ShotRow{"foul with own and opponent's coin", {.ownHeld = 2}, {.own = 1, .opp = 1, .striker = true}, true,
                4.0f, 1, 1, KingAt::Board, {kFoul}},
        ShotRow{"foul holding nothing", {}, {.own = 1, .striker = true}, true, 4.0f, 0, 0, KingAt::Board, {kFoul}},
        ShotRow{"foul with the king", {.ownHeld = 1}, {.own = 1, .king = true, .striker = true}, true, 4.0f, 0, 0,
                KingAt::Board, {kFoul}},
        ShotRow{"foul with the king and two own coins, not ready", {}, {.own = 2, .king = true, .striker = true}, true,
                4.0f, 0, 0, KingAt::Board, {kFoul}},
        ShotRow{"foul with an own coin while owing the cover", {.ownHeld = 2, .king = KingAt::Owed},
                {.own = 1, .striker = true}, true, 4.0f, 1, 0, KingAt::Board, {kFoul}},
        ShotRow{"foul after covering keeps the king with the side", {.ownHeld = 1, .king = KingAt::Shooter},
                {.striker = true}, true, 4.0f, 0, 0, KingAt::Shooter, {kFoul}},
        ShotRow{"foul with the king and an opponent's coin, not ready", {}, {.opp = 1, .king = true, .striker = true},
                true, 4.0f, 0, 1, KingAt::Board, {kFoul}},
        ShotRow{"foul while owing a foul", {.ownHeld = 1, .due = 1}, {.own = 1, .striker = true}, true, 4.0f, 0, 0,
                KingAt::Board, {kFoul}, false, 0, 1},
        ShotRow{"foul while owing the cover", {.ownHeld = 1, .king = KingAt::Owed}, {.striker = true}, true, 4.0f, 0,
                0, KingAt::Board, {kFoul}},
        ShotRow{"cover with an own coin", {.ownHeld = 1, .king = KingAt::Owed}, {.own = 1}, false, 0.0f, 2, 0,
                KingAt::Shooter, {}, false, 1},
        ShotRow{"cover with own and opponent's coin", {.ownHeld = 1, .king = KingAt::Owed}, {.own = 1, .opp = 1},
                false, 0.0f, 2, 1, KingAt::Shooter, {}, false, 1},
        ShotRow{"cover failed", {.ownHeld = 1, .king = KingAt::Owed}, {}, true, 0.0f, 1, 0, KingAt::Board,
                {kFailedCover}, true},
        ShotRow{"cover failed with an opponent's coin", {.ownHeld = 1, .king = KingAt::Owed}, {.opp = 1}, true, 0.0f,
                1, 1, KingAt::Board, {kFailedCover}, true},
        ShotRow{"cover failed, local shooter against the computer", {.ownHeld = 1, .king = KingAt::Owed}, {}, true,
                0.0f, 1, 0, KingAt::Board, {kFailedCover}, true, 0, 0, Phone::Shooter},
        ShotRow{"cover failed by the computer", {.ownHeld = 1, .king = KingAt::Owed}, {}, true, 0.0f, 1, 0,
                KingAt::Board, {}, true, 0, 0, Phone::Opponent},
        ShotRow{"king and own coin, ready", {.ownHeld = 1}, {.own = 1, .king = true}, false, 0.0f, 2, 0,
                KingAt::Shooter, {}, false, 1},
        ShotRow{"king alone, ready", {.ownHeld = 1}, {.king = true}, false, 0.0f, 1, 0, KingAt::Owed},
        ShotRow{"king and opponent's coin, ready", {.ownHeld = 1}, {.opp = 1, .king = true}, false, 0.0f, 1, 1,
                KingAt::Owed},
        ShotRow{"own coin after the opponent covered", {.ownHeld = 1, .king = KingAt::Opponent}, {.own = 1}, false,
                0.0f, 2, 0, KingAt::Opponent},
        ShotRow{"king and two own coins, not ready", {}, {.own = 2, .king = true}, false, 0.0f, 2, 0,
                KingAt::Shooter, {}, false, 1},
        ShotRow{"king and one own coin, not ready", {}, {.own = 1, .king = true}, false, 0.0f, 1, 0, KingAt::Owed},
        ShotRow{"king alone, not ready", {}, {.king = true}, true, 0.0f, 0, 0, KingAt::Board, {kPotFirst}},
        ShotRow{"king and opponent's coin, not ready", {}, {.opp = 1, .king = true}, true, 0.0f, 0, 1,
                KingAt::Board, {kPotFirst}},
        ShotRow{"king alone, not ready, by the computer", {}, {.king = true}, true, 0.0f, 0, 0, KingAt::Board, {},
                false, 0, 0, Phone::Opponent},
        ShotRow{"king alone, ready by a coin a foul took back", {.pocketedOnce = true}, {.king = true}, false, 0.0f,
                0, 0, KingAt::Owed},
        ShotRow{"king and own coin while owing a foul", {.due = 1}, {.own = 1, .king = true}, false, 0.0f, 0, 0,
                KingAt::Owed},
        ShotRow{"king alone while owing a foul", {.pocketedOnce = true, .due = 1}, {.king = true}, true, 0.0f, 0, 0,
                KingAt::Board, {kPotFirst}, false, 0, 1},
        ShotRow{"own coin pays one of two fouls", {.due = 2}, {.own = 1}, false, 0.0f, 0, 0, KingAt::Board, {}, false,
                0, 1}),
    ByRowName{});

// A winner of None stands for a match that goes on, and isGameOver must then be false.
struct EndRow {
    std::string name;
    Before before;
    Shot shot;
    Winner winner;
};

void PrintTo(const EndRow& row, std::ostream* os) { *os << row.name; }

struct BlackAndWhiteEnd : BlackAndWhite, ::testing::WithParamInterface<EndRow> {};

// Nine coins a side: who wins once a side's count is complete, depending on who pocketed the last
// coin and whether anyone has covered the king.
TEST_P(BlackAndWhiteEnd, EndsTheMatchForTheRightSide) {
    const EndRow& row = GetParam();
    // The rows hold 8 or 7 coins relative to a target of nine; with another target their outcomes
    // would mean nothing, so the test stops here.
    ASSERT_EQ(manager->coinCount, 9);
    Arrange(row.before);
    Play(row.shot);
    EXPECT_EQ(variant.nextTurnData.isGameOver, row.winner != Winner::None);
    EXPECT_EQ(DisplayedWinner(), row.winner);
}

// Completing the own colour wins only if either side has covered the king, and a cover made by the
// same shot counts. Completing just the opponent's colour hands the opponent the match whatever
// the king's state. If both reach 9 in one shot, a covered king gives it to the shooter and an
// uncovered one to the opponent. A foul with 8 held and 1 dropped returns that coin and takes
// another, leaving 7, so play goes on; a coin that pays a debt does not raise the count either.
INSTANTIATE_TEST_SUITE_P(
    Rules, BlackAndWhiteEnd,
    ::testing::Values(
        EndRow{"last own coin after covering", {.ownHeld = 8, .king = KingAt::Shooter}, {.own = 1}, Winner::Shooter},
        EndRow{"last own coin after the opponent covered", {.ownHeld = 8, .king = KingAt::Opponent}, {.own = 1},
               Winner::Shooter},
        EndRow{"last own coin with the king uncovered", {.ownHeld = 8}, {.own = 1}, Winner::Opponent},
        EndRow{"last own coin while owing the cover covers and wins", {.ownHeld = 8, .king = KingAt::Owed},
               {.own = 1}, Winner::Shooter},
        EndRow{"king and last own coin in one shot", {.ownHeld = 8}, {.own = 1, .king = true}, Winner::Shooter},
        EndRow{"opponent's last coin with the king uncovered", {.oppHeld = 8}, {.opp = 1}, Winner::Opponent},
        EndRow{"opponent's last coin in a foul", {.oppHeld = 8}, {.opp = 1, .striker = true}, Winner::Opponent},
        EndRow{"opponent's last coin after the shooter covered", {.oppHeld = 8, .king = KingAt::Shooter},
               {.opp = 1}, Winner::Opponent},
        EndRow{"both complete, king covered", {.ownHeld = 8, .oppHeld = 8, .king = KingAt::Opponent},
               {.own = 1, .opp = 1}, Winner::Shooter},
        EndRow{"both complete, king uncovered", {.ownHeld = 8, .oppHeld = 8}, {.own = 1, .opp = 1},
               Winner::Opponent},
        EndRow{"one coin short", {.ownHeld = 7, .king = KingAt::Shooter}, {.own = 1}, Winner::None},
        EndRow{"last own coin in a foul", {.ownHeld = 8, .king = KingAt::Shooter}, {.own = 1, .striker = true},
               Winner::None},
        EndRow{"last own coin pays a foul", {.ownHeld = 8, .king = KingAt::Shooter, .due = 1}, {.own = 1},
               Winner::None}),
    ByRowName{});

TEST_F(BlackAndWhite, ThePocketedCountLeavesOutTheCoveredKingAndShowsTheDebt) {
    struct Case {
        Before before;
        int count;
    };
    // A debt replaces the held count instead of being subtracted from it: 3 held with 2 due gives
    // -2, not 1. The covered king sits with the side but adds nothing, so 3 stays 3.
    const Case cases[] = {
        {{}, 0},
        {{.ownHeld = 3}, 3},
        {{.ownHeld = 3, .king = KingAt::Shooter}, 3},
        {{.ownHeld = 3, .due = 2}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before.ownHeld << " held, due " << c.before.due);
        // The cases share one fixture, so coins and the cover flag from the previous case are
        // cleared and the board restarted before the next position is arranged.
        white.coins.clear();
        white.isKingCoverDoneByTeam = false;
        board->OnGameStart();
        Arrange(c.before);
        EXPECT_EQ(variant.GetCoinCount(&white), c.count);
    }
}

// The side one coin short of its count is reminded that the king comes first, unless a side has
// covered it; a resumed turn checks the same without opening a new shot record.
TEST_F(BlackAndWhite, TheKingFirstHintShowsWhenTheLastCoinIsNext) {
    struct Case {
        Before before;
        bool resume;
        bool hint;
    };
    // With a target of nine, 8 held means the next own coin is the last, so the hint is due; 7 is
    // one too early. In the third case the opponent's cover already satisfies the king rule, so 8
    // held gives no hint.
    const Case cases[] = {
        {{.ownHeld = 8}, false, true},
        {{.ownHeld = 7}, false, false},
        {{.ownHeld = 8, .king = KingAt::Opponent}, false, false},
        {{.ownHeld = 8}, true, true},
        {{.ownHeld = 7}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before.ownHeld << " held, resume " << c.resume);
        white.coins.clear();
        black.coins.clear();
        white.isKingCoverDoneByTeam = black.isKingCoverDoneByTeam = false;
        // The first case raises this flag and the second expects it down, so it must be cleared
        // between them.
        whiteView->isKingFirstFeedbackActive = false;
        board->OnGameStart();
        Arrange(c.before);
        variant.shotInfo = ShotInfo(shooter);
        // A marker that shows whether the shot record was replaced: a resumed turn must keep it,
        // while a fresh turn must empty the list.
        variant.shotInfo.pocketedCoins = {42};
        if (c.resume) {
            variant.OnTurnResume();
            EXPECT_EQ(variant.shotInfo.pocketedCoins, std::vector<int>{42});
        } else {
            variant.OnTurnStart();
            EXPECT_TRUE(variant.shotInfo.pocketedCoins.empty());
        }
        EXPECT_EQ(whiteView->isKingFirstFeedbackActive, c.hint);
        // The hint belongs to the side about to shoot and must not appear in the other side's
        // view.
        EXPECT_FALSE(blackView->isKingFirstFeedbackActive);
    }
}

TEST_F(BlackAndWhite, TheColourPopupIsQueuedAndHoldsTheNextTurn) {
    // Cleared first, so that the delay checked below can come only from the popup call. It matches
    // the popup's own 3.0, which keeps the next turn from starting earlier.
    variant.nextTurnData = {};
    variant.ShowPlayerCoinTypeFeedback(1);
    EXPECT_EQ(Queued(), (std::vector<Feedback>{{PopUpType::Role, 3.0f, true, "colour 1 hideable"}}));
    EXPECT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, 3.0f);
}

// The turn end of either colour variant judges nothing without a game mode or a current player.
template <class Game>
struct ColourVariantFrame : ColourVariantFixture<Game> {};
using ColourVariants = ::testing::Types<BlackAndWhiteVeriviGame, DiscPoolVeriviGame>;
TYPED_TEST_SUITE(ColourVariantFrame, ColourVariants);

// Runs once for each colour variant. The fixture is a template base, so its members are reached
// through this->.
TYPED_TEST(ColourVariantFrame, ATurnEndWithoutModeOrShooterJudgesNothing) {
    // Each pass removes one of the two, so either absence must be enough on its own to stop the
    // judging.
    for (const bool withMode : {false, true}) {
        SCOPED_TRACE(withMode ? "no current player" : "no game mode");
        this->variant.OnTurnStart();
        // A white coin is really dropped, so a turn end that did judge would leave traces in the
        // shot record, white's coins or the score.
        Coin* coin = this->OnBoardOfType(CoinType::A, 1)[0];
        this->Drop(coin);
        if (withMode) {
            this->mode->currentPlayer = nullptr;
        } else {
            this->variant.baseGameMode = nullptr;
        }
        // Values that an ordinary judged shot would overwrite; finding all three unchanged shows
        // that OnTurnEnd returned before touching the turn data.
        this->variant.nextTurnData = {true, true, 7.0f};
        this->variant.OnTurnEnd();
        EXPECT_TRUE(this->variant.nextTurnData.isGameOver);
        EXPECT_TRUE(this->variant.nextTurnData.isChangeTurn);
        EXPECT_FLOAT_EQ(this->variant.nextTurnData.startTurnDelay, 7.0f);
        EXPECT_TRUE(this->variant.shotInfo.myPocketedCoins.empty()) << "the shot was judged";
        EXPECT_TRUE(this->white.coins.empty());
        EXPECT_EQ(this->screen->scoreUpdates, 0);
        // Gives the variant its mode and the mode its shooter again, so that the second pass lacks
        // nothing but the current player.
        this->variant.Init(this->mode);
        this->mode->SetCurrentPlayer(this->shooter);
    }
}

}  // namespace
