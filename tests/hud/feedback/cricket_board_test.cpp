#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/views/GamePlayPopupHandler.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/RemainingBalls.h"
#include "hud/feedback/TargetBannerView.h"
#include "menus/anim/AnimateScaleWithCurve.h"
#include "tests/rules/CricketFixture.h"

namespace {

using namespace Kovra::Verivi;
using CricketTesting::CricketFixture;

// The scoreboard and the banner as the match screen builds them, driven the way the cricket rules
// drive them. Six balls an innings.
struct CricketBoard : CricketFixture {
    void SetUp() override {
        CricketFixture::SetUp();
        // The game runs the clips; the banner's pop and the effects' closing clips need it here too.
        app->app().AddSystem(std::make_unique<Engine::AnimationSystem>());
    }
    std::string Chip(std::size_t i) const { return scoreboard->lastSixBallsText[i]->text; }
    char Colour(std::size_t i) const {
        const Engine::Color c = scoreboard->lastSixBallsBg[i]->color;
        return c == scoreboard->redBg ? 'r' : (c == scoreboard->blueBg ? 'b' : (c == scoreboard->greenBg ? 'g' : '?'));
    }
    std::string Chips() const {
        std::string shown;
        for (std::size_t i = 0; i < CricketScore::LAST_BALLS_SHOWN; ++i) {
            if (!scoreboard->lastSixBallsBg[i]->gameObject()->activeSelf()) break;
            shown += Chip(i) + ":" + Colour(i) + " ";
        }
        return shown;
    }
    int Queued(PopUpType type) const {
        int n = 0;
        for (const PopUpAction& a : popups->actions) n += a.popUpType == type;
        return n;
    }
};

// Any wicket is red, no run blue, everything else green; the seventh result pushes the first out.
TEST_F(CricketBoard, TheLastSixBallsShowAsColouredChips) {
    scoreboard->ShowView();
    for (const char* result : {"w", "2w", "hw", "0", ".", "+4"}) scoreboard->UpdateLastSixBalls(result);
    EXPECT_EQ(Chips(), "w:r 2w:r hw:r 0:b .:g +4:g ");
    scoreboard->UpdateLastSixBalls("6");
    EXPECT_EQ(Chips(), "2w:r hw:r 0:b .:g +4:g 6:g ");
    EXPECT_EQ(scoreboard->lastSixBalls, (std::vector<std::string>{"2w", "hw", "0", ".", "+4", "6"}));

    // A rejoin record from the other phone longer than six keeps the newest six.
    scoreboard->ShowView();
    EXPECT_EQ(Chips(), "");
    scoreboard->SetRejoinScore({"1", "2", "3", "4", "w", "0", "6", "3w"});
    EXPECT_EQ(Chips(), "3:g 4:g w:r 0:b 6:g 3w:r ");
}

struct BallsRow {
    int played;
    const char* text;
    bool pulse;
    int centreEffects;
};

TEST_F(CricketBoard, BallsLeftReadSingularBelowTwoAndPulseOverTheLastThree) {
    scoreboard->ShowView();
    EXPECT_EQ(scoreboard->ballsText->text, "6 Balls");
    EXPECT_FALSE(scoreboard->ballsScaleAnimation->enabled());
    for (const BallsRow row : {BallsRow{2, "4 Balls", false, 0}, BallsRow{3, "3 Balls", true, 1}, BallsRow{4, "2 Balls", true, 0},
                               BallsRow{5, "1 Ball", true, 0}, BallsRow{6, "0 Ball", false, 0}}) {
        SCOPED_TRACE(row.played);
        popups->actions.clear();
        scoreboard->UpdateScore(0, 0, row.played);
        EXPECT_EQ(scoreboard->ballsText->text, row.text);
        EXPECT_EQ(scoreboard->ballsScaleAnimation->enabled(), row.pulse);
        EXPECT_EQ(Queued(PopUpType::Center_FX), row.centreEffects);
    }
}

// The centre effect holds the next turn for its 3 s and shows "3" for 2 s, then closes.
TEST_F(CricketBoard, ThreeBallsLeftShowsTheCentreEffectOnce) {
    scoreboard->ShowView();
    app->StepWith([&] { scoreboard->UpdateScore(0, 0, 3); });
    ASSERT_EQ(Queued(PopUpType::Center_FX), 1);
    const PopUpAction& entry = popups->actions.front();
    EXPECT_FLOAT_EQ(entry.timeTakenByAction, CricketScoreView::BALLS_FX_QUEUE_TIME);
    EXPECT_TRUE(entry.stopTime);
    RemainingBalls* effect = scoreboard->remainingBallsFx.get();
    app->StepSeconds(GamePlayPopupHandler::START_DELAY + 0.05);
    ASSERT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->remainingBallsCount->text, "3");
    app->StepSeconds(CricketScoreView::BALLS_FX_SHOWN - 0.1);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(app->StepUntil([&] { return !effect->gameObject()->activeSelf(); }, 60));
}

