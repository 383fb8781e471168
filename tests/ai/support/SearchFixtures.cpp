#include "tests/ai/support/SearchFixtures.h"

#include <stdexcept>

#include "board/table/Verivi.h"
#include "board/match/PlayerTeam.h"

namespace AiTesting {

using namespace Kovra::Verivi;

namespace {

void Pocketed(BotSearchBoard& b, int count) {
    for (int i = 0; i < count; ++i) b.botTeam().coins.push_back(b.board().allCoins.back().get());
}

void Rack(BotSearchBoard& b) { b.Rack(); }

void SparseMidGame(BotSearchBoard& b) {
    b.Place({{CoinType::KING, 0.2f, 0.4f},   {CoinType::B, -2.1f, 1.3f},  {CoinType::A, -0.9f, -1.9f},
             {CoinType::B, 1.7f, -0.8f},     {CoinType::A, 2.4f, 1.1f},   {CoinType::B, 3.2f, 2.9f},
             {CoinType::B, -3.6f, -3.1f},    {CoinType::A, -2.8f, 3.3f},  {CoinType::B, 0.4f, 2.6f}});
    Pocketed(b, 4);
    b.botTeam().isOurCoinPocketedOnce = true;
}

// Each black puck has a white one close on its baseline side, white pucks stand on the ends of
// the back baseline and a row of them across the lower board: no pocketing shot, no touch off a
// wall and no touch with a clear way is left, and the bot touches from where its striker stands.
void CrowdedBaseline(BotSearchBoard& b) {
    b.Place({{CoinType::B, -1.5f, 1.5f}, {CoinType::A, -1.5f, 2.1f}, {CoinType::B, 1.5f, 1.5f},
             {CoinType::A, 1.5f, 2.1f},  {CoinType::A, -2.2f, 3.4f}, {CoinType::A, 2.2f, 3.4f},
             {CoinType::A, -2.0f, -2.5f}, {CoinType::A, -1.0f, -2.5f}, {CoinType::A, 0.0f, -2.5f},
             {CoinType::A, 1.0f, -2.5f},  {CoinType::A, 2.0f, -2.5f}});
}

// The bot's side one short of its count, with the queen uncovered.
void QueenOnly(BotSearchBoard& b) {
    b.Place({{CoinType::KING, 0.5f, -1.2f}, {CoinType::B, -2.0f, 2.0f}, {CoinType::A, 1.5f, 1.0f},
             {CoinType::A, -1.0f, -3.0f}});
    Pocketed(b, 8);
    b.botTeam().isOurCoinPocketedOnce = true;
}

void QueenOffTheBoard(BotSearchBoard& b) {
    QueenOnly(b);
    b.board().coinKing->Deactivate();
    std::erase(b.board().coins, b.board().coinKing);
}

}  // namespace

const std::vector<SearchFixture>& SearchFixtures() {
    static const std::vector<SearchFixture> fixtures = {
        {"opening_black_and_white", VeriviGame::BLACK_AND_WHITE, Rack},
        {"opening_disc_pool", VeriviGame::DISC_POOL, Rack},
        {"opening_free_style", VeriviGame::FREE_STYLE, Rack},
        {"opening_cricket", VeriviGame::CRICKET, Rack},
        {"opening_cricket_style", VeriviGame::CRICKET_STYLE, Rack},
        {"sparse_mid_game", VeriviGame::BLACK_AND_WHITE, SparseMidGame},
        {"crowded_baseline", VeriviGame::BLACK_AND_WHITE, CrowdedBaseline},
        {"queen_only", VeriviGame::BLACK_AND_WHITE, QueenOnly},
        {"queen_off_the_board", VeriviGame::BLACK_AND_WHITE, QueenOffTheBoard},
    };
    return fixtures;
}

const SearchFixture& FixtureNamed(const std::string& name) {
    for (const SearchFixture& f : SearchFixtures()) {
        if (f.name == name) return f;
    }
    throw std::invalid_argument("no search fixture " + name);
}

}  // namespace AiTesting
