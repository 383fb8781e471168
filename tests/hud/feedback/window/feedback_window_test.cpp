/*
 * Plays one free style and one cricket match in a real window and checks what a pot puts on the
 * screen. Both tests open the window, add the animation system, then build the match in an inner
 * block, set a puck near a pocket and shoot it in. They check in two layers: fields of the live
 * views tell what should be shown and where, and counts of near-coloured pixels in a screenshot
 * tell that it was drawn. The waits are bounded, so a popout that does not come ends the test with
 * a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/VeriviHole.h"
#include "board/views/GameplayUIManager.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/TeamPanelView.h"
#include "hud/feedback/CricketScorePopout.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/PocketFeedbackView.h"
#include "hud/feedback/PointValuesView.h"
#include "hud/feedback/ScorePopout.h"
#include "tests/flow/support/DeveloperMatchPlay.h"
#include "tests/rules/CricketMatchShots.h"
#include "tests/support/WindowRun.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;
using Testing::DeveloperMatchPlay;
using Testing::OnePhoneMatch;

// A canvas node's world position is screen pixels from the bottom-left of the 1080 × 1920 screen.
Engine::Vector2 CanvasOf(Engine::Vector3 world) { return {world.x - 540.0f, world.y - 960.0f}; }

Color32 Ink(Engine::Color c) { return Color32::From(c); }

// Dereferences the instance and its view unchecked, so call it once the match is up; the tests do
// so after the first wait for aim.
GameplayView& Screen() { return *GameplayUIManager::Instance->gameplayView; }

// Shoots the puck into a bottom pocket as the scripted matches do, without waiting for the turn.
bool CutIn(DeveloperMatchPlay& play, Coin& puck, int pocket, float angleDeg) {
    // Puts the pocket, the puck and the shot's start on one line. At 45 degrees the puck sits
    // about (1.41, 1.41) from the mouth, 2 units away. The unit vector back to the mouth is
    // (-0.71, -0.71), so the point given to Shoot lies 0.63 further out, 2.63 from the mouth, with
    // the puck in between.
    const Engine::Vector3 mouth = play.board().holes[static_cast<std::size_t>(pocket)]->colliderPositionOfVeriviHole;
    const float a = angleDeg * 3.14159265f / 180.0f;
    const Engine::Vector3 at{mouth.x + std::cos(a) * 2.0f, mouth.y + std::sin(a) * 2.0f, 0.0f};
    puck.transform()->setPosition(at);
    puck.GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()->rigidbody.ResetToDefault();
    const float dx = mouth.x - at.x, dy = mouth.y - at.y, length = std::sqrt(dx * dx + dy * dy);
    return play.Shoot(0.5f, {at.x - dx / length * 0.63f, at.y - dy / length * 0.63f, 0.0f}, 0.35f);
}

// Looks at the direct children of the feedback view and returns the first score popout, or null
// while there is none, so it can be polled once per step.
ScorePopout* AnyPopout() {
    Engine::Transform* under = Screen().coinPocketFeedbackView->transform();
    for (int i = 0; i < under->childCount(); ++i)
        if (auto* p = under->GetChild(i)->GetComponent<ScorePopout>()) return p;
    return nullptr;
}

// Free style: the points table above the board; a pot's "+N" flies to the shooter's points and its
// badge opens there.
TEST(FeedbackInWindow, AFreeStylePotShowsThePointsTableAndTheBadgeAtThePoints) {
    Testing::WindowRun window;
    ASSERT_EQ(window.Open("verivi pocket feedback"), "");
    window.app->app().AddSystem(std::make_unique<Engine::AnimationSystem>());
    {
        DeveloperMatchPlay play(*window.app, "FREE_STYLE");
        ASSERT_TRUE(play.WaitForAimOrGameOver());
        auto* table = static_cast<PointValuesView*>(GameplayUIManager::Instance->panelPucksPoints.get());
        ASSERT_TRUE(table->gameObject()->activeInHierarchy());
        ASSERT_EQ(table->puckPointInfos.size(), 3u);
        EXPECT_EQ(table->puckPointInfos[0].puckPoints->text, "20");
        EXPECT_EQ(table->puckPointInfos[1].puckPoints->text, "10");
        EXPECT_EQ(table->puckPointInfos[2].puckPoints->text, "50");

        // Taken before the shot, since the turn may have passed on by the time the badge is
        // compared with this side's points.
        BasePlayer* shooter = play.current();
        // The loop below has no break, so the last active puck of type B is the one shot.
        Coin* puck = nullptr;
        for (const auto& coin : play.board().coins)
            if (coin && coin->gameObject()->activeSelf() && coin->type == CoinType::B) puck = coin.get();
        ASSERT_NE(puck, nullptr);
        ASSERT_TRUE(CutIn(play, *puck, 2, 45.0f));
        ScorePopout* popout = nullptr;
        // The popout is looked up anew on every poll. A 10 point badge counts 0, 1 and so on to 10
        // and later back to 0, so the wait ends at the top of the count, with the badge already
        // open.
        ASSERT_TRUE(window.app->StepUntil([&] {
            popout = AnyPopout();
            return popout != nullptr && popout->scoreBG->gameObject()->activeSelf() && popout->miniScoreText->text == "10";
        }, 60 * 8)) << "no badge counted to the black puck's 10";
        // Keep this short: popout is a raw pointer, and the object removes itself when its run is
        // over, yet it is still read below.
        window.app->Step(2);
        const Engine::Image shot = window.Shot("feedback_free_style_badge.png");
        ASSERT_FALSE(shot.empty());
        // The table's gold points, and the badge's gold border and count beside the side's points.
        EXPECT_GT(Testing::WindowRun::CountNear(shot, {255, 209, 76, 255}, {0, 575}, {360, 40}), 60) << "the points table is not drawn";
        const auto* panel = dynamic_cast<TeamPanelView*>(shooter->team->view);
        ASSERT_NE(panel, nullptr);
        const Engine::Vector3 badge = popout->scoreBG->transform()->position();
        const Engine::Vector3 points = panel->scorePoints->transform()->position();
        // The distance is the sum of both offsets: 70 across and 40 up makes 110 and passes, 80
        // and 50 makes 130 and fails.
        EXPECT_LT(std::abs(badge.x - points.x) + std::abs(badge.y - points.y), 120.0f) << "the badge is not by the points";
        // The pixel count takes its area from the screen's centre, so a world position of (700,
        // 1500) has to become (160, 540) first.
        const Engine::Vector2 canvasBadge = CanvasOf(badge);
        EXPECT_GT(Testing::WindowRun::CountNear(shot, {255, 209, 64, 255}, canvasBadge, {60, 40}), 20) << "the badge is not drawn";
    }
    // The block has already destroyed play, which was built on this app, so the match goes before
    // the app does.
    window.app.reset();
}

// Cricket: a run pocketed flies to the scoreboard; a miss and the bowler's wicket follow, and the
// board shows runs and wickets, the balls left and a green, a blue and a red chip.
TEST(FeedbackInWindow, ACricketMatchShowsItsRunsBallsAndColouredChips) {
    Testing::WindowRun window;
    ASSERT_EQ(window.Open("verivi cricket feedback"), "");
    window.app->app().AddSystem(std::make_unique<Engine::AnimationSystem>());
    {
        DeveloperMatchPlay play(*window.app, "CRICKET");
        ASSERT_TRUE(play.WaitForAimOrGameOver());
        auto* board = static_cast<CricketScoreView*>(Screen().cricketScore.get());
        // The last active puck of each sort is kept; whatever is not a wicket counts as a run
        // puck.
        Coin* run = nullptr;
        Coin* wicket = nullptr;
        for (const auto& coin : play.board().coins) {
            if (!coin || !coin->gameObject()->activeSelf()) continue;
            (coin->cricketType == CricketCoinType::Wicket ? wicket : run) = coin.get();
        }
        ASSERT_NE(run, nullptr);
        ASSERT_NE(wicket, nullptr);
        ASSERT_TRUE(CutIn(play, *run, 2, 45.0f));
        auto* feedback = static_cast<PocketFeedbackView*>(Screen().coinPocketFeedbackView.get());
        const auto flying = [feedback]() -> CricketScorePopout* {
            for (int i = 0; i < feedback->transform()->childCount(); ++i)
                if (auto* p = feedback->transform()->GetChild(i)->GetComponent<CricketScorePopout>()) return p;
            return nullptr;
        };
        ASSERT_TRUE(window.app->StepUntil([&] { return flying() != nullptr; }, 60 * 10)) << "no runs flew";
        // A cricket popout lives about 2.8 seconds, so one second after it is found it is still
        // under way for the picture, which is saved but not checked.
        window.app->StepSeconds(1.0);
        window.Shot("feedback_cricket_runs_flying.png");
        ASSERT_TRUE(play.WaitForAimOrGameOver());
        // The batsman misses: no run. Then the bowler, who has the turn, pockets the wicket.
        if (play.current()->team->teamType == TeamType::BATTING) {
            ASSERT_TRUE(CricketTesting::MissingShot(play));
        }
        ASSERT_TRUE(play.WaitForAimOrGameOver());
        ASSERT_EQ(play.current()->team->teamType, TeamType::BOWLING);
        ASSERT_TRUE(CricketTesting::PocketingShot(play, wicket->id, 0, -45.0f, 0.35f));
        // Three entries are awaited, for the run, the miss and the wicket.
        ASSERT_TRUE(window.app->StepUntil([&] { return board->lastSixBalls.size() >= 3; }, 60 * 5));
        // The count of the runs and the wicket has run; the innings banner has not yet taken the
        // board's place.
        window.app->StepSeconds(0.2);
        ASSERT_TRUE(board->gameObject()->activeInHierarchy());
        const Engine::Image shot = window.Shot("feedback_cricket_scoreboard.png");
        ASSERT_FALSE(shot.empty());
        // Turns the chip colours into letters, so one comparison covers both colour and order:
        // green for the run, blue for the miss, red for the wicket. A colour that is none of the
        // three becomes a question mark and shows up in the failure text.
        std::string chips;
        for (std::size_t i = 0; i < board->lastSixBalls.size(); ++i) {
            const Engine::Color c = board->lastSixBallsBg[i]->color;
            chips += c == board->greenBg ? 'g' : (c == board->blueBg ? 'b' : (c == board->redBg ? 'r' : '?'));
            const Engine::Vector3 at = board->lastSixBallsBg[i]->transform()->position();
            const Engine::Vector2 canvasAt = CanvasOf(at);
            EXPECT_GT(Testing::WindowRun::CountNear(shot, Ink(c), canvasAt, {20, 20}), 20) << "chip " << i << " is not drawn";
        }
        EXPECT_EQ(chips, "gbr");
        // Three balls have been played: with a shotsCount of 6 the line would be the one for 3.
        EXPECT_EQ(board->ballsText->text, CricketScoreView::BallsLine(play.match().manager().shotsCount - 3));
        // This counts white pixels where the runs stand; it does not read the number.
        EXPECT_GT(Testing::WindowRun::CountNear(shot, {255, 255, 255, 255}, {-290, 591}, {120, 30}), 40) << "the runs are not drawn";
    }
    window.app.reset();
}

}  // namespace