struct PauseRow {
    const char* name;
    int runs, wickets;
    double countsAfter;  // -1: nothing to count
};

class ScorePause : public CricketBoard, public ::testing::WithParamInterface<PauseRow> {};

// Runs wait 2 s (four score popouts) before counting for half a second, a wicket 1 s; a ball that
// changes nothing plays no sound.
TEST_P(ScorePause, TheScoreCountsAfterItsPauseAndSoundsWhenItChanged) {
    const PauseRow& row = GetParam();
    UseSounds({SoundType::S_GP_SCORE});
    scoreboard->ShowView();
    app->StepWith([&] { scoreboard->UpdateScore(row.runs, row.wickets, 1); });
    const std::string final = std::to_string(row.runs) + "/" + std::to_string(row.wickets);
    if (row.countsAfter < 0) {
        app->StepSeconds(3.0);
        EXPECT_EQ(scoreboard->scoreText->text, "0/0");
        EXPECT_EQ(Plays(SoundType::S_GP_SCORE), 0);
        return;
    }
    app->StepSeconds(row.countsAfter - 0.05);
    EXPECT_EQ(scoreboard->scoreText->text, "0/0");
    app->StepSeconds(0.3);
    EXPECT_NE(scoreboard->scoreText->text, "0/0");
    EXPECT_NE(scoreboard->scoreText->text, final) << "counted in one step";
    app->StepSeconds(0.3);
    EXPECT_EQ(scoreboard->scoreText->text, final);
    EXPECT_EQ(Plays(SoundType::S_GP_SCORE), 1);
}

INSTANTIATE_TEST_SUITE_P(Balls, ScorePause,
                         ::testing::Values(PauseRow{"RunsOnly", 12, 0, CricketScoreView::RUNS_PAUSE},
                                           PauseRow{"AWicket", 12, 2, CricketScoreView::WICKET_PAUSE},
                                           PauseRow{"NothingChanged", 0, 0, -1}),
                         [](const auto& named) { return std::string(named.param.name); });

// Counts are not cancelled: the second starts from what the first left showing.
TEST_F(CricketBoard, TwoBallsInQuickSuccessionCountOneAfterTheOther) {
    scoreboard->ShowView();
    app->StepWith([&] { scoreboard->UpdateScore(4, 0, 1); });
    app->StepSeconds(0.5);
    app->StepWith([&] { scoreboard->UpdateScore(10, 0, 2); });
    app->StepSeconds(CricketScoreView::RUNS_PAUSE);
    EXPECT_EQ(scoreboard->scoreText->text, "4/0");
    app->StepSeconds(CricketScoreView::COUNT_SECONDS + 0.1);
    EXPECT_EQ(scoreboard->scoreText->text, "10/0");
}

TEST_F(CricketBoard, TheSecondInningsStartsAtNoughtWithAllBallsAndTheTarget) {
    scoreboard->UpdateScore(12, 2, 4);
    scoreboard->UpdateLastSixBalls("4");
    scoreboard->ShowView();
    EXPECT_FALSE(scoreboard->targetText->gameObject()->activeSelf()) << "the first innings has no target";
    mode->inningsType = InningsType::SECOND;
    variant.target = 13;
    scoreboard->ShowView();
    EXPECT_EQ(scoreboard->scoreText->text, "0/0");
    EXPECT_EQ(scoreboard->ballsText->text, "6 Balls");
    EXPECT_EQ(Chips(), "");
    EXPECT_TRUE(scoreboard->targetText->gameObject()->activeSelf());
    EXPECT_EQ(scoreboard->targetText->text, "Target: 13");
}

