#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/ActionHandler.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "tests/ai/support/ComputerMatch.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::ComputerMatch;

double GameTime() { return Engine::TimeKeeper::Current().frameGameTime(); }

// Seeded plain matches at each level: the person lets every turn run out, the bot plays. Each bot
// turn must release before half its turn time; the times from turn start to release are printed.
TEST(BotSoak, EveryBotTurnReleasesWellInsideItsTime) {
    constexpr int kBotTurns = 5;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        Engine::Random::InitState(1000 + static_cast<std::uint64_t>(level));
        Testing::TestApp app;
        ComputerMatch match(app);
        match.Launch(level);
        ASSERT_TRUE(match.WaitForAim());
        AIPlayer* bot = match.bot();
        ASSERT_NE(bot, nullptr);
        const ActionHandler* handler = bot->actionHandler.get();
        std::vector<double> times;
        for (int guard = 0; guard < 4 * kBotTurns && static_cast<int>(times.size()) < kBotTurns; ++guard) {
            if (match.mode()->currentPlayer.get() != bot) {
                app.StepWith([&] { match.current()->OnTimeOver(); });
                if (!app.StepUntil([&] { return match.current() == bot; }, 60 * 10)) break;
            }
            const double start = GameTime();
            const bool released = app.StepUntil(
                [&] { return handler->currentAction.get() == handler->strikerPowerAction.get(); }, 60 * 25);
            ASSERT_TRUE(released) << "bot turn " << times.size() << " never released";
            times.push_back(GameTime() - start);
            EXPECT_LT(times.back(), bot->team->totalPlayerTime / 2.0);
            // The shot comes to rest and the next turn opens.
            ASSERT_TRUE(app.StepUntil([&] { return handler->currentAction.get() != handler->strikerPowerAction.get(); },
                                      60 * 30));
            if (!match.WaitForAim(15.0)) break;  // the match ended
        }
        ASSERT_FALSE(times.empty());
        double sum = 0.0;
        for (double t : times) sum += t;
        std::printf("level %d: %zu bot turns, turn start to release mean %.2f s, longest %.2f s\n", level, times.size(),
                    sum / static_cast<double>(times.size()), *std::max_element(times.begin(), times.end()));
    }
}

}  // namespace
