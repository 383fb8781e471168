#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ai/AIAssetLoader.h"
#include "ai/aim/TakeAimHuman5.h"
#include "board/player/ActionHandler.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/ai/support/ComputerMatch.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::ComputerMatch;
using Engine::Vector3;

// One frame of the run as the person would see it.
struct Frame {
    std::string event;  // raised in this frame, if any
    Vector3 ringScale;
    float ringAlpha = 0.0f;
    float lineAngle = 0.0f, linePower = 0.0f;
};

// In the running match scene the computer's seat plays a prepared shot with the shipped wrong-spot
// re-aim, on its own striker and aim line, as its turn would.
TEST(AimInTheMatchScene, TheReAimDrivesTheStrikersRingAndTheAimLineAsAPersonsTouches) {
    Testing::TestApp app;
    ComputerMatch match(app);
    match.Launch();
    ASSERT_TRUE(match.WaitForAim());
    AIPlayer* bot = match.bot();
    ASSERT_NE(bot, nullptr);
    if (match.current() != bot) {
        // The person's turn ends without a shot.
        app.StepWith([&] { match.current()->OnTimeOver(); });
        ASSERT_TRUE(app.StepUntil([&] { return match.current() == bot; }, 60 * 10));
    }
    const ActionHandler* handler = bot->actionHandler.get();
    ASSERT_TRUE(app.StepUntil([&] { return handler->currentAction.get() == handler->strikerAimAction.get(); }, 120));
    // The seat's own turn is set aside: its search and routines stop, and the prepared shot is aimed.
    bot->aimBot->StopAllCoroutines();
    bot->StopAllCoroutines();
    auto human5 = AIAssetLoader::Shared().Load<TakeAimHuman5>("ai/aim/human5.json");
    ASSERT_NE(human5, nullptr) << AIAssetLoader::Shared().lastError();
    Striker* striker = bot->striker;
    Trajectory* line = striker->trajectory.get();
    AIShot shot;
    shot.strikerPos = bot->side->GetStrikerPosition(bot->side->GetPosition() + bot->side->transform()->right() * 1.2f);
    ASSERT_TRUE(striker->IsPositionValid(shot.strikerPos));
    shot.angle = 12.0f;
    shot.power = 0.55f;

    std::vector<Frame> frames;
    std::string pending;
    bot->onSliderPress.Add([&] { pending += "press "; });
    bot->onSliderPressOver.Add([&] { pending += "release "; });
    bot->onDragStart.Add([&] { pending += "dragStart "; });
    bot->onDragOver.Add([&] { pending += "dragOver "; });
    int completions = 0;
    human5->TakeAim(bot, shot, [&] { ++completions; });
    for (int i = 0; i < 60 * 8 && completions == 0; ++i) {
        app.Step();
        frames.push_back({pending, striker->normalCircle->transform()->localScale(), striker->normalCircle->color().a,
                          line->GetAngle(line->GetDirectionOfTrajactory()), line->GetPowerAmount()});
        pending.clear();
    }
    ASSERT_EQ(completions, 1);

    // The ring grows at each grab and shrinks at each let-go; it fades out while the aim is dragged
    // and back once the drag ends.
    const auto after = [&](const std::string& event, int nth) {
        int seen = 0;
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].event.find(event) != std::string::npos && seen++ == nth) return static_cast<int>(i);
        return -1;
    };
    const int press = after("press", 0), release = after("release", 0), drag = after("dragStart", 0),
              dragOver = after("dragOver", 0), secondPress = after("press", 1);
    ASSERT_GE(press, 0);
    ASSERT_GT(release, press);
    ASSERT_GT(drag, release);
    ASSERT_GT(dragOver, drag);
    ASSERT_GT(secondPress, dragOver);
    const float pressed = striker->strikerCirclePressedSize.x;
    const float normal = striker->strikerCircleNormalSize.x;
    ASSERT_NE(pressed, normal);
    EXPECT_NEAR(frames[static_cast<std::size_t>(release - 1)].ringScale.x, pressed, 1e-3f) << "grown while held";
    EXPECT_NEAR(frames[static_cast<std::size_t>(drag - 1)].ringScale.x, normal, 0.02f) << "back once let go";
    EXPECT_NEAR(frames[static_cast<std::size_t>(dragOver - 1)].ringAlpha, 0.0f, 1e-3f) << "faded while dragging";
    EXPECT_GT(frames[static_cast<std::size_t>(secondPress - 1)].ringAlpha, 0.9f) << "back after the drag";

    // The aim line follows every swing: drawn out to the wrong angle, withdrawn to nothing, drawn
    // again, then pulled onto the shot.
    float most = 0.0f;
    for (int i = drag; i < dragOver; ++i) most = std::max(most, frames[static_cast<std::size_t>(i)].linePower);
    EXPECT_NEAR(most, shot.power, 1e-3f);
    EXPECT_NEAR(frames[static_cast<std::size_t>(dragOver)].linePower, 0.0f, 1e-3f) << "withdrawn";
    EXPECT_GT(std::fabs(frames[static_cast<std::size_t>(dragOver - 1)].lineAngle - shot.angle), 10.0f) << "a wrong angle first";
    EXPECT_NEAR(line->GetAngle(line->GetDirectionOfTrajactory()), shot.angle, 0.05f);
    EXPECT_NEAR(line->GetPowerAmount(), shot.power, 1e-3f);
    EXPECT_NEAR((striker->transform()->position() - shot.strikerPos).magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(striker->IsMyPositionValid());
}

}  // namespace
