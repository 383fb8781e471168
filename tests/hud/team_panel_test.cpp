#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PopupGameplayMassage.h"
#include "engine/ui/Text.h"
#include "hud/TeamPanelView.h"
#include "hud/TurnIndicator.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/flow/support/DeveloperMatchPlay.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

TeamPanelView* Panel(int i) {
    return static_cast<TeamPanelView*>(GameplayUIManager::Instance->gameplayView->playerTeamViews[static_cast<std::size_t>(i)].get());
}
TurnIndicator* Ring(int i) { return Panel(i)->players[0].imageTimerFill.get(); }
PopupGameplayMassage* CentrePopup() { return GameplayUIManager::Instance->gameplayView->objPopupBox.get(); }
std::size_t Waiting() { return GamePlayPopupHandler::Instance->actions.size(); }
bool Active(const Engine::GameObject* o) { return o != nullptr && o->activeSelf(); }

// --- Binding per variant, through the developer launch the game offers -------------------------

struct VariantCase {
    const char* variant;
    bool pocketed;  // the count and its bar
    bool points;    // the points, the target and what is still needed
    bool roles;     // the batting or bowling badge
};

std::ostream& operator<<(std::ostream& os, const VariantCase& c) { return os << c.variant; }

class PanelBinding : public ::testing::TestWithParam<VariantCase> {};

