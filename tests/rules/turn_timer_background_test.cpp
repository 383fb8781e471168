#include <gtest/gtest.h>

#include <cstdint>

#include "board/match/PlayerTeam.h"
#include "board/views/GameplayUIManager.h"
#include "core/DeviceClock.h"
#include "engine/object/GameObject.h"
#include "engine/time/TimeSpan.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/OfflineGameMode.h"
#include "tests/rules/ColourRaceGame.h"
#include "tests/support/MatchHarness.h"

namespace {

using namespace Kovra::Verivi;
using RulesTesting::ColourRaceGame;
using Testing::MatchHarness;

// The phone's wall clock, set by the test.
class ManualDeviceClock : public DeviceClock {
public:
    std::int64_t ticks = Engine::DateTime::FromParts(2026, 12, 27, 20, 0, 0)->Ticks();
    Engine::DateTime UtcNow() const override { return Engine::DateTime(ticks, Engine::DateTimeKind::Utc); }
    Engine::DateTime LocalNow() const override { return Engine::DateTime(ticks, Engine::DateTimeKind::Local); }
    Engine::TimeSpan StandardUtcOffset() const override { return {}; }
    std::int64_t ElapsedRealtime() const override { return 0; }
    void Advance(double seconds) {
        ticks += static_cast<std::int64_t>(seconds * static_cast<double>(Engine::TimeSpan::TicksPerSecond));
    }
};

struct BackgroundCase {
    const char* name;
    bool online;
    double awaySeconds;  // negative: the clock was set back meanwhile
    float expectedLeft;
};

class Background : public ::testing::TestWithParam<BackgroundCase> {
protected:
    void SetUp() override { DeviceClock::SetCurrent(&clock); }
    void TearDown() override { DeviceClock::SetCurrent(nullptr); }
    ManualDeviceClock clock;
};

// Time away counts against the running turn only in matches that look online; on one phone the
// turn waits while the application does not run.
TEST_P(Background, TimeAwayCountsOnlyInMatchesThatLookOnline) {
    const BackgroundCase& c = GetParam();
    MatchHarness h;
    BaseGameMode* mode = &h.offlineMode();
    PlayerTeam side;
    side.totalPlayerTime = MatchHarness::TurnTime();
    ColourRaceGame game;
    if (c.online) {
        // A realtime room's mode is what makes a match look online.
        mode = Engine::GameObject::Create("OnlineGameMode")->AddComponent<BaseGameMode>();
        mode->gameMode = GameMode::ONLINE;
        h.manager().currentGameMode = mode;
        h.manager().currentVeriviGame = &game;
        h.manager().gameState = GameState::GAMEPLAY;
        mode->StartTimer(0.0f, &side);
    } else {
        h.Start(game, *mode);
        ASSERT_TRUE(h.app().StepUntil([&] { return game.turnStarts == 1; }, 600));
    }
    ASSERT_TRUE(h.app().StepUntil([&] { return mode->RemainingSeconds() <= 15.0f; }, 1200));

    mode->OnAppPause(true);
    clock.Advance(c.awaySeconds);
    mode->OnAppPause(false);
    // Within a frame of the seconds left before going away.
    EXPECT_NEAR(mode->RemainingSeconds(), c.expectedLeft, 0.05f);
    EXPECT_GE(mode->i, 0.0f);
    EXPECT_LE(mode->i, 1.0f);
    if (c.expectedLeft > 0.0f) return;
    // Run out in the background: the turn ends on the next frames. The bare room mode has no
    // player, so it waits for one with the popup up.
    ASSERT_TRUE(h.app().StepUntil([&] { return h.screen().goWaitingForPlayer->isShown; }, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Background,
    ::testing::Values(BackgroundCase{"OnePhoneEightSeconds", false, 8.0, 15.0f},
                      BackgroundCase{"OnlineEightSeconds", true, 8.0, 7.0f},
                      BackgroundCase{"OnlineThirtySeconds", true, 30.0, 0.0f},
                      BackgroundCase{"OnlineClockSetBack", true, -8.0, 15.0f}),
    [](const ::testing::TestParamInfo<BackgroundCase>& c) { return c.param.name; });

}  // namespace
