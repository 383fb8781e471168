/*
 * Plays real shots in the full match scene and follows the feedback they cause from the pocket to
 * its place on the screen. The cricket test checks the order of the wicket popup and the runs
 * popout, the black and white test where the flying icon ends. Both wait until the player can aim,
 * set up or choose a puck, shoot, and then watch the view while frames run. The expected end
 * points are read from the live scoreboard and panel, not written as numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/VeriviHole.h"
#include "board/views/CricketScore.h"
#include "board/views/GameplayUIManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "hud/TeamPanelView.h"
#include "hud/feedback/CricketScorePopout.h"
#include "hud/feedback/PocketFeedbackView.h"
#include "menus/view/TimedAnimationPopup.h"
#include "tests/flow/support/DeveloperMatchPlay.h"
#include "tests/rules/CricketMatchShots.h"

namespace {

using namespace Kovra::Verivi;
using Testing::DeveloperMatchPlay;

// Goes through the scene's singleton, so it can be used only once a match scene is up.
GameplayView& Screen() { return *GameplayUIManager::Instance->gameplayView; }
// The cast is unchecked; it relies on the match screen having been given this kind of view.
PocketFeedbackView& Feedback() { return *static_cast<PocketFeedbackView*>(Screen().coinPocketFeedbackView.get()); }

// Popouts are looked for among the view's direct children, and null means none exists at the
// moment. Callers therefore have to poll it while frames run.
CricketScorePopout* AnyCricketPopout() {
    Engine::Transform* under = Feedback().transform();
    for (int i = 0; i < under->childCount(); ++i)
        if (auto* popout = under->GetChild(i)->GetComponent<CricketScorePopout>()) return popout;
    return nullptr;
}

// Finds the first puck in play that is, or is not, the wicket. Inactive pucks are skipped, and
// null means there is no such puck.
Coin* OnBoard(DeveloperMatchPlay& play, bool wicket) {
    for (const auto& coin : play.board().coins)
        if (coin && coin->gameObject()->activeSelf() && (coin->cricketType == CricketCoinType::Wicket) == wicket) return coin.get();
    return nullptr;
}

// The batsman's shot pockets a run puck and, on its way, the wicket puck: the wicket popup shows
// first and holds the queue its second, then the runs fly from their pocket to the scoreboard.
TEST(FeedbackInTheMatchScene, ACricketShotShowsTheWicketFirstThenTheRunsFlyToTheScoreboard) {
    DeveloperMatchPlay play("CRICKET");
    ASSERT_TRUE(play.WaitForAimOrGameOver());
    // The puck choice and the expected runs assume the batting side shoots first; stop here if it
    // does not.
    ASSERT_EQ(play.current()->team->teamType, TeamType::BATTING);
    Coin* run = OnBoard(play, false);
    Coin* wicket = OnBoard(play, true);
    ASSERT_NE(run, nullptr);
    ASSERT_NE(wicket, nullptr);

    // The run puck cut into pocket 2 by the striker, as the scripted matches do.
    const Engine::Vector3 mouth = play.board().holes[2]->colliderPositionOfVeriviHole;
    // Two units from the mouth at 0.785 rad, about 45 degrees, which puts the puck roughly 1.41
    // off in both x and y.
    const Engine::Vector3 at{mouth.x + std::cos(0.785f) * 2.0f, mouth.y + std::sin(0.785f) * 2.0f, 0.0f};
    run->transform()->setPosition(at);
    run->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()->rigidbody.ResetToDefault();
    const float dx = mouth.x - at.x, dy = mouth.y - at.y, length = std::sqrt(dx * dx + dy * dy);
    // The aim point lies on the line from the mouth through the puck, 0.63 beyond it and so 2.63
    // from the mouth. A striker meeting the puck there pushes it straight at the pocket.
    ASSERT_TRUE(play.Shoot(0.5f, {at.x - dx / length * 0.63f, at.y - dy / length * 0.63f, 0.0f}, 0.35f));
    // The wicket puck drops into the far pocket while the shot runs.
    const Engine::Vector3 far = play.board().holes[1]->colliderPositionOfVeriviHole;
    // Moved by hand while the shot is running, so that both pucks are pocketed by the same shot.
    play.app().StepWith([&] { wicket->transform()->setPosition(far); });

    TimedAnimationPopup* popup = Screen().wicketPopup.get();
    double wicketAt = -1.0, runsAt = -1.0;
    Engine::Vector3 runsTo;
    const double start = Engine::Time::time();
    // Notes the first time each effect is seen. The end point is copied at that moment, so the
    // later checks do not depend on the popout still existing.
    ASSERT_TRUE(play.app().StepUntil([&] {
        const double now = Engine::Time::time() - start;
        if (wicketAt < 0 && popup->gameObject()->activeSelf()) wicketAt = now;
        if (runsAt < 0) {
            if (CricketScorePopout* popout = AnyCricketPopout()) {
                runsAt = now;
                runsTo = popout->endPoint;
            }
        }
        return wicketAt >= 0 && runsAt >= 0;
    }, 60 * 20)) << "wicket popup at " << wicketAt << ", runs at " << runsAt;
    // The 0.05 s allowed is three frames at 60 a second, as both times are sampled once per frame.
    EXPECT_GE(runsAt - wicketAt, PocketFeedbackView::WICKET_TIME - 0.05) << "the runs came before the wicket had its second";
    const Engine::Vector3 board = Screen().cricketScore->transform()->position();
    EXPECT_NEAR(runsTo.x, board.x, 1e-3f);
    EXPECT_NEAR(runsTo.y, board.y, 1e-3f);
}

// Black and white: the shooter's own puck flies from its pocket into the shooter's panel.
TEST(FeedbackInTheMatchScene, ABlackAndWhitePotFliesItsIconIntoTheShootersPanel) {
    DeveloperMatchPlay play("BLACK_AND_WHITE");
    ASSERT_TRUE(play.WaitForAimOrGameOver());
    BasePlayer* shooter = play.current();
    const CoinType own = shooter->team->coinType;
    Coin* puck = nullptr;
    for (const auto& coin : play.board().coins)
        if (coin && coin->gameObject()->activeSelf() && coin->type == own) puck = coin.get();
    ASSERT_NE(puck, nullptr);
    // The icon pool follows the puck's colour, so the shooter's own type decides which one to
    // watch.
    const auto& pool = own == CoinType::A ? Feedback().imageCoinA : Feedback().imageCoinB;
    Engine::Vector3 last;
    bool flew = false;
    // Records where an active icon of the pool is, frame by frame. Once the icon goes back to the
    // pool the last position stays, and that is the landing point compared below.
    play.app().BeforeEachFrame([&] {
        for (const auto& icon : pool) {
            if (!icon->gameObject()->activeSelf()) continue;
            flew = true;
            last = icon->transform()->position();
        }
    });
    ASSERT_TRUE(CricketTesting::PocketingShot(play, puck->id, 2, 45.0f, 0.35f));
    play.app().StepSeconds(1.0);
    // The hook captures locals of this test by reference, so it is removed as soon as the flight
    // is over.
    play.app().BeforeEachFrame({});
    ASSERT_TRUE(flew) << "no icon flew";
    // The team holds its panel under a more general type; the puck image used as the target
    // belongs to this one.
    const auto* panel = dynamic_cast<TeamPanelView*>(shooter->team->view);
    ASSERT_NE(panel, nullptr);
    const Engine::Vector3 image = panel->imageCoinType->transform()->position();
    EXPECT_NEAR(last.x, image.x, 1.0f);
    EXPECT_NEAR(last.y, image.y, 1.0f);
}

}  // namespace
