#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "core/CricketCoinType.h"
#include "engine/ui/Text.h"
#include "hud/CricketRoleView.h"
#include "engine/anim/Animation.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/TargetBannerView.h"
#include "rules/BaseGameMode.h"
#include "tests/flow/support/DeveloperMatchPlay.h"
#include "tests/rules/CricketMatchShots.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/WindowRun.h"

// Every variant started as `--dev-match VARIANT` starts it, in a real window, read from its
// screenshots after the opening shot: the variant's coins on the board, each in its own colours,
// the next turn's time bar running down, and for cricket the scoreboard's balls and, once the first
// innings is bowled out, the target.
namespace {

using namespace Kovra::Verivi;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;
using Testing::DeveloperMatchPlay;
using Testing::OnePhoneMatch;

std::string Describe(Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

bool IsLight(Color32 c) { return std::min({c.r, c.g, c.b}) > 170; }
bool IsDark(Color32 c) { return std::max({c.r, c.g, c.b}) < 90; }
bool IsWarm(Color32 c) { return c.r > 150 && c.b < 90 && c.r > c.g; }  // the red king, the gold six
bool IsRingGreen(Color32 c) { return c.g > 110 && c.r < 70 && c.b < 70; }

bool LooksLike(CoinType type, Color32 c) {
    switch (type) {
        case CoinType::A: return IsLight(c);
        case CoinType::B: return IsDark(c);
        case CoinType::KING: return IsWarm(c);
        default: return false;
    }
}

// Points of the side panel's green turn ring, sampled every 3 degrees round the player's picture
// (165 left of the panel's centre; the panels sit at x ±275, y 830), 120 when the ring is full.
int TurnFillLength(const Engine::Image& image, int panel) {
    const float centre = (panel == 0 ? -275.0f : 275.0f) - 165.0f;
    int n = 0;
    for (int step = 0; step < 120; ++step) {
        const float angle = static_cast<float>(step) * 3.0f * 3.14159265f / 180.0f;
        n += IsRingGreen(Testing::WindowRun::At(image, OnePhoneMatch::CanvasPoint(centre + 74.0f * std::cos(angle),
                                                                                  830.0f + 74.0f * std::sin(angle))));
    }
    return n;
}

struct Case {
    const char* variant;
    bool king;  // the rack has a king (the cricket six lies on the king's disc)
};

class VariantInWindow : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ASSERT_EQ(window.Open("verivi variant window test"), ""); }
    void TearDown() override {
        play.reset();
        window.app.reset();
    }
    Engine::Image Shot(const std::string& file) {
        Engine::Image image = window.Shot(file.c_str());
        EXPECT_FALSE(image.empty()) << "no screenshot for " << file;
        return image;
    }
    int Seat() const { return play->current() == play->match().mode()->players[0] ? 0 : 1; }

    // Every coin on the board, sampled on four points half-way out from its centre (clear of a
    // printed number), shows its type's colour; coins under a striker are skipped.
    void ExpectCoinsDrawn(const Engine::Image& image) {
        int light = 0, dark = 0, warm = 0;
        for (const auto& coin : play->board().coins) {
            if (!coin || !coin->gameObject()->activeSelf()) continue;
            const Vector3 at = coin->transform()->position();
            bool covered = false;
            for (const BasePlayer* player : play->match().mode()->players) {
                const Striker* striker = player != nullptr ? player->striker : nullptr;
                if (striker == nullptr || !striker->gameObject()->activeInHierarchy()) continue;
                const Vector3 d = striker->transform()->position() - at;
                covered |= std::sqrt(d.x * d.x + d.y * d.y) < 0.7f;
            }
            if (covered) continue;
            int matches = 0;
            Color32 seen;
            for (Vector3 offset : {Vector3{0.15f, 0, 0}, Vector3{-0.15f, 0, 0}, Vector3{0, 0.15f, 0}, Vector3{0, -0.15f, 0}}) {
                seen = Testing::WindowRun::At(image, OnePhoneMatch::Screen(at + offset));
                matches += LooksLike(coin->type, seen);
            }
            EXPECT_GE(matches, 3) << "coin " << coin->id << " of type " << static_cast<int>(coin->type) << " at ("
                                  << at.x << ", " << at.y << ") drawn " << Describe(seen);
            light += coin->type == CoinType::A;
            dark += coin->type == CoinType::B;
            warm += coin->type == CoinType::KING;
        }
        EXPECT_GT(light, 0);
        EXPECT_GT(dark, 0);
        EXPECT_EQ(warm > 0, GetParam().king);
    }

    Testing::WindowRun window;
    std::unique_ptr<DeveloperMatchPlay> play;
};

