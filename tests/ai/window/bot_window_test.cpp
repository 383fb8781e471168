/*
 * Plays a match against the computer in a real window and checks what is drawn by reading single
 * pixels from screenshots. The fixture opens the window, launches the match and hands the turn to
 * the computer. The tests then step frames until the striker, the aim line or the current action
 * reaches a given state, and take a picture there. Board positions are turned into screen points,
 * and the colours at those points are compared between pictures or with colour ranges. Pictures of
 * one test depend on their order, since an earlier one serves as the reference for a later one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "ai/AIAssetLoader.h"
#include "ai/aim/TakeAimHuman5.h"
#include "board/player/ActionHandler.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "hud/MatchScreenView.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/WindowRun.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;
using Testing::OnePhoneMatch;

// Tells bare board from a disc by a warm tint: rgb(220, 180, 130) passes with r - b = 90 and r - g
// = 40, while a grey or white pixel fails because its channels are nearly equal.
bool IsWood(Color32 c) { return c.r > 170 && c.b > 90 && c.r - c.b > 55 && c.r - c.g > 18; }
// Blue must stay below 70 here and above 90 in IsWood, so no colour can count as both.
bool IsLitPanel(Color32 c) { return c.r > 170 && c.g > 110 && c.g < 170 && c.b < 70; }

// The channels are widened to int because a stream would print a byte-sized one as a character
// instead of a number.
std::string Describe(Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

// Sums the three channel distances, so 0 means the same colour. The tests count a pixel as changed
// above 60: a shift of 20 in each channel gives exactly 60 and is still taken as unchanged.
int Difference(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class BotInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(window.Open("verivi computer window test"), "");
        app = window.app.get();
        // Seeded before the match is created, so that draws made while it is set up and played
        // follow the same sequence in each run.
        Engine::Random::InitState(7);
        match = std::make_unique<AiTesting::ComputerMatch>(*app);
        match->Launch();
        ASSERT_TRUE(match->WaitForAim());
        bot = match->bot();
        ASSERT_NE(bot, nullptr);
    }
    void TearDown() override {
        // The match was built on the app, so it has to go first. After this `app` and `bot` point
        // at nothing usable.
        match.reset();
        window.app.reset();
    }
    // The person's turn runs out without a shot, so the computer plays.
    void ToTheBotsAim() {
        // Skipped when the computer already has the turn; ending that turn would pass play to the
        // person instead.
        if (match->current() != bot) {
            app->StepWith([&] { match->current()->OnTimeOver(); });
            ASSERT_TRUE(app->StepUntil([&] { return match->current() == bot; }, 60 * 10));
        }
        // The turn changing hands is not enough: the tests need the phase in which the striker is
        // aimed, recognised by the handler's current action being that very object.
        const ActionHandler* handler = bot->actionHandler.get();
        ASSERT_TRUE(app->StepUntil([&] { return handler->currentAction.get() == handler->strikerAimAction.get(); }, 120));
    }
    Engine::Image Shot(const char* file) {
        Engine::Image image = window.Shot(file);
        // A non-fatal check, since a function that returns a value cannot use the ASSERT macros.
        // The test goes on with the empty image.
        EXPECT_FALSE(image.empty()) << "no screenshot for " << file;
        return image;
    }
    // How much the strip ahead of `from` along the aim-line angle differs between two shots.
    int StripChange(const Engine::Image& a, const Engine::Image& b, Vector3 from, float angle) const {
        const Vector3 d = bot->striker->trajectory->GetDirection(angle);
        int changed = 0;
        // Samples lie 0.15 apart and begin 0.6 ahead of `from`, which leaves out the spot itself
        // and its close surroundings. The result is the number of changed samples, about a dozen
        // at most.
        for (float s = 0.6f; s <= 2.4f; s += 0.15f) {
            const Vector2 p = OnePhoneMatch::Screen(from + d * s);
            changed += Difference(Testing::WindowRun::At(a, p), Testing::WindowRun::At(b, p)) > 60;
        }
        return changed;
    }

    // Owns the app that the match and both raw pointers depend on. It is declared before `match`,
    // so it would outlive it even without TearDown.
    Testing::WindowRun window;
    Testing::TestApp* app = nullptr;
    std::unique_ptr<AiTesting::ComputerMatch> match;
    AIPlayer* bot = nullptr;
};

// The wrong-spot re-aim of a prepared shot on the computer's seat, photographed at its steps.
TEST_F(BotInWindow, TheReAimIsSeenStepByStep) {
    ToTheBotsAim();
    // The computer's own search and turn are stopped so that only the aim started by hand below
    // moves the striker and the line.
    bot->aimBot->StopAllCoroutines();
    bot->StopAllCoroutines();
    auto human5 = AIAssetLoader::Shared().Load<TakeAimHuman5>("ai/aim/human5.json");
    ASSERT_NE(human5, nullptr);
    Striker* striker = bot->striker;
    Trajectory* line = striker->trajectory.get();
    PlayerSide* side = bot->side;
    AIShot shot;
    // Kept as GetStrikerPosition returns it, because the later checks compare the striker with
    // this exact point and not with the raw 1.2 offset.
    shot.strikerPos = side->GetStrikerPosition(side->GetPosition() + side->transform()->right() * 1.2f);
    shot.angle = 20.0f;
    shot.power = 0.8f;
    // Holds only the newest event. The handlers are added before TakeAim starts so that the first
    // let-go cannot be missed, and each wait below needs a different name from the one before it.
    std::string last;
    bot->onSliderPressOver.Add([&] { last = "release"; });
    bot->onDragOver.Add([&] { last = "dragOver"; });
    bot->onDragStart.Add([&] { last = "dragStart"; });
    int done = 0;
    human5->TakeAim(bot, shot, [&] { ++done; });

    // Off its spot: the first let-go.
    ASSERT_TRUE(app->StepUntil([&] { return last == "release"; }, 120));
    // Copied now, because the striker is on another spot by the time this one is looked at again.
    const Vector3 wrongSpot = striker->transform()->position();
    EXPECT_GT((wrongSpot - shot.strikerPos).magnitude(), 0.05f);
    const Engine::Image offSpot = Shot("bot_aim_1_off_spot.png");
    const Color32 disc = Testing::WindowRun::At(offSpot, OnePhoneMatch::Screen(wrongSpot));
    EXPECT_FALSE(IsWood(disc)) << "the striker is drawn off its spot: " << Describe(disc);
    // Aimed at a wrong angle: the first swing drawn out and held.
    ASSERT_TRUE(app->StepUntil([&] { return line->GetPowerAmount() > shot.power - 0.01f; }, 120));
    app->Step(2);
    // Read while the line is still drawn out; the strip for the withdrawn picture is taken along
    // this angle.
    const float wrongAngle = line->GetAngle(line->GetDirectionOfTrajactory());
    // With the shot at 20 degrees, the first swing must point below 10 or above 30.
    EXPECT_GT(std::fabs(wrongAngle - shot.angle), 10.0f);
    const Engine::Image wrong = Shot("bot_aim_2_wrong_angle.png");
    // Withdrawn.
    ASSERT_TRUE(app->StepUntil([&] { return last == "dragOver"; }, 180));
    const Engine::Image withdrawn = Shot("bot_aim_3_withdrawn.png");
    EXPECT_GE(StripChange(wrong, withdrawn, wrongSpot, wrongAngle), 3) << "the line ahead of the striker went away";
    // On its spot, drawn again at the wrong angle.
    ASSERT_TRUE(app->StepUntil([&] { return last == "dragStart"; }, 180));
    EXPECT_LT((striker->transform()->position() - shot.strikerPos).magnitude(), 1e-4f);
    const Engine::Image onSpot = Shot("bot_aim_4_on_spot.png");
    EXPECT_FALSE(IsWood(Testing::WindowRun::At(onSpot, OnePhoneMatch::Screen(shot.strikerPos))));
    // Bare wood is demanded only when the two spots are at least 0.8 apart. Closer than that, the
    // disc on its right spot may reach the sampled pixel, so the distance alone satisfies the
    // check.
    EXPECT_TRUE(IsWood(Testing::WindowRun::At(onSpot, OnePhoneMatch::Screen(wrongSpot))) ||
                (wrongSpot - shot.strikerPos).magnitude() < 0.8f)
        << "the wrong spot is empty again";
    // Finally along the shot's direction.
    ASSERT_TRUE(app->StepUntil([&] { return done == 1; }, 240));
    app->Step(2);
    const Engine::Image final = Shot("bot_aim_5_final.png");
    EXPECT_NEAR(line->GetAngle(line->GetDirectionOfTrajactory()), shot.angle, 0.05f);
    // The withdrawn picture is the reference without a line, so changes along the shot's own
    // direction come from the line drawn last.
    EXPECT_GE(StripChange(withdrawn, final, shot.strikerPos, shot.angle), 3) << "the line is drawn along the shot";
}

// The bot's own turn: its striker and aim line on the far baseline, then the coins moved and the
// person's panel lit.
TEST_F(BotInWindow, TheBotsTurnIsSeenOnTheFarBaselineThenThePersonsPanelLights) {
    ToTheBotsAim();
    const ActionHandler* handler = bot->actionHandler.get();
    Trajectory* line = bot->striker->trajectory.get();
    // Taken before any power is drawn, as the reference without a line for the strip check below.
    const Engine::Image unaimed = Shot("bot_turn_0_before_aim.png");
    ASSERT_TRUE(app->StepUntil([&] { return line->GetPowerAmount() > 0.2f; }, 60 * 10)) << "no aim drawn";
    app->Step(2);
    const Engine::Image aiming = Shot("bot_turn_1_aiming.png");
    // Copied before the shot; the striker's old place is sampled again once the person is to play.
    const Vector3 at = bot->striker->transform()->position();
    EXPECT_GT(at.y, 0.0f) << "the computer's baseline is the far one";
    EXPECT_GT(OnePhoneMatch::Screen(at).y, OnePhoneMatch::Screen(Vector3{}).y) << "drawn above the board's middle";
    const Color32 disc = Testing::WindowRun::At(aiming, OnePhoneMatch::Screen(at));
    EXPECT_FALSE(IsWood(disc)) << "the computer's striker is drawn on its spot: " << Describe(disc);
    const float angle = line->GetAngle(line->GetDirectionOfTrajactory());
    EXPECT_GE(StripChange(unaimed, aiming, at, angle), 3) << "the aim line is drawn ahead of the striker";

    // Filled in the order of allCoins, since the loop after the shot pairs old and new positions
    // by index.
    std::vector<Vector3> before;
    for (const auto& coin : Verivi::Instance->allCoins) before.push_back(coin->transform()->position());
    // Waiting for the shot to begin must come first. The wait for its end on the next line would
    // otherwise be met at once, while the computer is still aiming.
    ASSERT_TRUE(app->StepUntil([&] { return handler->currentAction.get() == handler->strikerPowerAction.get(); }, 60 * 15));
    ASSERT_TRUE(app->StepUntil([&] { return handler->currentAction.get() != handler->strikerPowerAction.get(); }, 60 * 30));
    // A coin of its colour gives the computer another go; it plays on until the person's turn.
    for (int turn = 0; turn < 12 && match->current() != match->person(); ++turn) {
        ASSERT_TRUE(match->WaitForAim());
        // The turn may have passed during WaitForAim, so it is looked at again before waiting for
        // another shot, which would never come on the person's turn.
        if (match->current() == bot) {
            ASSERT_TRUE(app->StepUntil([&] { return handler->currentAction.get() == handler->strikerPowerAction.get(); }, 60 * 15));
            ASSERT_TRUE(app->StepUntil([&] { return handler->currentAction.get() != handler->strikerPowerAction.get(); }, 60 * 30));
        }
    }
    ASSERT_TRUE(match->WaitForAim());
    ASSERT_EQ(match->current(), match->person());
    app->Step(20);
    const Engine::Image after = Shot("bot_turn_2_person_to_play.png");
    // The coins that left their places are seen gone from there.
    int moved = 0;
    int seenGone = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A coin that shifted less than this may still cover the pixel at its old centre, so it is
        // not counted as moved.
        if ((Verivi::Instance->allCoins[i]->transform()->position() - before[i]).magnitude() < 0.3f) continue;
        ++moved;
        const Vector2 p = OnePhoneMatch::Screen(before[i]);
        seenGone += Difference(Testing::WindowRun::At(aiming, p), Testing::WindowRun::At(after, p)) > 60;
    }
    EXPECT_GT(moved, 0) << "the shot moved coins";
    // One visible gap is enough, as another coin may have come to rest in an old place.
    EXPECT_GT(seenGone, 0) << "a moved coin's old place looks different";
    // The disc stood there while it aimed and has left since.
    int changed = 0;
    // Nine points in a 3 by 3 grid around the old striker centre; three of them must differ, so a
    // single pixel of the board's drawing cannot decide the result.
    for (float dx : {-0.15f, 0.0f, 0.15f})
        for (float dy : {-0.15f, 0.0f, 0.15f}) {
            const Vector2 p = OnePhoneMatch::Screen(at + Vector3{dx, dy, 0});
            changed += Difference(Testing::WindowRun::At(aiming, p), Testing::WindowRun::At(after, p)) > 60;
        }
    EXPECT_GE(changed, 3) << "the computer's striker was seen on its baseline and is gone";
    // The two points mirror each other at x = -510 and x = 510 on the canvas, the person's panel
    // on the left and the computer's on the right.
    const Color32 mine = Testing::WindowRun::At(after, OnePhoneMatch::CanvasPoint(-275 - 235, 910));
    const Color32 theirs = Testing::WindowRun::At(after, OnePhoneMatch::CanvasPoint(275 + 235, 910));
    EXPECT_TRUE(IsLitPanel(mine)) << "the person's panel shows their turn: " << Describe(mine);
    EXPECT_FALSE(IsLitPanel(theirs)) << "the computer's panel is dark: " << Describe(theirs);
}

}  // namespace
