#include <algorithm>

#include "board/match/PlayerTeam.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace BoardTesting;

// A puck that drops into a corner pocket moving fast can, in the step of its drop, also reach past
// the rim into the wall's trigger area. It has dropped: the shot lists it pocketed and not escaped,
// so the rules never put it back on the board while crediting it to a side.
TEST_F(BoardFixture, APuckDroppingAtACornerPastTheRimIsPocketedNotEscaped) {
    InMatch();
    PlayerTeam side;
    side.coinType = CoinType::B;
    mode->currentPlayer->team = &side;
    // The player outlives this test's side.
    struct Unseat {
        BasePlayer* player;
        ~Unseat() { player->team = nullptr; }
    } unseat{mode->currentPlayer.get()};
    board->OnGameStart();
    Coin* coin = board->allCoins[8].get();
    ASSERT_TRUE(std::find(board->coins.begin(), board->coins.end(), coin) != board->coins.end());
    // Inside the top-right mouth and far enough past the rim that the first step of the drop
    // towards the pocket's centre leaves it in the top wall's area.
    coin->transform()->setPosition({Prefabs::kPocketCentre + 0.02f, Prefabs::kPocketCentre + 0.42f, 0.0f});
    app->Step(1, 0.02);
    ASSERT_EQ(game.shotInfo.pocketedCoins, std::vector<int>{coin->id});
    EXPECT_TRUE(game.shotInfo.outsideCoins.empty());
    ASSERT_TRUE(app->StepUntil([&] { return board->CheckIfEveryHoleIsReady(); }, 500, 0.02));

    // What the turn's end does with the two lists: escaped pucks go back, pocketed ones to a side.
    game.PlaceOutsideCoin();
    mode->currentPlayer->AddCoins(game.shotInfo.pocketedCoins);
    for (const auto& listed : board->coins) {
        EXPECT_TRUE(listed->isActive) << "coin " << listed->id << " is listed in play but off the board";
    }
    EXPECT_EQ(std::count(board->coins.begin(), board->coins.end(), coin), 0);
}

}  // namespace