TEST_P(PanelBinding, EachVariantShowsItsOwnPartsTextsBadgeAndGoal) {
    const VariantCase& c = GetParam();
    Testing::DeveloperMatchPlay play(c.variant);
    ASSERT_TRUE(play.WaitForAimOrGameOver());
    BaseVeriviGame* game = BaseVeriviGame::Running();
    BaseGameMode* mode = BaseGameMode::Running();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(mode, nullptr);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        TeamPanelView* panel = Panel(k);
        PlayerTeam* side = mode->teams[static_cast<std::size_t>(k)];
        ASSERT_EQ(side->view, panel);
        EXPECT_EQ(Active(panel->textPoints->transform()->parent()->gameObject()), c.pocketed);
        EXPECT_EQ(Active(panel->scorePoints.get()), c.points);
        EXPECT_EQ(Active(panel->bowling->transform()->parent()->gameObject()), c.roles);
        // The role badge follows the side's puck picture: the white set bats.
        EXPECT_EQ(Active(panel->batting.get()), side->coinIndex != 0);
        EXPECT_EQ(Active(panel->bowling.get()), side->coinIndex == 0);
        EXPECT_EQ(panel->players[0].textPlayerNameSide->text, side->FirstPlayerName());
        if (c.pocketed) {
            EXPECT_EQ(panel->textPoints->text, "0");
        }
        if (c.points) {
            ASSERT_GT(game->totalPoints, 0);
            EXPECT_EQ(panel->textScorePoints->text, "0");
            EXPECT_EQ(panel->targetText->text, std::to_string(game->totalPoints));
            EXPECT_EQ(panel->runsNeeded->text, std::to_string(game->totalPoints));
        }

        std::string goal;
        switch (game->veriviGame) {
            case VeriviGame::BLACK_AND_WHITE:
            case VeriviGame::DISC_POOL: goal = "Pocket All To Win"; break;
            case VeriviGame::FREE_STYLE:
            case VeriviGame::CRICKET_STYLE: goal = "Score " + std::to_string(game->totalPoints) + " to win."; break;
            case VeriviGame::CRICKET:
                goal = side->teamType == TeamType::BOWLING ? "Take all the wickets!" : "Score RUNs as much as possible!";
                break;
        }
        EXPECT_EQ(panel->coinMessageObject->messageToSet->text, goal);
    }
    if (game->veriviGame == VeriviGame::CRICKET) {
        // The second innings sets no goal.
        TeamPanelView* panel = Panel(0);
        panel->coinMessageObject->gameObject()->SetActive(false);
        panel->coinMessageObject->messageToSet->text.clear();
        mode->inningsType = InningsType::SECOND;
        panel->SetMessage();
        EXPECT_FALSE(Active(panel->coinMessageObject->gameObject()));
        EXPECT_EQ(panel->coinMessageObject->messageToSet->text, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, PanelBinding,
                         ::testing::Values(VariantCase{"BLACK_AND_WHITE", true, false, false},
                                           VariantCase{"DISC_POOL", true, false, false},
                                           VariantCase{"FREE_STYLE", false, true, false},
                                           VariantCase{"CRICKET", false, false, true},
                                           VariantCase{"CRICKET_STYLE", false, true, false}),
                         [](const ::testing::TestParamInfo<VariantCase>& row) { return std::string(row.param.variant); });

// --- A one-phone black-and-white match as the offline menu starts it --------------------------

struct OnePhonePanels : ::testing::Test {
    std::unique_ptr<Testing::TestApp> app = std::make_unique<Testing::TestApp>();
    std::unique_ptr<Testing::OnePhoneMatch> match;

    void SetUp() override {
        match = std::make_unique<Testing::OnePhoneMatch>(*app);
        match->Launch();
        ASSERT_TRUE(match->WaitForAim());
    }
    void TearDown() override {
        match.reset();
        app.reset();
    }
    PlayerTeam* Side(int k) const { return match->mode()->teams[static_cast<std::size_t>(k)]; }
};

TEST_F(OnePhonePanels, TheShootersPanelGlowsAndItsRingRunsWhileTheOtherWaitsDimmed) {
    app->StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Panel(0)->glowImage->alpha, 1.0f);
    EXPECT_FLOAT_EQ(Panel(1)->glowImage->alpha, TeamPanelView::DIM_GLOW);
    EXPECT_FLOAT_EQ(Panel(0)->playerProfileCanvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(Panel(1)->playerProfileCanvasGroup->alpha, 0.5f);
    const Engine::Color lit = Panel(0)->playerBorderActiveColor;
    EXPECT_EQ(Panel(0)->playerTimerBorder->color.r, lit.r);
    EXPECT_NE(Panel(1)->playerTimerBorder->color.r, lit.r);
    // Much of the turn is left: green and half seen.
    const Engine::Color ring = Ring(0)->turnIndicatorImage->color;
    EXPECT_EQ(ring.r, 0.0f);
    EXPECT_EQ(ring.g, 1.0f);
    EXPECT_FLOAT_EQ(ring.a, 0.5f);
}

// The warning's window is the ring between 0.2 and 0.25 of the turn, both ends left out; a panel
// fed a row of fills raises it at most once a turn and never for a frame that jumps the window.
TEST_F(OnePhonePanels, TheClockWarningFallsInsideItsWindowOnceATurn) {
    struct Row {
        const char* name;
        std::vector<float> fills;
        bool warns;
    };
    const std::vector<Row> rows = {
        {"inside", {0.3f, 0.24f}, true},
        {"twice inside", {0.24f, 0.22f, 0.21f}, true},
        {"the upper end", {0.25f}, false},
        {"the lower end", {0.2f}, false},
        {"a frame over the window", {0.26f, 0.19f}, false},
    };
    TeamPanelView* panel = Panel(1);  // the waiting side's, which no turn timer feeds
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app->StepSeconds(3.5);  // the last row's messages are over
        panel->SetTurnStart(0);
        const std::size_t before = Waiting();
        for (float f : row.fills) panel->SetTimer(f);
        EXPECT_EQ(panel->isPopupShown, row.warns);
        EXPECT_EQ(Waiting(), before + (row.warns ? 1u : 0u));
    }
    // A new turn may warn again.
    panel->SetTurnStart(0);
    panel->SetTimer(0.22f);
    EXPECT_TRUE(panel->isPopupShown);
}

