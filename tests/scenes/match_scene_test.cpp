/*
 * Plays a one-phone match through synthetic touches and forced results, then reads the HUD views
 * and the game mode to check that they agree. The fixture brings each test to the same point, a
 * launched match with its first turn open, and the tests step the app by hand from there, with 60
 * frames standing for a second. Views are reached through GameplayUIManager::Instance at each use,
 * because that instance and its views change when the scene is reloaded and vanish when the menus
 * load.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/MatchPlayers.h"
#include "board/player/Striker.h"
#include "engine/anim/Animation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/gameover/GameOverScreenView.h"
#include "hud/InGameBannerView.h"
#include "hud/MatchScreenView.h"
#include "hud/PlacementSliderView.h"
#include "hud/TeamPanelView.h"
#include "hud/TurnIndicator.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "rules/OfflineGameMode.h"
#include "tests/rules/ColourRaceGame.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Testing::OnePhoneMatch;

constexpr float kPlayAgainY = -620.0f;  // the game-over buttons, from the canvas centre
constexpr float kHomeY = -800.0f;
constexpr float kSliderY = -720.0f;

// The real "Gameplay_2D" scene, headless, with a one-phone match launched through the scene flow.
struct MatchScene : ::testing::Test {
    // Held by value and declared first, so it outlives the match that is given its address.
    RulesTesting::ColourRaceGame game;
    std::unique_ptr<Testing::TestApp> app;
    std::unique_ptr<OnePhoneMatch> match;
    std::unique_ptr<Testing::ScriptedInput> input;

    // The app must exist before the match, which is built on it, and the animation system goes in
    // before Launch so that it is present from the first frame of the scene. A fatal failure here
    // makes gtest skip the test body, so tests may assume an open turn.
    void SetUp() override {
        app = std::make_unique<Testing::TestApp>();
        // The clips run as the game's own app runs them.
        app->app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        match = std::make_unique<OnePhoneMatch>(*app, &game);
        input = std::make_unique<Testing::ScriptedInput>();
        match->Launch();
        ASSERT_TRUE(match->WaitForAim()) << "the first turn never opened";
    }
    // Releases in the reverse order of SetUp: the match was handed a reference to the app, so it
    // has to go first.
    void TearDown() override {
        input.reset();
        match.reset();
        app.reset();
    }

    // The casts in these helpers are unchecked and the instance is dereferenced, so call them only
    // while the gameplay scene is loaded.
    static MatchScreenView* Screen() { return static_cast<MatchScreenView*>(GameplayUIManager::Instance->gameplayView.get()); }
    static GameOverScreenView* GameOver() {
        return static_cast<GameOverScreenView*>(GameplayUIManager::Instance->gameOverView.get());
    }
    static PlacementSliderView* Slider() { return static_cast<PlacementSliderView*>(Screen()->strikerPowerView.get()); }
    static TeamPanelView* Panel(int i) { return static_cast<TeamPanelView*>(Screen()->playerTeamViews[static_cast<std::size_t>(i)].get()); }

    static TurnIndicator* Ring(int i) { return Panel(i)->players[0].imageTimerFill.get(); }

    // Press and release fall in separate frames, so the app sees the finger go down before it
    // comes up. The coordinates are canvas units from the centre.
    void Tap(float x, float y) {
        input->Press(OnePhoneMatch::CanvasPoint(x, y));
        app->Step();
        input->Release(OnePhoneMatch::CanvasPoint(x, y));
        app->Step();
    }
    // Ends the match as won by the side holding the phone and steps until the game-over screen opens.
    bool WinAndWaitForGameOver() {
        app->StepWith([this] { match->manager().ForceWin(); });
        // The instance is tested first because GameOver() dereferences it. The wait gives up after
        // 600 frames, about ten seconds, and then returns false.
        return app->StepUntil([] { return GameplayUIManager::Instance && GameOver()->isShown; }, 60 * 10);
    }
};

TEST_F(MatchScene, TheSceneSeatsTwoPeopleWithTheirPanelsAndTheStandardTurnTime) {
    BaseGameMode* mode = match->mode();
    ASSERT_EQ(mode, match->manager().offlineGameMode);
    ASSERT_EQ(mode->players.size(), 2u);
    ASSERT_EQ(mode->teams.size(), 2u);
    EXPECT_TRUE(Screen()->gameObject()->activeSelf());
    EXPECT_TRUE(Slider()->gameObject()->activeSelf());
    EXPECT_FALSE(GameOver()->gameObject()->activeSelf());
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        PlayerTeam* side = mode->teams[static_cast<std::size_t>(k)];
        EXPECT_EQ(side->view, Panel(k));
        EXPECT_EQ(Panel(k)->players[0].textPlayerNameSide->text, k == 0 ? "Player 1" : "Player 2");
        EXPECT_EQ(Panel(k)->textPoints->text, "0");
        EXPECT_FLOAT_EQ(side->totalPlayerTime, StrikerAndPucksManager::Instance->strikerData.timeRange.x);
        ASSERT_NE(mode->players[static_cast<std::size_t>(k)]->striker, nullptr);
    }
    // Only the opening side's ring runs, its glow riding the fill, and it drains with the turn.
    EXPECT_TRUE(Ring(0)->fillGlow->gameObject()->activeSelf());
    EXPECT_FALSE(Ring(1)->fillGlow->gameObject()->activeSelf());
    EXPECT_EQ(Ring(1)->turnIndicatorImage->fillAmount(), 0.0f);
    app->StepSeconds(5.0);
    // With a turn of 20 s the fill should stand at 1 - 5/20 = 0.75; the tolerance of 0.05 amounts
    // to one second of that turn.
    EXPECT_NEAR(Ring(0)->turnIndicatorImage->fillAmount(), 1.0f - 5.0f / StrikerAndPucksManager::Instance->strikerData.timeRange.x, 0.05f);
}

TEST_F(MatchScene, TheTurnTimeBarTurnsRedAndTheWarningBlinksHarderAsTheLastSecondsRunOut) {
    TeamPanelView* panel = Panel(0);
    // Taken by value while the turn is fresh, since the live colour is the very thing that changes
    // below.
    const Engine::Color green = Ring(0)->turnIndicatorImage->color;
    // The limit of 25 s is longer than the whole turn, so a timeout means the warning never came,
    // not that it was late.
    ASSERT_TRUE(app->StepUntil([] { return Screen()->timeLeftAnimation->isShown; }, 60 * 25));
    ::TimeLeftAnimation* warning = Screen()->timeLeftAnimation.get();
    EXPECT_NEAR(warning->time, 10.0f, 0.05f);
    // The strongest blink of the first second and of the ninth: urgency lifts both ends of the blink.
    const auto strongest = [&](double seconds) {
        float top = 0.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            app->Step();
            top = std::max(top, warning->redFlow->alpha);
        }
        return top;
    };
    const float early = strongest(1.0);
    EXPECT_TRUE(warning->gameObject()->activeSelf());
    EXPECT_GT(early, 0.0f);
    app->StepSeconds(7.0);
    const float late = strongest(1.0);
    EXPECT_GT(late, early + 0.2f);
    // The last quarter of the turn: 5 s of 20.
    EXPECT_LT(panel->timer, TurnIndicator::LOW_FILL);
    EXPECT_GT(Ring(0)->turnIndicatorImage->color.r, 0.5f);
    EXPECT_LT(Ring(0)->turnIndicatorImage->color.g, 0.5f);
    EXPECT_GT(green.g, 0.5f);
}

TEST_F(MatchScene, TheSliderReportsOnlyAPressedDragAndIgnoresTouchesWhileHidden) {
    PlacementSliderView* slider = Slider();
    Striker* striker = match->current()->striker;
    int changeOvers = 0;
    int ups = 0;
    slider->onSliderChangeOver.Add([&] { ++changeOvers; });
    slider->sliderPower->actionsToCallOnUp.Add([&] { ++ups; });
    const float startX = striker->transform()->position().x;

    // A release with no press: its up-actions run, but no placement completes.
    slider->sliderPower->OnUp(nullptr);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(changeOvers, 0);

    input->Press(OnePhoneMatch::CanvasPoint(-205, kSliderY));
    app->Step();
    input->Release(OnePhoneMatch::CanvasPoint(-205, kSliderY));
    app->Step(2);
    EXPECT_EQ(changeOvers, 1);
    // One up came from the direct call above and one from this release, while only the release
    // after a press counted as a change-over.
    EXPECT_EQ(ups, 2);
    // The centre of the track is 0.5, so -205 giving 0.25 means 820 canvas units for the full
    // range.
    EXPECT_NEAR(slider->value, 0.25f, 0.01f);
    EXPECT_LT(striker->transform()->position().x, startX - 1.0f);
    EXPECT_NEAR(slider->sliderPower->rtHandle->anchoredPosition().x, -205.0f, 2.0f);

    // Shown again recentred, a press where the handle last stood is a new value again.
    std::vector<float> reported;
    slider->ShowView(true, [&](float v) { reported.push_back(v); });
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    input->Press(OnePhoneMatch::CanvasPoint(-205, kSliderY));
    app->Step();
    input->Release(OnePhoneMatch::CanvasPoint(-205, kSliderY));
    app->Step();
    ASSERT_FALSE(reported.empty());
    // The first report must already be the touched value. Had recentring reported itself, 0.5
    // would stand at the front.
    EXPECT_NEAR(reported.front(), 0.25f, 0.01f);
    EXPECT_EQ(changeOvers, 2);

    // Hidden, it takes no value from a touch.
    slider->HideView();
    input->Press(OnePhoneMatch::CanvasPoint(300, kSliderY));
    app->Step();
    input->Release(OnePhoneMatch::CanvasPoint(300, kSliderY));
    app->Step();
    // The value is still that of the last accepted press. At x = 300 a live slider would have
    // moved to about 0.5 + 300/820 = 0.87.
    EXPECT_NEAR(slider->value, 0.25f, 0.01f);
    EXPECT_EQ(changeOvers, 2);
}

TEST_F(MatchScene, AQueuedFoulBannerShowsItsTitleAndTextForTwoSeconds) {
    auto* banner = static_cast<InGameBannerView*>(Screen()->panelInGameMessageView.get());
    EXPECT_FALSE(banner->bodyText->gameObject()->activeSelf());
    // The popup is queued with the call that fills the banner, so its text appears when the
    // handler runs the lambda.
    GamePlayPopupHandler::Instance->Show(
        PopUpType::In_Game_Big, [] { Screen()->panelInGameMessageView->Show("Foul!", "The striker went in"); }, 2.0f, false);
    app->StepSeconds(0.6);
    EXPECT_TRUE(banner->titleText->gameObject()->activeSelf());
    EXPECT_TRUE(banner->bodyText->gameObject()->activeSelf());
    EXPECT_EQ(banner->titleText->text, "Foul!");
    EXPECT_EQ(banner->bodyText->text, "The striker went in");
    app->StepSeconds(1.8);
    EXPECT_TRUE(banner->bodyText->gameObject()->activeSelf());
    // The banner is still up 2.4 s after queueing and must be gone at 2.7 s. With a two-second
    // hold this leaves up to about 0.7 s for the queue to open it.
    app->StepSeconds(0.3);
    EXPECT_FALSE(banner->titleText->gameObject()->activeSelf());
    EXPECT_FALSE(banner->bodyText->gameObject()->activeSelf());
    // A banner without a title shows its text alone.
    banner->Show("", "Pocket All To Win");
    app->Step();
    EXPECT_FALSE(banner->titleText->gameObject()->activeSelf());
    EXPECT_TRUE(banner->bodyText->gameObject()->activeSelf());
}

TEST_F(MatchScene, TheWinnerIsNamedAndPlayAgainStartsTheRematchInANewScene) {
    BaseGameMode* mode = match->mode();
    PlayerTeam* winner = mode->myTeam;
    ASSERT_NE(winner, nullptr);
    // Copied now, because the team's colour is different once the rematch is seated.
    const CoinType winnerColour = winner->coinType;
    // A Ref tests false once its object is gone, which a raw pointer could not tell; the wait for
    // the reload depends on it.
    Engine::Ref<BasePlayer> oldFirst(mode->players[0]);
    ASSERT_TRUE(WinAndWaitForGameOver());
    app->Step();
    EXPECT_TRUE(GameOver()->gameObject()->activeSelf());
    EXPECT_FALSE(Screen()->gameObject()->activeSelf());
    EXPECT_EQ(GameOver()->gameCompleteView->textWinOrLosseText->text, "Player 1 Wins");

    Tap(0, kPlayAgainY);
    EXPECT_EQ(mode->attemptType, AttemptType::PLAY_AGAIN);
    // The scene is loaded again: the last match's players go with it and the mode seats new ones.
    ASSERT_TRUE(app->StepUntil([&] { return !oldFirst && mode->players.size() == 2; }, 60 * 3));
    ASSERT_TRUE(match->WaitForAim()) << "the rematch never opened";
    // Only the scene is replaced. The mode object carries over, and with it the count of games
    // played.
    EXPECT_EQ(match->mode(), mode);
    EXPECT_EQ(mode->noOfGames, 1);
    EXPECT_FALSE(GameOver()->isShown);
    EXPECT_FALSE(GameOver()->gameObject()->activeSelf());
    EXPECT_TRUE(Screen()->gameObject()->activeSelf());
    // The colours change seats in the rematch.
    EXPECT_NE(mode->teams[0]->coinType, winnerColour);
    EXPECT_EQ(Panel(0)->players[0].textPlayerNameSide->text, "Player 1");
}

TEST_F(MatchScene, HomeFromTheGameOverScreenLoadsTheMenus) {
    ASSERT_TRUE(WinAndWaitForGameOver());
    // Home opens once the game-over show has run.
    ASSERT_TRUE(app->StepUntil([] { return GameOver()->gameOver1V1->buttonBack->interactable; }, 60 * 5));
    Tap(0, kHomeY);
    ASSERT_TRUE(app->StepUntil([] { return Engine::SceneManager::GetActiveScene().name == "UI"; }, 60 * 3));
    app->Step(3);
    // The instance goes with the gameplay scene, so Screen(), GameOver() and the other view
    // helpers must not be called from here on.
    EXPECT_FALSE(GameplayUIManager::Instance);
    EXPECT_EQ(match->manager().gameState, GameState::NONE);
    // Either outcome will do: the mode is gone, or it remains without players.
    EXPECT_TRUE(match->mode() == nullptr || match->mode()->players.empty());
}

}  // namespace
