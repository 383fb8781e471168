/*
 * Checks which pucks the bot's search takes as targets, and in what order, under each rule
 * variant. Each case lays out a board, puts the teams, the queen and the cricket types into the
 * state it describes, and starts a search. The targets found are then turned back into positions
 * in the board list and compared with the expected ones. The state has to be complete before the
 * search starts, because the list is read straight after that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/search/AimBot.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "core/CricketCoinType.h"
#include "board/match/PlayerTeam.h"
#include "tests/ai/support/BotSearchBoard.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::BotSearchBoard;
using AiTesting::PuckAt;

// Board list: 0 the queen, 1 black, 2 white, 3 black, 4 white.
const std::vector<PuckAt> kFive = {{CoinType::KING, 0, 0},
                                   {CoinType::B, 1, 0},
                                   {CoinType::A, 2, 0},
                                   {CoinType::B, -1, 0},
                                   {CoinType::A, -2, 0}};

// The cases fill these fields by position, so a field added or moved in the middle shifts the
// meaning of every row. After the pocketed count the five flags run pocketedOnce, covering,
// coverDone, queenOff, bowling, and then comes the index of the Six.
struct ListCase {
    const char* name;
    VeriviGame variant;
    std::vector<PuckAt> pucks;
    int pocketed = 0;             // pucks the bot's side holds
    bool pocketedOnce = false;    // its first own pocket happened
    bool covering = false;        // the bot must cover the queen
    bool coverDone = false;       // the other side covered it
    bool queenOff = false;        // the queen left the board
    bool bowling = false;         // cricket: the bot's side bowls
    int six = -1;                 // cricket: the board-list puck that is the Six
    std::vector<int> targets;     // board-list indices, in order
};

// Holds no state of its own: each case builds its own BotSearchBoard in the test body, so nothing
// carries over between cases.
class TargetLists : public ::testing::TestWithParam<ListCase> {};

// The bot plays black (white and batting in cricket); the side's count is its pocketed pucks.
TEST_P(TargetLists, TheVariantsListTheirTargets) {
    const ListCase& c = GetParam();
    BotSearchBoard b(c.variant);
    b.Place(c.pucks);
    Verivi& board = b.board();
    PlayerTeam& team = b.botTeam();
    // The same puck is added each time, since these cases need only the size of the side's list.
    for (int i = 0; i < c.pocketed; ++i) team.coins.push_back(board.allCoins.back().get());
    team.isOurCoinPocketedOnce = c.pocketedOnce;
    b.bot().isCoveringQueen = c.covering;
    b.otherTeam().isKingCoverDoneByTeam = c.coverDone;
    if (c.bowling) team.teamType = TeamType::BOWLING;
    // The index is read before the queen can be erased below, so it refers to the full layout: 3
    // in kFive is the second black puck.
    if (c.six >= 0) board.coins[static_cast<std::size_t>(c.six)]->cricketType = CricketCoinType::Six;
    if (c.queenOff) {
        // The queen is taken off the board list as well as deactivated. The pucks behind her then
        // move down by one, so in kFive the black puck at 1 would be reported as 0.
        board.coinKing->Deactivate();
        std::erase(board.coins, board.coinKing);
    }
    // No frame is stepped between this call and the loop below, so the test also relies on the
    // target list being filled before StartCalculation returns.
    b.aimBot().StartCalculation(nullptr, 1.0f);
    std::vector<int> indices;
    for (const auto& target : b.aimBot().coins) {
        int at = -1;
        for (std::size_t i = 0; i < c.pucks.size(); ++i) {
            // The size check matters once the queen is erased, when the board list has four
            // entries and c.pucks still has five. A target that is not on the board list stays at
            // -1 and fails the comparison.
            if (board.coins.size() > i && board.coins[i] == target) at = static_cast<int>(i);
        }
        indices.push_back(at);
    }
    EXPECT_EQ(indices, c.targets);
}

// A list of pucks as one macro argument.
std::vector<PuckAt> Pucks(std::vector<PuckAt> pucks) { return pucks; }

// Several rows sit on either side of a limit. With a first pocket made, five pocketed pucks give
// {0, 1, 3}, the queen first, while four give only the blacks, {1, 3}. With eight the queen stands
// alone, {0}, unless she is being covered or already has been. In cricket the batting bot plays
// white, so it lists 2 and 4 and then the black Six at 3, which the bowling row leaves out. The
// row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Variants, TargetLists,
    ::testing::Values(
        ListCase{"OwnColourInBoardOrder", VeriviGame::BLACK_AND_WHITE, kFive, 0, false, false, false, false, false, -1,
                 {1, 3}},
        ListCase{"QueenAloneAtOneShortOfTheCount", VeriviGame::BLACK_AND_WHITE, kFive, 8, false, false, false, false,
                 false, -1, {0}},
        ListCase{"NothingWhenThatQueenIsOff", VeriviGame::BLACK_AND_WHITE, kFive, 8, false, false, false, true, false,
                 -1, {}},
        ListCase{"QueenFirstFromFiveAfterAFirstPocket", VeriviGame::BLACK_AND_WHITE, kFive, 5, true, false, false,
                 false, false, -1, {0, 1, 3}},
        ListCase{"NoQueenAtFour", VeriviGame::BLACK_AND_WHITE, kFive, 4, true, false, false, false, false, -1, {1, 3}},
        ListCase{"NoQueenBeforeAFirstPocket", VeriviGame::BLACK_AND_WHITE, kFive, 5, false, false, false, false, false,
                 -1, {1, 3}},
        ListCase{"NoQueenWhileCoveringIt", VeriviGame::BLACK_AND_WHITE, kFive, 8, false, true, false, false, false, -1,
                 {1, 3}},
        ListCase{"NoQueenOnceCovered", VeriviGame::BLACK_AND_WHITE, kFive, 8, true, false, true, false, false, -1,
                 {1, 3}},
        ListCase{"DiscPoolNeverTheQueen", VeriviGame::DISC_POOL, kFive, 8, true, false, false, false, false, -1, {1, 3}},
        ListCase{"CricketStyleQueenAlone", VeriviGame::CRICKET_STYLE, kFive, 8, false, false, false, false, false, -1,
                 {0}},
        ListCase{"FreeStyleQueenThenEveryPuck", VeriviGame::FREE_STYLE, kFive, 0, false, false, false, false, false,
                 -1, {0, 1, 2, 3, 4}},
        ListCase{"FreeStyleQueenAloneOfTwo", VeriviGame::FREE_STYLE,
                 Pucks({{CoinType::KING, 0, 0}, {CoinType::A, 2, 0}}), 0, false, false, false, false, false, -1, {0}},
        ListCase{"FreeStyleCoveredQueenLeavesTheRest", VeriviGame::FREE_STYLE,
                 Pucks({{CoinType::KING, 0, 0}, {CoinType::A, 2, 0}}), 0, false, false, true, false, false, -1, {1}},
        ListCase{"CricketBattingAddsTheSixLast", VeriviGame::CRICKET, kFive, 0, false, false, false, false, false, 3,
                 {2, 4, 3}},
        ListCase{"CricketBowlingLeavesTheSix", VeriviGame::CRICKET, kFive, 0, false, false, false, false, true, 3,
                 {2, 4}}),
    [](const ::testing::TestParamInfo<ListCase>& c) { return std::string(c.param.name); });

}  // namespace
