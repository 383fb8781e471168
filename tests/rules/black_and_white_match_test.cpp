#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BlackAndWhiteVeriviGame.h"
#include "rules/OfflineGameMode.h"
#include "tests/support/MatchHarness.h"

// Whole matches of two people on one phone, played with real shots through the aim and power
// actions. The front seat tries to win: it breaks, pots its own coins and the king along clear
// lines into the pockets, and opens up the board when no such line exists; the back seat only
// nudges its striker into an empty lane. Every shot is judged by the real rules, so fouls, returned
// coins, covers and coins pocketed for the other side happen as the physics makes them.
namespace {

using namespace Kovra::Verivi;
using Engine::Vector3;

constexpr float kStrikerRadius = 0.35f;
constexpr float kCoinRadius = 0.28f;
constexpr float kClearance = 0.05f;
constexpr int kTotalCoins = 19;  // nine of each colour and the king
constexpr int kMaxTurns = 200;

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vector3 Unit(Vector3 v) { return v * (1.0f / Length(v)); }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y; }

// Distance from `p` to the segment `a`–`b` in the board's plane.
float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    float t = Dot(p - a, ab) / Dot(ab, ab);
    t = std::clamp(t, 0.0f, 1.0f);
    return Length(p - (a + ab * t));
}

struct Plan {
    float ratio = 0.0f;  // striker spot along the baseline
    Vector3 aimAt;
    float power = 0.0f;
};

// Looks for shots on the board as it lies now, from the current player's baseline.
class ShotFinder {
public:
    explicit ShotFinder(Testing::MatchHarness& match) : h_(match) {}

    // Straight along the line from a coin of `type` to a pocket, hit through the ghost-coin spot:
    // no disc in the way of the striker or of the coin, and a cut of at most about 50°.
    std::optional<Plan> Pot(CoinType type) const {
        std::optional<Plan> best;
        float bestScore = 0.0f;
        for (const Coin* coin : OnBoard()) {
            if (coin->type != type) continue;
            const Vector3 c = coin->transform()->position();
            for (const auto& hole : h_.board().holes) {
                const Vector3 pocket = hole->colliderPositionOfVeriviHole;
                if (!Clear(c, pocket, 2 * kCoinRadius, coin)) continue;
                const Vector3 toPocket = Unit(pocket - c);
                const Vector3 ghost = c - toPocket * (kStrikerRadius + kCoinRadius);
                for (float ratio : Ratios()) {
                    const Vector3 spot = Spot(ratio);
                    if (!FreeSpot(spot)) continue;
                    const Vector3 dir = Unit(ghost - spot);
                    const float cut = Dot(dir, toPocket);
                    if (Dot(dir, Forward()) < 0.2f || cut < 0.6f) continue;
                    if (!Clear(spot, ghost, kStrikerRadius + kCoinRadius, coin)) continue;
                    const float score = cut * 10.0f - Length(ghost - spot) * 0.2f - Length(pocket - c) * 0.3f;
                    if (!best || score > bestScore) {
                        best = Plan{ratio, ghost, 0.7f};
                        bestScore = score;
                    }
                }
            }
        }
        return best;
    }

