/*
 * Launches a whole match against the computer and follows one bot turn from its opening to the
 * next aim. If the person opens the match, that turn is first played out with scripted input, so
 * the main checks start from the bot's turn either way. From there frames are stepped until the
 * handler's current action changes, from aim to power and then away from power, with game time
 * read along the way. Listeners on the bot record the touches its aim shows, while real touches
 * sent in the meantime must have no effect. Each stage builds on the one before, so a wait that
 * runs out ends the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "ai/AIStrikerAimAction.h"
#include "ai/search/AimBot.h"
#include "board/match/PlayerTeam.h"
#include "board/player/ActionHandler.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/views/GameplayUIManager.h"
#include "engine/time/Time.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/ai/support/PersonShot.h"
#include "tests/support/ScriptedInput.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::ComputerMatch;
using AiTesting::PersonShoots;
using Engine::Vector3;
using Testing::OnePhoneMatch;

// Differences between two readings are simulated seconds, so the time limits below don't depend on
// how fast the test machine runs.
double GameTime() { return Engine::TimeKeeper::Current().frameGameTime(); }

// A plain match against the computer, as the game builds it, played through one turn of each side.
TEST(ComputerMatchTurn, TheBotPlaysItsTurnThroughTheSameGateAndPhysicsAsAPerson) {
    Testing::TestApp app;
    ComputerMatch match(app);
    Testing::ScriptedInput input;
    match.Launch();
    ASSERT_TRUE(match.WaitForAim()) << "the first turn never opened";
    OfflineAIGameMode* mode = match.mode();
    // The manager must hold this same mode, because a release made while it has no current mode is
    // dropped.
    ASSERT_EQ(match.scene().manager().currentGameMode, mode);
    ASSERT_EQ(mode->players.size(), 2u);
    AIPlayer* bot = match.bot();
    BasePlayer* person = match.person();
    ASSERT_NE(bot, nullptr);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(mode->players[1], bot);
    EXPECT_EQ(bot->side->type, PlayerSideType::BACK);
    ASSERT_NE(bot->aiBehaviour->currentBehaviourProfile, nullptr) << "the difficulty's profile was set";
    // A plain striker aim would fail this cast, so it also proves that the bot was given the aim
    // that picks its own animations.
    auto* aim = dynamic_cast<AIStrikerAimAction*>(bot->actionHandler->strikerAimAction.get());
    ASSERT_NE(aim, nullptr);
    ASSERT_TRUE(aim->aiAimProfileSelector);
    EXPECT_FALSE(aim->aiAimProfileSelector->difficultyProfiles.empty()) << "the profile's animations";

    if (match.current() == person) {
        match.PersonShoots(input);
        EXPECT_EQ(person->actionHandler->currentAction.get(), person->actionHandler->strikerPowerAction.get())
            << "the person's release did not shoot";
        ASSERT_TRUE(app.StepUntil([&] { return match.current() == bot; }, 60 * 30)) << "the turn never passed";
    }
    ASSERT_EQ(match.current(), bot);

    // The bot's turn, step by step.
    std::vector<std::string> events;
    // Subscribed before the aim becomes current, so even the first press of the turn is recorded.
    bot->onSliderPress.Add([&] { events.push_back("press"); });
    bot->onSliderPressOver.Add([&] { events.push_back("release"); });
    bot->onDragStart.Add([&] { events.push_back("dragStart"); });
    bot->onDragOver.Add([&] { events.push_back("dragOver"); });
    const double turnStart = GameTime();
    const ActionHandler* handler = bot->actionHandler.get();
    ASSERT_TRUE(app.StepUntil([&] { return handler->currentAction.get() == aim; }, 120)) << "the aim never became current";
    const double aimStart = GameTime();
    EXPECT_GE(aimStart - turnStart, 0.4) << "after the striker's slide-in";
    auto* search = dynamic_cast<AimBot*>(bot->aimBot.get());
    ASSERT_NE(search, nullptr);
    // Touches on the board and the slider while the bot aims move nothing.
    const Vector3 disc = bot->striker->transform()->position();
    // Presses on the disc itself and drags it 1 right and 1.5 up, then tries the slider. A frame
    // runs after each touch so that the game has a chance to react to it before the next one.
    input.Press(OnePhoneMatch::Screen(disc));
    app.Step();
    input.MoveTo(OnePhoneMatch::Screen(disc + Vector3{1.0f, 1.5f, 0}));
    app.Step();
    input.Release(OnePhoneMatch::Screen(disc + Vector3{1.0f, 1.5f, 0}));
    app.Step();
    input.Press(OnePhoneMatch::CanvasPoint(300, -720));
    app.Step();
    input.Release(OnePhoneMatch::CanvasPoint(300, -720));
    app.Step();
    EXPECT_FALSE(aim->isPointerDown);
    EXPECT_EQ(bot->striker->transform()->position(), disc) << "touches moved the bot's striker";
    // The search waits its second of game time.
    const auto built = [&] { return std::accumulate(search->stats().built.begin(), search->stats().built.end(), 0); };
    // The total over all the built counters leaves zero once the first candidate exists, which
    // marks the end of the wait. The 1e-6 below absorbs rounding in the subtraction.
    ASSERT_TRUE(app.StepUntil([&] { return built() > 0; }, 180));
    EXPECT_GE(GameTime() - aimStart, 1.0 - 1e-6);
    ASSERT_TRUE(app.StepUntil([&] { return handler->currentAction.get() == handler->strikerPowerAction.get(); }, 60 * 15))
        << "the bot never released";
    const double released = GameTime();
    const float turnTime = bot->team->totalPlayerTime;
    EXPECT_LT(released - turnStart, turnTime / 2.0) << "a bot turn fits in half the turn time";
    // The aim showed a person's touches: grabbed and let go, then dragged and let go last.
    ASSERT_GE(events.size(), 4u);
    // Only the first and last events have a fixed place. What lies between may repeat or vary, so
    // the loop checks just that each kind occurred.
    EXPECT_EQ(events.front(), "press");
    EXPECT_EQ(events.back(), "dragOver");
    for (const char* kind : {"press", "release", "dragStart", "dragOver"})
        EXPECT_NE(std::find(events.begin(), events.end(), kind), events.end()) << kind;
    EXPECT_TRUE(bot->actionHandler->strikerPowerAction->IsHitted());
    // The physics comes to rest, the turn is over and the person's turn opens.
    const Vector3 leftFrom = bot->striker->transform()->position();
    app.StepSeconds(0.3);
    EXPECT_GT((bot->striker->transform()->position() - leftFrom).magnitude(), 0.3f) << "the striker travelled";
    // Leaving the power action is the sign that the shot has finished; only then can a new aim
    // open.
    ASSERT_TRUE(app.StepUntil([&] { return handler->currentAction.get() != handler->strikerPowerAction.get(); }, 60 * 30))
        << "the shot never came to rest";
    ASSERT_TRUE(match.WaitForAim(15.0));
    // A pocket of its own colour gives the bot another go; otherwise the person plays.
    EXPECT_TRUE(match.current() == person || match.current() == bot);
}

}  // namespace