struct BannerRow {
    const char* name;
    TeamType local;
    const char* need;
};

class BannerTexts : public CricketBoard, public ::testing::WithParamInterface<BannerRow> {};

// This phone's side bowled the innings that ended: it now bats and needs runs; else wickets.
TEST_P(BannerTexts, TheBannerSaysWhatThisPhonesSideNeeds) {
    const BannerRow& row = GetParam();
    mode->myTeam->teamType = row.local;
    targetBanner->StartTargetAnimation([] {}, 24, "23/2");
    EXPECT_EQ(targetBanner->scoreText->text, "23/2");
    EXPECT_EQ(targetBanner->targetText->text, "Target: 24");
    EXPECT_EQ(targetBanner->_needToWinText->text, row.need);
}

INSTANTIATE_TEST_SUITE_P(Sides, BannerTexts,
                         ::testing::Values(BannerRow{"Bowled", TeamType::BOWLING, "You Need 24 Runs To Win"},
                                           BannerRow{"Batted", TeamType::BATTING, "You Need 3 Wickets To Win"}),
                         [](const auto& named) { return std::string(named.param.name); });

// Rise, count-down a number a second, the out clip and 0.3 s, then the action, once; then the flight
// into the scoreboard's target, which shows again, and the banner goes.
TEST_F(CricketBoard, TheBannerCountsDownThenCompletesOnceAndFliesIntoTheTarget) {
    mode->inningsType = InningsType::SECOND;
    variant.target = 24;
    scoreboard->ShowView();
    ASSERT_EQ(targetBanner->countDownTime, 3);
    int completed = 0;
    std::vector<std::string> counted;
    const double start = app->time().time();
    double completedAt = -1.0;
    app->StepWith([&] { targetBanner->StartTargetAnimation([&] { ++completed; completedAt = app->time().time() - start; }, 24, "23/2"); });
    EXPECT_FALSE(scoreboard->gameObject()->activeSelf()) << "the banner takes the scoreboard's place";
    ASSERT_TRUE(app->StepUntil([&] {
        const std::string& n = targetBanner->_countDownText->text;
        if (!n.empty() && (counted.empty() || counted.back() != n)) counted.push_back(n);
        return completed > 0;
    }, 600));
    EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(completedAt, targetBanner->SecondsToComplete(1.0f / 60.0f), 0.05);
    // The rules show the scoreboard again as the second innings starts.
    scoreboard->ShowView();
    ASSERT_TRUE(app->StepUntil([&] { return !targetBanner->gameObject()->activeSelf(); }, 600));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(scoreboard->targetText->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(targetBanner->scoreParent->localScale().x, 1.0f) << "ready for the next match";
}

TEST_F(CricketBoard, ACountDownOfNoughtClosesRightAfterTheFirstMove) {
    targetBanner->countDownTime = 0;
    int completed = 0;
    const double start = app->time().time();
    double completedAt = -1.0;
    app->StepWith([&] { targetBanner->StartTargetAnimation([&] { ++completed; completedAt = app->time().time() - start; }, 5, "4/1"); });
    ASSERT_TRUE(app->StepUntil([&] { return completed > 0; }, 120));
    EXPECT_TRUE(targetBanner->_countDownText->text.empty());
    EXPECT_NEAR(completedAt, 1.0 / targetBanner->scoreLerpDownSpeed + TargetBannerView::OUT_WAIT, 0.05);
}

// Once the pop has played, the banner is drawn at its full size.
TEST_F(CricketBoard, TheBannerStandsAtFullSizeAfterItsPop) {
    targetBanner->StartTargetAnimation([] {}, 24, "23/2");
    app->StepSeconds(TargetBannerView::IN_DELAY + 0.4);
    EXPECT_NEAR(targetBanner->scoreParent->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