// A 25 s turn of the real timer: the warning comes between 6.25 s and 5 s left, once, and its
// message shows in the centre of the board, gone again 3 s after it was raised.
TEST_F(OnePhonePanels, ATwentyFiveSecondTurnWarnsOnceBetweenSixAndAQuarterAndFiveSecondsLeft) {
    BaseGameMode& mode = *match->mode();
    PlayerTeam* side = match->current()->team;
    side->totalPlayerTime = 25.0f;
    mode.StartTimer(0.0f, side);
    auto* panel = static_cast<TeamPanelView*>(side->view);
    float warnedAt = -1.0f;
    int shows = 0;
    bool wasShown = false;
    ASSERT_TRUE(app->StepUntil(
        [&] {
            const float left = mode.RemainingSeconds();
            if (panel->isPopupShown && warnedAt < 0.0f) warnedAt = left;
            PopupGameplayMassage* popup = CentrePopup();
            if (popup->isShown && !wasShown && popup->before == "Clock is Ticking !") ++shows;
            wasShown = popup->isShown;
            return left < 1.0f;
        },
        60 * 26));
    EXPECT_GT(warnedAt, 5.0f);
    EXPECT_LT(warnedAt, 6.25f);
    EXPECT_EQ(shows, 1);
}

TEST_F(OnePhonePanels, TwoDuesCountDownToMinusTwo) {
    PlayerTeam* side = Side(0);
    side->dueCounter = 2;
    GameplayUIManager::Instance->gameplayView->UpdateScore();
    app->StepSeconds(0.25);
    const int midway = Panel(0)->ShownCount();
    EXPECT_TRUE(midway == 0 || midway == -1) << midway;
    app->StepSeconds(0.35);
    EXPECT_EQ(Panel(0)->textPoints->text, "-2");
    EXPECT_EQ(Panel(1)->textPoints->text, "0");
}

// Covering, covered with its message and later effect, and nothing more once covered, even after
// the side loses the queen again.
TEST_F(OnePhonePanels, TheQueenCoverShowsEachStateAndNothingOnceCovered) {
    PlayerTeam* side = Side(0);
    TeamPanelView* panel = Panel(0);
    Engine::GameObject* queen = panel->cgKingHolder->gameObject();
    // The queue shows each message in turn, a message 2 s long.
    const auto shows = [&](const std::string& text) {
        return app->StepUntil([&] { return CentrePopup()->isShown && CentrePopup()->before == text; }, 60 * 4);
    };

    EXPECT_FALSE(queen->activeSelf());
    side->players[0]->isCoveringQueen = true;
    std::size_t before = Waiting();
    panel->SetKingData();
    EXPECT_TRUE(queen->activeSelf());
    EXPECT_FLOAT_EQ(panel->cgKingHolder->alpha, 0.5f);
    EXPECT_EQ(Waiting(), before + 1);
    EXPECT_TRUE(shows("Pot one more Puck to Cover the Red"));

    side->players[0]->isCoveringQueen = false;
    panel->SetKingData();
    EXPECT_FALSE(queen->activeSelf());

    side->isKingCoverDoneByTeam = true;
    before = Waiting();
    panel->SetKingData();
    EXPECT_TRUE(panel->isKingCoverDone);
    EXPECT_FLOAT_EQ(panel->cgKingHolder->alpha, 1.0f);
    EXPECT_EQ(Waiting(), before + 1);
    EXPECT_TRUE(shows("Red Covered Successfully!"));

    side->isKingCoverDoneByTeam = false;
    before = Waiting();
    panel->SetKingData();
    EXPECT_TRUE(queen->activeSelf());
    EXPECT_FLOAT_EQ(panel->cgKingHolder->alpha, 1.0f);
    EXPECT_EQ(Waiting(), before);
}