    // A firm shot straight at the nearest coin the striker can reach, to open up the board.
    std::optional<Plan> Scatter() const {
        std::optional<Plan> best;
        float bestDistance = 0.0f;
        for (const Coin* coin : OnBoard()) {
            const Vector3 c = coin->transform()->position();
            for (float ratio : Ratios()) {
                const Vector3 spot = Spot(ratio);
                const Vector3 dir = Unit(c - spot);
                if (!FreeSpot(spot) || Dot(dir, Forward()) < 0.3f) continue;
                if (!Clear(spot, c - dir * (kStrikerRadius + kCoinRadius), kStrikerRadius + kCoinRadius, coin)) continue;
                const float distance = Length(c - spot);
                if (!best || distance < bestDistance) {
                    best = Plan{ratio, c, 0.6f};
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    // The softest shot straight ahead along a lane where it touches nothing.
    std::optional<Plan> Nudge() const {
        for (float ratio : Ratios()) {
            const Vector3 spot = Spot(ratio);
            if (Clear(spot, spot + Forward() * 2.5f, kStrikerRadius + kCoinRadius + 0.1f, nullptr))
                return Plan{ratio, spot + Forward(), 0.1f};
        }
        return std::nullopt;
    }

private:
    std::vector<const Coin*> OnBoard() const {
        std::vector<const Coin*> coins;
        for (const auto& coin : h_.board().coins) {
            if (coin && coin->gameObject()->activeSelf()) coins.push_back(coin.get());
        }
        return coins;
    }
    static std::vector<float> Ratios() {
        std::vector<float> ratios;
        for (int i = 0; i <= 20; ++i) ratios.push_back(static_cast<float>(i) / 20.0f);
        return ratios;
    }
    const PlayerSide& Side() const { return *h_.current()->side; }
    Vector3 Spot(float ratio) const { return Side().GetPosFromNormalizeValue(ratio); }
    Vector3 Forward() const { return Unit(Vector3{} - Side().GetPosition()); }
    bool FreeSpot(Vector3 spot) const {
        for (const Coin* coin : OnBoard()) {
            if (Length(coin->transform()->position() - spot) < kStrikerRadius + kCoinRadius + kClearance) return false;
        }
        return true;
    }
    // No coin but `except` comes within `gap` of the segment.
    bool Clear(Vector3 from, Vector3 to, float gap, const Coin* except) const {
        for (const Coin* coin : OnBoard()) {
            if (coin != except && DistanceToSegment(coin->transform()->position(), from, to) < gap + kClearance)
                return false;
        }
        return true;
    }

    Testing::MatchHarness& h_;
};

struct MatchRecord {
    int realShots = 0;
    int preparedShots = 0;
    int strikerFouls = 0;
};

struct BlackAndWhiteMatch : ::testing::Test {
    BlackAndWhiteVeriviGame game;
    Testing::MatchHarness h;

    OfflineGameMode& mode() { return h.offlineMode(); }
    PlayerTeam& Front() { return *mode().players[0]->team; }
    PlayerTeam& Back() { return *mode().players[1]->team; }
    static int CoinsOf(const PlayerTeam& side, CoinType type) {
        return static_cast<int>(
            std::count_if(side.coins.begin(), side.coins.end(), [type](const Coin* c) { return c->type == type; }));
    }
    bool KingOnBoard() { return h.board().coinKing && h.board().coinKing->gameObject()->activeSelf(); }

    // The front seat's plan for its turn; none when no real shot can be aimed.
    std::optional<Plan> FrontPlan(bool isBreak) {
        const ShotFinder find(h);
        if (isBreak) return Plan{0.5f, {}, 1.0f};
        const BasePlayer& player = *h.current();
        const PlayerTeam& side = *player.team;
        const bool readyForKing = side.isOurCoinPocketedOnce && side.dueCounter == 0 && !player.isCoveringQueen;
        std::optional<Plan> plan;
        if (KingOnBoard() && readyForKing) plan = find.Pot(CoinType::KING);
        // With the king still open, potting the last own coin would lose the match.
        const bool lastCoinLoses = !game.IsKingCoverDone() && game.GetCoinCount(&Front()) == h.manager().coinCount - 1;
        if (!plan && !lastCoinLoses) plan = find.Pot(side.coinType);
        if (!plan) plan = find.Scatter();
        return plan;
    }

    // One turn of the current player, real where a shot can be aimed.
    void PlayTurn(MatchRecord& record, bool isBreak) {
        const bool front = h.current() == mode().players[0];
        const std::optional<Plan> plan = front ? FrontPlan(isBreak) : ShotFinder(h).Nudge();
        if (plan) {
            ASSERT_TRUE(h.Shoot(plan->ratio, plan->aimAt, plan->power));
            ++record.realShots;
        } else {
            // Nothing can be aimed through the crowd: the front seat pots one own coin, the back
            // seat's shot touches nothing.
            std::vector<Testing::MatchHarness::Drop> drops;
            if (front) {
                for (const auto& coin : h.board().coins) {
                    if (coin->type == Front().coinType && coin->gameObject()->activeSelf()) {
                        drops.push_back({coin->id, 0});
                        break;
                    }
                }
            }
            ASSERT_TRUE(h.PlayOutcome(drops));
            ++record.preparedShots;
        }
        ASSERT_TRUE(h.WaitForTurnOver());
        if (game.shotInfo.isStrikerPocketed) ++record.strikerFouls;
    }

    // Every coin is in one place: on the board, with one side, or owed as a cover; a side holds
    // coins of its own colour and, once it has covered it, the king.
    void ExpectCoinsAccountedFor() {
        int places = static_cast<int>(std::count_if(h.board().coins.begin(), h.board().coins.end(),
                                                    [](const auto& c) { return c && c->gameObject()->activeSelf(); }));
        bool owed = false;
        for (const BasePlayer* player : mode().players) owed = owed || player->isCoveringQueen;
        places += owed ? 1 : 0;
        for (PlayerTeam* side : mode().teams) {
            places += static_cast<int>(side->coins.size());
            for (const Coin* coin : side->coins) {
                if (coin->type == CoinType::KING) {
                    EXPECT_TRUE(side->isKingCoverDoneByTeam) << "an uncovered king is held";
                } else {
                    EXPECT_EQ(coin->type, side->coinType) << "coin " << coin->id << " went to the wrong side";
                }
            }
        }
        EXPECT_EQ(places, kTotalCoins);
    }

    // Plays the match from its first turn until a shot ends it.
    MatchRecord PlayToTheEnd() {
        MatchRecord record;
        for (int turn = 0; turn < kMaxTurns && !game.nextTurnData.isGameOver; ++turn) {
            if (!h.WaitForAim()) {
                ADD_FAILURE() << "turn " << turn << " never opened";
                break;
            }
            PlayTurn(record, turn == 0);
            if (::testing::Test::HasFatalFailure()) break;
            ExpectCoinsAccountedFor();
        }
        EXPECT_TRUE(game.nextTurnData.isGameOver) << "no winner after " << kMaxTurns << " turns";
        return record;
    }
};

TEST_F(BlackAndWhiteMatch, TheFrontSeatWinsARealMatchAndTheGameOverScreenFollows) {
    h.Start(game, mode());
    const MatchRecord record = PlayToTheEnd();
    ASSERT_TRUE(game.nextTurnData.isGameOver);
    RecordProperty("realShots", record.realShots);
    RecordProperty("preparedShots", record.preparedShots);
    RecordProperty("strikerFouls", record.strikerFouls);

    EXPECT_EQ(h.manager().gameState, GameState::NONE);
    EXPECT_EQ(game.GetCoinCount(&Front()), h.manager().coinCount);
    EXPECT_TRUE(Front().isKingCoverDoneByTeam);
    EXPECT_LT(game.GetCoinCount(&Back()), h.manager().coinCount);

    // The winner shows 1.5 s after the last shot was judged and the game-over screen 4 s later.
    h.app().StepSeconds(BaseGameMode::WINNER_DISPLAY_DELAY - 0.1);
    EXPECT_EQ(h.screen().winnerDisplays, 0);
    h.app().StepSeconds(0.2);
    ASSERT_EQ(h.screen().winnerDisplays, 1);
    EXPECT_EQ(h.screen().displayedWinner, &Front());
    EXPECT_TRUE(h.screen().displayedMeWin) << "the front seat is the phone's own side";
    h.app().StepSeconds(BaseGameMode::GAME_OVER_DELAY - 0.2);
    EXPECT_FALSE(h.gameOver().isShown);
    h.app().StepSeconds(0.2);
    EXPECT_TRUE(h.gameOver().isShown);
    EXPECT_EQ(h.gameOver().winnerTeam, &Front());
}

// Two black-and-white matches in a row, the second through the rematch: the seats swap colours,
// the same seat opens both, and the second match starts from a clean rack with nobody's cover and
// is judged by the front seat's new colour.
TEST_F(BlackAndWhiteMatch, TwoMatchesInARowSwapTheSeatColoursAndJudgeTheNewColour) {
    // The menus raise the count before a new match.
    mode().noOfGames = 1;
    const CoinType expectedFront[] = {CoinType::B, CoinType::A};
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        if (match == 1) {
            mode().PlayAgain();
            h.NextMatch();
        }
        h.Start(game, mode());
        ASSERT_TRUE(h.WaitForAim());
        EXPECT_EQ(h.current(), mode().players[0]) << "the front seat opens";
        EXPECT_EQ(Front().coinType, expectedFront[match]);
        EXPECT_NE(Back().coinType, Front().coinType);
        EXPECT_FALSE(game.IsKingCoverDone());
        EXPECT_TRUE(KingOnBoard());
        EXPECT_EQ(h.board().coins.size(), static_cast<std::size_t>(kTotalCoins));

        const MatchRecord record = PlayToTheEnd();
        RecordProperty("match" + std::to_string(match) + "RealShots", record.realShots);
        RecordProperty("match" + std::to_string(match) + "PreparedShots", record.preparedShots);
        ASSERT_TRUE(game.nextTurnData.isGameOver);
        EXPECT_EQ(game.GetCoinCount(&Front()), h.manager().coinCount);
        EXPECT_EQ(CoinsOf(Front(), expectedFront[match]), h.manager().coinCount);
        ASSERT_TRUE(h.app().StepUntil([&] { return h.gameOver().isShown; }, 600));
        EXPECT_EQ(h.gameOver().winnerTeam, &Front());
    }
}

}  // namespace