TEST_P(VariantInWindow, AfterTheOpeningShotTheBoardShowsItsCoinsAndTheNextTurnRunsDown) {
    const std::string variant = GetParam().variant;
    play = std::make_unique<DeveloperMatchPlay>(*window.app, variant);
    ASSERT_TRUE(play->WaitForAimOrGameOver());
    ASSERT_TRUE(play->AimReady()) << "the first turn never opened";
    const std::size_t racked = play->board().coinInUseList.size();
    ASSERT_GT(racked, 0u);

    // A shot that touches nothing passes the turn and leaves the rack as it was.
    const int opener = Seat();
    ASSERT_TRUE(CricketTesting::MissingShot(*play));
    ASSERT_TRUE(play->WaitForAimOrGameOver());
    ASSERT_TRUE(play->AimReady());
    ASSERT_NE(Seat(), opener) << "a shot that touches nothing keeps the turn";
    // Past the turn's opening messages (the cricket role banner lies over the rack for 3 s).
    window.app->StepSeconds(CricketRoleView::SHOW_TIME + 0.2);
    const Engine::Image first = Shot("variant_" + variant + "_after_shot.png");
    ExpectCoinsDrawn(first);

    // The turn ring of the side to play runs down, without starting over.
    const int before = TurnFillLength(first, Seat());
    window.app->StepSeconds(2.0);
    const Engine::Image later = Shot("variant_" + variant + "_turn_later.png");
    const int after = TurnFillLength(later, Seat());
    // The spark on the ring's moving end covers a few points.
    EXPECT_GT(before, 70) << "the ring 3 s into a 20 s turn is not nearly full";
    EXPECT_LT(after, before - 5) << "the ring did not run down";
    EXPECT_GT(after, 0) << "the ring ran out in 2 s";
    EXPECT_EQ(TurnFillLength(later, 1 - Seat()), 0) << "the waiting side shows a running ring";
}

INSTANTIATE_TEST_SUITE_P(DeveloperMatch, VariantInWindow,
                         ::testing::Values(Case{"BLACK_AND_WHITE", true}, Case{"DISC_POOL", false},
                                           Case{"FREE_STYLE", true}, Case{"CRICKET", true},
                                           Case{"CRICKET_STYLE", true}),
                         [](const auto& named) { return std::string(named.param.variant); });

// The cricket scoreboard counts the ball, and the bowler's wicket ends the innings with the target
// on screen.
TEST(CricketInWindow, TheScoreboardCountsTheBallAndTheTargetShowsAtTheInningsChange) {
    Testing::WindowRun window;
    ASSERT_EQ(window.Open("verivi cricket window test"), "");
    // The game runs the clips: the banner pops in through one.
    window.app->app().AddSystem(std::make_unique<Engine::AnimationSystem>());
    {
        DeveloperMatchPlay play(*window.app, "CRICKET");
        ASSERT_TRUE(play.WaitForAimOrGameOver());
        ASSERT_TRUE(CricketTesting::MissingShot(play));
        ASSERT_TRUE(play.WaitForAimOrGameOver());
        ASSERT_TRUE(play.AimReady());
        window.app->Step(3);
        auto* scoreboard = static_cast<CricketScoreView*>(GameplayUIManager::Instance->gameplayView->cricketScore.get());
        EXPECT_EQ(scoreboard->ballsText->text, CricketScoreView::BallsLine(play.match().manager().shotsCount - 1));
        const Engine::Image ball = window.Shot("variant_CRICKET_scoreboard.png");
        const Color32 ballsInk{255, 209, 76, 255};
        EXPECT_GT(Testing::WindowRun::CountNear(ball, ballsInk, {-290, 539}, {120, 22}), 40) << "the balls left are not drawn";

        // The bowler pockets the wicket puck: the innings is over and the target banner shows.
        BasePlayer* bowler = play.current();
        ASSERT_EQ(bowler->team->teamType, TeamType::BOWLING);
        int wicket = -1;
        for (const auto& coin : play.board().coins)
            if (coin && coin->gameObject()->activeSelf() && coin->cricketType == CricketCoinType::Wicket) wicket = coin->id;
        ASSERT_GE(wicket, 0);
        ASSERT_TRUE(CricketTesting::PocketingShot(play, wicket, 0, -45.0f, 0.35f));
        auto* banner = static_cast<TargetBannerView*>(GameplayUIManager::Instance->cricketTargetAnimation.get());
        ASSERT_TRUE(window.app->StepUntil([banner] { return banner->gameObject()->activeSelf(); }, 60 * 10)) << "no innings change";
        // Past the banner's rise from the scoreboard.
        window.app->StepSeconds(0.5);
        const Engine::Image target = window.Shot("variant_CRICKET_target.png");
        const Color32 bannerInk{255, 209, 76, 255};
        EXPECT_GT(Testing::WindowRun::CountNear(target, bannerInk, {0, 255}, {300, 30}), 100) << "the target banner is not drawn";
        EXPECT_EQ(banner->targetText->text.rfind("Target: ", 0), 0u) << banner->targetText->text;
    }
    window.app.reset();
}

}  // namespace