// In the last quarter the ring blinks red three times a second; handed on, it drains out over
// 0.5 s and then rests full, green and half seen, without its glow.
TEST_F(OnePhonePanels, TheRingBlinksRedInItsLastQuarterAndDrainsOutWhenTheTurnPasses) {
    TeamPanelView* panel = Panel(1);
    TurnIndicator* ring = Ring(1);
    panel->SetTurnStart(0);
    panel->SetTimer(0.2f);
    int dips = 0;
    bool low = false;
    for (int frame = 0; frame < 120; ++frame) {
        app->Step();
        const Engine::Color c = ring->turnIndicatorImage->color;
        ASSERT_EQ(c.r, 1.0f);
        ASSERT_EQ(c.g, 0.0f);
        if (c.a < 0.4f && !low) ++dips;
        low = c.a < 0.4f;
    }
    EXPECT_GE(dips, 5);
    EXPECT_LE(dips, 7);

    panel->SetTimer(0.8f);
    app->Step();
    panel->SetTurnEndModified();
    EXPECT_FLOAT_EQ(panel->glowImage->alpha, TeamPanelView::DIM_GLOW);
    app->StepSeconds(0.25);
    EXPECT_TRUE(ring->IsDraining());
    EXPECT_NEAR(ring->turnIndicatorImage->fillAmount(), 0.4f, 0.06f);
    EXPECT_NEAR(ring->turnIndicatorImage->color.a, 0.5f, 0.06f);
    app->StepSeconds(0.3);
    EXPECT_FALSE(ring->IsDraining());
    EXPECT_EQ(ring->turnIndicatorImage->fillAmount(), 1.0f);
    EXPECT_FALSE(ring->fillGlow->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ring->turnIndicatorImage->color.a, 0.5f);
    EXPECT_EQ(ring->turnIndicatorImage->color.g, 1.0f);
}

// --- Points, in the free-style race -------------------------------------------------------------

TEST(PanelPoints, PointsHoldTwoAndAHalfSecondsThenCountAndASecondCallStartsFromWhatIsShown) {
    Testing::DeveloperMatchPlay play("FREE_STYLE");
    ASSERT_TRUE(play.WaitForAimOrGameOver());
    TeamPanelView* panel = Panel(0);
    panel->UpdatePoints(10, 40);
    play.app().StepSeconds(2.4);
    EXPECT_EQ(panel->textScorePoints->text, "0");
    play.app().StepSeconds(0.35);
    const int midway = panel->ShownPoints();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 10);
    EXPECT_EQ(panel->runsNeeded->text, std::to_string(40 - midway));
    panel->UpdatePoints(20, 40);
    play.app().StepSeconds(0.4);
    EXPECT_EQ(panel->textScorePoints->text, "10");
    EXPECT_EQ(panel->runsNeeded->text, "30");
    // The second count, half-way: from what the first showed when it was asked, not from 10.
    play.app().StepSeconds(2.1 + 0.25);
    EXPECT_NEAR(panel->ShownPoints(), midway + (20 - midway) / 2, 2);
    play.app().StepSeconds(0.35);
    EXPECT_EQ(panel->textScorePoints->text, "20");
    EXPECT_EQ(panel->runsNeeded->text, "20");
}

// --- Which panels speak for the phone -----------------------------------------------------------

// On a shared phone both panels raise the clock warning and the queen-first hint; against the
// computer only the person's panel does, and the queen's hint there switches off.
TEST(PanelVoices, BothPanelsSpeakOnASharedPhoneAndOnlyThePersonsAgainstTheComputer) {
    struct Seen {
        bool warns[2];
        bool hints[2];
    };
    const auto look = [](Testing::TestApp& app) {
        Seen seen{};
        app.StepSeconds(3.5);
        for (int k = 0; k < 2; ++k) {
            TeamPanelView* panel = Panel(k);
            panel->SetTurnStart(0);
            panel->SetTimer(0.22f);
            seen.warns[k] = panel->isPopupShown;
            const std::size_t before = Waiting();
            panel->SetActivePocketKingFirstFeedback(true);
            seen.hints[k] = Waiting() == before + 1;
        }
        return seen;
    };
    {
        Testing::TestApp app;
        Testing::OnePhoneMatch match(app);
        match.Launch();
        ASSERT_TRUE(match.WaitForAim());
        const Seen seen = look(app);
        EXPECT_TRUE(seen.warns[0] && seen.warns[1]);
        EXPECT_TRUE(seen.hints[0] && seen.hints[1]);
    }
    {
        Testing::TestApp app;
        AiTesting::ComputerMatch match(app);
        match.Launch();
        ASSERT_TRUE(match.WaitForAim());
        ASSERT_EQ(match.mode()->myTeam->view, Panel(0));
        const Seen seen = look(app);
        EXPECT_TRUE(seen.warns[0]);
        EXPECT_FALSE(seen.warns[1]);
        EXPECT_TRUE(seen.hints[0]);
        EXPECT_FALSE(seen.hints[1]);
    }
}

}  // namespace
