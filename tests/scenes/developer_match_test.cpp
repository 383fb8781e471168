/*
 * Launches matches by their request text and checks what a player would meet: the rack, the turn
 * and aim lengths, the slider, the warning, the hints, the score texts and the game over screen.
 * Most tests build a DeveloperLaunch, wait for the first turn to open, and then read the rules
 * through the match and the board and views through their singletons. Changes are made inside
 * StepWith or by scripted touches, and further steps let the scene react before anything is
 * checked. The last tests cover requests that are refused and a request that names its room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/PlayerCoins.h"
#include "board/table/Verivi.h"
#include "board/views/CoinBlackOrWhitePopUp.h"
#include "board/views/GameOverView.h"
#include "board/views/CricketMessage.h"
#include "board/views/CricketScore.h"
#include "board/views/CricketTargetAnimation.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/HoleObjectIntroAnimation.h"
#include "board/views/PopupGameplayMassage.h"
#include "board/views/PocketFeedbacksBoardCam.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/PocketFeedbackView.h"
#include "hud/feedback/PointValuesView.h"
#include "hud/gameover/GameOverScreenView.h"
#include "menus/view/TimedAnimationPopup.h"
#include "hud/PlacementSliderView.h"
#include "hud/PopupBoxView.h"
#include "core/CricketCoinType.h"
#include "core/DataManager.h"
#include "core/RoomManager.h"
#include "core/RoomModel.h"
#include "core/VeriviGame.h"
#include "engine/render/SpriteRenderer.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "menus/anim/PlayEffectWithDelay.h"
#include "rules/BaseGameMode.h"
#include "rules/CricketStyleVeriviGame.h"
#include "rules/CricketVeriviGame.h"
#include "rules/FreeStyleVeriviGame.h"
#include "scenes/DeveloperMatch.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Testing::OnePhoneMatch;

constexpr float kSliderY = -720.0f;  // the placement slider, from the canvas centre

// A developer launch of one variant in the real match scene, headless: the launch makes its own
// room records and sets the match up from the table's first room, as a room match is set up.
struct DeveloperLaunch {
    // Declared before `match`, whose initializer uses `*app`; members are initialized in the order
    // of declaration.
    std::unique_ptr<Testing::TestApp> app = std::make_unique<Testing::TestApp>();
    std::unique_ptr<OnePhoneMatch> match = std::make_unique<OnePhoneMatch>(*app);

    // An empty result means the match was started, anything else is the reason for refusing it.
    // The check is an EXPECT because a fatal assertion cannot be used in a constructor, so a
    // refused launch shows up again in the test's own wait for the aim.
    explicit DeveloperLaunch(const std::string& request) {
        std::optional<std::string> refused;
        app->StepWith([&] { refused = Scenes::StartDeveloperMatch(request); });
        EXPECT_FALSE(refused) << *refused;
    }
    ~DeveloperLaunch() {
        // The scene was built on the application, so it is taken down first.
        match.reset();
        app.reset();
    }
    // Dereferences both the manager and the room without a check, so it is for use only while a
    // launch that succeeded is alive.
    static const RoomModel& FirstRoom() { return *RoomManager::Instance->GetRoomModel(0); }
    static const StrikerData& Catalogue() { return StrikerAndPucksManager::Instance->strikerData; }
};

// Counts the coins this match has in use. The result is cast to int because the tests compare it
// with the int counts of the room and the manager.
int RackedOfType(CoinType type) {
    const auto& racked = Verivi::Instance->coinInUseList;
    return static_cast<int>(std::count_if(racked.begin(), racked.end(), [type](const auto& c) { return c->type == type; }));
}

struct Case {
    // Serves as the launch request and also as the suffix of the test's name.
    const char* variant;
    bool practiceBuild;  // the free-style players are set up without a profile, so no striker stats
};

class EveryVariant : public ::testing::TestWithParam<Case> {};

TEST_P(EveryVariant, RacksItsCoinsAndGivesTheCataloguesTurnAndAimLength) {
    DeveloperLaunch launch(GetParam().variant);
    ASSERT_TRUE(launch.match->WaitForAim()) << "the first turn never opened";
    BaseGameMode* mode = launch.match->mode();
    ASSERT_NE(mode, nullptr);
    const StrikerData& catalogue = DeveloperLaunch::Catalogue();
    // The standard striker at level 1 takes the low end of every range.
    const float turn = GetParam().practiceBuild ? catalogue.defaultTime : catalogue.timeRange.x;
    const float aim = GetParam().practiceBuild ? catalogue.defaultAimLength : catalogue.aimLengthRange.x;
    // If the catalogue and the match both held 0, the equalities below would pass with nothing set
    // up, so both lengths have to be positive first.
    ASSERT_GT(turn, 0.0f);
    ASSERT_GT(aim, 0.0f);
    EXPECT_FLOAT_EQ(mode->TOTAL_TURN_TIME, turn);
    for (BasePlayer* player : mode->players) {
        ASSERT_NE(player->striker, nullptr);
        EXPECT_FLOAT_EQ(player->team->totalPlayerTime, turn);
        // The aim length is read off what is drawn: the height of the dotted line's sprite.
        EXPECT_FLOAT_EQ(player->striker->trajectory->dottedLineTransformSpriteRenderer->size().y, aim);
    }
    // The turn runs on: half the turn later the same player still aims.
    BasePlayer* opener = launch.match->current();
    // For a turn of 20 s this steps 10 s. A timer that ran out too early would have handed the
    // turn to the other player by then.
    launch.app->StepSeconds(turn / 2.0f);
    EXPECT_EQ(launch.match->current(), opener);
}

// The variant names double as test names, so they have to be unique and made of letters, digits
// and underscores. FREE_STYLE is the one case that expects the catalogue's default values instead
// of the low end of its ranges.
INSTANTIATE_TEST_SUITE_P(DeveloperMatch, EveryVariant,
                         ::testing::Values(Case{"BLACK_AND_WHITE", false}, Case{"DISC_POOL", false},
                                           Case{"FREE_STYLE", true}, Case{"CRICKET", false},
                                           Case{"CRICKET_STYLE", false}),
                         [](const auto& named) { return std::string(named.param.variant); });

TEST(DeveloperMatch, CricketRacksTheRoomsCoinsAndPlaysItsBallsAndWickets) {
    DeveloperLaunch launch("CRICKET");
    ASSERT_TRUE(launch.match->WaitForAim());
    const RoomModel& room = DeveloperLaunch::FirstRoom();
    // static_cast checks nothing at run time; the assertion after it makes sure that the rules
    // read here are the ones being played.
    auto* cricket = static_cast<CricketVeriviGame*>(launch.match->manager().cricketVeriviGame);
    ASSERT_EQ(launch.match->manager().currentVeriviGame, cricket);
    // Keeps the comparison of wickets below from passing as 0 against 0.
    ASSERT_GT(room.GetWickets(), 0);
    EXPECT_EQ(cricket->wickets, room.GetWickets());
    EXPECT_EQ(launch.match->manager().shotsCount, room.shots);
    const auto& racked = Verivi::Instance->coinInUseList;
    // The loop indexes both lists with `k`, so a difference in length has to end the test here.
    ASSERT_EQ(racked.size(), room.cricketCoinTypes.size());
    for (std::size_t k = 0; k < racked.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(racked[k]->cricketType, room.cricketCoinTypes[k]);
    }
    // The wickets are the coins of type B, so a room with 3 wickets must have exactly 3 of them in
    // the rack.
    EXPECT_EQ(RackedOfType(CoinType::B), room.GetWickets());
}

TEST(DeveloperMatch, CricketStyleRacesToTheRoomsTarget) {
    DeveloperLaunch launch("CRICKET_STYLE");
    ASSERT_TRUE(launch.match->WaitForAim());
    const RoomModel& room = DeveloperLaunch::FirstRoom();
    auto* race = static_cast<CricketStyleVeriviGame*>(launch.match->manager().cricketStyleVeriviGame);
    EXPECT_EQ(launch.match->manager().coinCount, room.pucks);
    EXPECT_GT(race->totalPoints, 0) << "a target of 0 ends the match at its first turn";
    // `coinCount` is not the size of the rack: with 9 pucks in the room it is 9, while the rack
    // holds 2 * 9 + 1 = 19 coins.
    EXPECT_EQ(static_cast<int>(Verivi::Instance->coinInUseList.size()), 2 * room.pucks + 1);
}

TEST(DeveloperMatch, FreeStylePlaysTheRoomsFreeStyleRackToItsTarget) {
    DeveloperLaunch launch("FREE_STYLE");
    ASSERT_TRUE(launch.match->WaitForAim());
    const RoomModel& room = DeveloperLaunch::FirstRoom();
    auto* race = static_cast<FreeStyleVeriviGame*>(launch.match->manager().freeStyleVeriviGame);
    // Free style takes its count from a field of its own, `freeStylePucks`, where cricket style
    // takes `pucks`. Each of the two colours then gets that many coins.
    EXPECT_EQ(launch.match->manager().coinCount, room.freeStylePucks);
    EXPECT_GT(race->totalPoints, 0);
    EXPECT_EQ(RackedOfType(CoinType::A), room.freeStylePucks);
    EXPECT_EQ(RackedOfType(CoinType::B), room.freeStylePucks);
}

// Disc pool has no rule for the king, so a king on its board would drop and be credited to nobody.
TEST(DeveloperMatch, DiscPoolRacksBothColoursAndNoKing) {
    DeveloperLaunch launch("DISC_POOL");
    ASSERT_TRUE(launch.match->WaitForAim());
    const int pucks = launch.match->manager().coinCount;
    EXPECT_EQ(pucks, DeveloperLaunch::FirstRoom().GetPucks(VeriviGame::DISC_POOL));
    EXPECT_EQ(RackedOfType(CoinType::A), pucks);
    EXPECT_EQ(RackedOfType(CoinType::B), pucks);
    EXPECT_EQ(RackedOfType(CoinType::KING), 0);
    // The king still exists as an object in this variant. It has to be inactive and absent from
    // the board's `coins` as well, which the count over the coins in use does not show.
    const Coin* king = Verivi::Instance->coinKing.get();
    ASSERT_NE(king, nullptr);
    EXPECT_FALSE(king->isActive);
    const auto& onBoard = Verivi::Instance->coins;
    EXPECT_EQ(std::find(onBoard.begin(), onBoard.end(), king), onBoard.end());
}

// A rematch button that empties the match and starts nothing must not be offered.
TEST(DeveloperMatch, TheGameOverScreenOffersPlayAgainOnlyWhereOnePhoneHasARematch) {
    const struct {
        const char* variant;
        bool rematch;
    } rows[] = {{"BLACK_AND_WHITE", true}, {"DISC_POOL", false}, {"FREE_STYLE", true},
                {"CRICKET", true},         {"CRICKET_STYLE", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.variant);
        // Each row gets a launch of its own, destroyed at the end of the pass, so no ended match
        // or changed record carries over to the next variant.
        DeveloperLaunch launch(row.variant);
        // A player with a completed match, to whom play again is offered.
        DataManager::Instance->revaroPlayerData.totalGames = 1;
        ASSERT_TRUE(launch.match->WaitForAim());
        BaseGameMode* mode = launch.match->mode();
        // Ends the match for the first team without playing it out. The screen may come up some
        // frames later, so the wait below allows 600 frames, 10 s at 60 a second.
        launch.app->StepWith([mode] { mode->EndGame(mode->teams[0]); });
        auto* screen = static_cast<GameOverScreenView*>(GameplayUIManager::Instance->gameOverView.get());
        ASSERT_TRUE(launch.app->StepUntil([screen] { return screen->gameObject()->activeInHierarchy(); }, 600));
        // The back button is expected in every row. It shows that the screen's buttons are up, so
        // a missing play again button comes from the variant and not from a screen that is still
        // empty.
        EXPECT_TRUE(screen->gameOver1V1->buttonBack->gameObject()->activeInHierarchy());
        EXPECT_EQ(screen->gameOver1V1->buttonPlayAgain->gameObject()->activeInHierarchy(), row.rematch);
    }
}

// A shot released with the warning on: the red wash goes on blinking while the coins roll, and
// the next turn's timer takes it away.
TEST(DeveloperMatch, AShotInTheLastSecondsKeepsTheWarningWhileTheCoinsRoll) {
    DeveloperLaunch launch("BLACK_AND_WHITE");
    ASSERT_TRUE(launch.match->WaitForAim());
    BaseGameMode* mode = launch.match->mode();
    ::TimeLeftAnimation* warning = GameplayUIManager::Instance->gameplayView->timeLeftAnimation.get();
    ASSERT_NE(warning, nullptr);
    // Lets the turn run down with no input, for at most 3600 frames or 60 s. The step after it
    // gives the view a frame to react to the time left.
    ASSERT_TRUE(launch.app->StepUntil([mode] { return mode->RemainingSeconds() < 5.8f; }, 60 * 60));
    launch.app->Step();
    ASSERT_TRUE(warning->gameObject()->activeInHierarchy());

    BasePlayer* shooter = launch.match->current();
    ActionHandler* handler = shooter->actionHandler.get();
    const Engine::Vector3 spot = shooter->striker->transform()->position();
    launch.app->StepWith([&] {
        // This is the pull for a target at the origin, spot + (spot - 0): a striker at (0, -3)
        // gets the point (0, -6).
        shooter->striker->trajectory->SetCurrentMousePos(spot + spot);  // pulled back from the centre: at the rack
        handler->strikerAimAction->OnShoot(0.8f);
    });
    ASSERT_EQ(handler->currentAction.get(), handler->strikerPowerAction.get()) << "the shot was not released";
    // The release stops the turn timer, so from here on the warning has to stay up without a
    // running timer behind it.
    EXPECT_FALSE(mode->IsTimerRunning());
    launch.app->StepSeconds(1.0);
    // The checks after this line mean something only while the shot is still being played; once
    // the turn had passed on, the warning would rightly be gone.
    ASSERT_EQ(launch.match->current(), shooter) << "the shot ended before the coins were seen rolling";
    EXPECT_TRUE(warning->gameObject()->activeInHierarchy());
    EXPECT_GT(warning->redFlow->alpha, 0.0f);

    // The timer starts again only with the next turn, which has 1200 frames, 20 s, to come. The
    // two steps after it let the view take the warning down.
    ASSERT_TRUE(launch.app->StepUntil([&] { return mode->IsTimerRunning(); }, 60 * 20)) << "no next turn";
    launch.app->Step(2);
    EXPECT_FALSE(warning->gameObject()->activeInHierarchy());
    // Being hidden and being cleared are separate states: an inactive object says nothing about
    // the alpha left on its wash, so both are checked.
    EXPECT_FLOAT_EQ(warning->redFlow->alpha, 0.0f);
}

// The side holding the phone sees its coins on the board glint one after another as its turn
// starts.
TEST(DeveloperMatch, TheLocalSidesCoinsGlintInTurnAsItsTurnStarts) {
    DeveloperLaunch launch("BLACK_AND_WHITE");
    ASSERT_TRUE(launch.match->WaitForAim());
    const PlayerTeam* mine = launch.match->mode()->myTeam;
    // The checks run from left to right, so each pointer is tested before the next one is reached
    // through it.
    ASSERT_TRUE(mine != nullptr && mine->myCoins != nullptr && mine->myCoins->coinHighlightEffect);
    auto* highlight = mine->myCoins->coinHighlightEffect->GetComponent<::PlayEffectWithDelay>();
    ASSERT_NE(highlight, nullptr);
    // Only coins that exist and are active in the scene are counted, because the highlight should
    // hold one effect for each coin on the board and none for a coin that is off it.
    const auto onBoard = std::count_if(mine->myCoins->myCoins.begin(), mine->myCoins->myCoins.end(),
                                       [](const Engine::Ref<Coin>& c) { return c && c->gameObject()->activeInHierarchy(); });
    ASSERT_GT(onBoard, 0);
    EXPECT_EQ(static_cast<long>(highlight->activeEffects.size()), onBoard);

    // Once the turn start's glints have died away and the play is restarted, each glint bursts in
    // list order, one delay after the one before.
    launch.app->StepSeconds(4.0);
    // A burst is recognised below by a particle count above 0, so a particle left over from the
    // turn's start would be taken for a burst at frame 0.
    for (const auto& glint : highlight->activeEffects) ASSERT_EQ(glint->particleCount(), 0);
    // Holds the frame in which each glint was first seen bursting; -1 means not yet, and keeps
    // later frames from overwriting the first.
    std::vector<int> burstAt(highlight->activeEffects.size(), -1);
    launch.app->StepWith([&] { highlight->PlayEffect(); });
    // Watches 120 frames, 2 s. The counts are read before each step, so frame 0 is the state right
    // after the replay was started.
    for (int frame = 0; frame < 60 * 2; ++frame) {
        for (std::size_t k = 0; k < burstAt.size(); ++k) {
            if (burstAt[k] < 0 && highlight->activeEffects[k]->particleCount() > 0) burstAt[k] = frame;
        }
        launch.app->Step();
    }
    for (std::size_t k = 0; k < burstAt.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_GE(burstAt[k], 0) << "never burst";
        if (k > 0) {
            // The tolerance is one and a half frames, 0.025 s, as bursts are seen only on whole
            // frames. Bursts at frames 12 and 18 are 0.1 s apart, which fits a delay of 0.11 s but
            // not one of 0.13 s.
            EXPECT_NEAR((burstAt[k] - burstAt[k - 1]) / 60.0, highlight->delay, 1.5 / 60.0);
        }
    }
}

// Through the scene's event system: the handle drags the striker along, swelling while held, and
// one placement completes; the track beside the handle takes a tap only with tap-to-place on.
TEST(DeveloperMatch, TheHandleDragsTheStrikerAndTheTrackTakesTapsOnlyWithTapToPlace) {
    DeveloperLaunch launch("BLACK_AND_WHITE");
    ASSERT_TRUE(launch.match->WaitForAim());
    ASSERT_TRUE(DataManager::Instance);
    Testing::ScriptedInput input;
    Testing::TestApp* app = launch.app.get();
    // Press and release are stepped separately, so the event system sees the finger down in one
    // frame and up in a later one.
    const auto tap = [&](float x, float y) {
        input.Press(OnePhoneMatch::CanvasPoint(x, y));
        app->Step();
        input.Release(OnePhoneMatch::CanvasPoint(x, y));
        app->Step();
    };
    auto* slider = static_cast<PlacementSliderView*>(GameplayUIManager::Instance->gameplayView->strikerPowerView.get());
    Striker* striker = launch.match->current()->striker;
    int changeOvers = 0;
    // Counts completed placements. The lambda refers to a local of this test, so the slider must
    // not raise the event after the test has returned.
    slider->onSliderChangeOver.Add([&] { ++changeOvers; });
    const float startX = striker->transform()->position().x;
    Engine::Transform* handle = slider->sliderPower->rtHandle.get();

    // The drag begins at the middle of the track, where the handle stands at the start of the
    // turn, and moves on in two parts with a frame after each. The eight frames at the end give
    // the swelling time to show.
    input.Press(OnePhoneMatch::CanvasPoint(0, kSliderY));
    app->Step();
    input.MoveTo(OnePhoneMatch::CanvasPoint(120, kSliderY));
    app->Step();
    input.MoveTo(OnePhoneMatch::CanvasPoint(200, kSliderY));
    app->Step(8);
    EXPECT_GT(handle->localScale().x, 1.05f) << "the held handle did not swell";
    // Moving the handle is not yet a placement; the event has to wait for the release.
    EXPECT_EQ(changeOvers, 0);
    input.Release(OnePhoneMatch::CanvasPoint(200, kSliderY));
    app->Step(12);
    EXPECT_EQ(changeOvers, 1);
    // The twelve frames since the release are enough for the handle to shrink back to its normal
    // size.
    EXPECT_NEAR(handle->localScale().x, 1.0f, 1e-3);
    const float dragged = striker->transform()->position().x;
    EXPECT_GT(dragged, startX + 1.0f);

    // With the setting off, the same tap that places the striker further down must neither move it
    // nor complete a placement.
    DataManager::Instance->TapToPlaceStriker(false);
    tap(-300, kSliderY);
    app->Step();
    EXPECT_EQ(changeOvers, 1);
    EXPECT_FLOAT_EQ(striker->transform()->position().x, dragged);

    DataManager::Instance->TapToPlaceStriker(true);
    tap(-300, kSliderY);
    app->Step();
    EXPECT_EQ(changeOvers, 2);
    // Compared with the starting position and not with the dragged one: the striker has to end up
    // left of where it began, so a mere return to the start does not pass.
    EXPECT_LT(striker->transform()->position().x, startX - 1.0f);
}

// The first turn of a first match shows its one-line hint until the striker is hit.
TEST(DeveloperMatch, TheFirstTurnsHintShowsUntilTheStrikerIsHit) {
    // Unlike the game over test, this one leaves the player's count of games as the launch made
    // it, since the hint belongs to a first match.
    DeveloperLaunch launch("BLACK_AND_WHITE");
    ASSERT_TRUE(launch.match->WaitForAim());
    const ShortMessageView* hint = GameplayUIManager::Instance->gameplayView->messageAtTurnStart.get();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->gameObject()->activeInHierarchy());
    EXPECT_EQ(hint->_msgText->text, "Strike in the Center!");

    BasePlayer* shooter = launch.match->current();
    const Engine::Vector3 spot = shooter->striker->transform()->position();
    launch.app->StepWith([&] {
        // The same shot as in the warning test, pulled back to twice the striker's position and so
        // aimed at the origin.
        shooter->striker->trajectory->SetCurrentMousePos(spot + spot);
        shooter->actionHandler->strikerAimAction->OnShoot(0.8f);
    });
    // One frame is all the hint gets to disappear, while the coins are still rolling.
    launch.app->Step();
    EXPECT_FALSE(hint->gameObject()->activeInHierarchy());
}

// Every view the rules and the board call in a one-phone match, as the scene built the screen.
TEST(DeveloperMatch, TheSceneBuiltScreenHasEveryViewTheRulesCall) {
    DeveloperLaunch launch("CRICKET");
    ASSERT_TRUE(launch.match->WaitForAim());
    const GameplayUIManager* ui = GameplayUIManager::Instance.get();
    ASSERT_NE(ui, nullptr);
    const GameplayView* screen = ui->gameplayView.get();
    ASSERT_NE(screen, nullptr);
    // The values are taken once, when the table is built, and so describe the screen after the
    // first turn has opened. The panel entry tests the size first, so that its two indexes are
    // valid.
    const struct {
        const char* field;
        bool set;
    } fields[] = {
        {"strikerPowerView", bool(screen->strikerPowerView)},
        {"messagePopup", bool(screen->messagePopup)},
        {"messageAtTurnStart", bool(screen->messageAtTurnStart)},
        {"panelInGameMessageView", bool(screen->panelInGameMessageView)},
        {"objPopupBox", bool(screen->objPopupBox)},
        {"cricketScore", bool(screen->cricketScore)},
        {"cricketMessage", bool(screen->cricketMessage)},
        {"timeLeftAnimation", bool(screen->timeLeftAnimation)},
        {"goWaitingForPlayer", bool(screen->goWaitingForPlayer)},
        {"two side panels", screen->playerTeamViews.size() == 2 && screen->playerTeamViews[0] && screen->playerTeamViews[1]},
        {"gameOverView", bool(ui->gameOverView)},
        {"cricketTargetAnimation", bool(ui->cricketTargetAnimation)},
        {"GamePlayPopupHandler", bool(GamePlayPopupHandler::Instance)},
        {"panelPucksPoints", bool(ui->panelPucksPoints)},
        {"coinPocketFeedbackView", bool(screen->coinPocketFeedbackView)},
        {"wicketPopup", bool(screen->wicketPopup)},
        {"board camera feedback", bool(PocketFeedbacksBoardCam::Instance)},
        {"CoinBlackOrWhitePopUp", bool(CoinBlackOrWhitePopUp::Instance)},
        {"board's pocket multipliers", Verivi::Instance && Verivi::Instance->holeObjectIntroAnimation},
    };
    // An EXPECT, so a single run names every view that is not there instead of stopping at the
    // first.
    for (const auto& f : fields) EXPECT_TRUE(f.set) << f.field << " is not made by the scene";
}

// The drawn forms show the text the rules give them: the short message for its 3 s, the scoreboard
// from the first ball on.
TEST(DeveloperMatch, TheShortMessageAndTheScoreboardShowTheirText) {
    DeveloperLaunch launch("CRICKET");
    ASSERT_TRUE(launch.match->WaitForAim());
    auto* box = static_cast<PopupBoxView*>(GameplayUIManager::Instance->gameplayView->objPopupBox.get());
    launch.app->StepWith([box] { box->ShowView("Failed to cover !"); });
    ASSERT_TRUE(box->textMassage->gameObject()->activeInHierarchy());
    EXPECT_EQ(box->textMassage->text, "Failed to cover !");
    // Half a second more than the message's own time, so that a fade or a late frame does not
    // decide the result.
    launch.app->StepSeconds(PopupBoxView::SHOW_TIME + 0.5);
    EXPECT_FALSE(box->IsOnScreen());

    auto* scoreboard = static_cast<CricketScoreView*>(GameplayUIManager::Instance->gameplayView->cricketScore.get());
    ASSERT_TRUE(scoreboard->isShown) << "the cricket rules show the scoreboard at the start";
    launch.app->StepWith([scoreboard] {
        // The arguments are runs, wickets and balls played, as the checks below read them: 9 and 1
        // end up as "9/1", and the 2 comes off the shots. The two balls then fill the first two
        // places, the four on green and the wicket on red.
        scoreboard->UpdateScore(9, 1, 2);
        scoreboard->UpdateLastSixBalls("4");
        scoreboard->UpdateLastSixBalls("w");
    });
    // With 12 shots in the match this is the line for 10 balls.
    EXPECT_EQ(scoreboard->ballsText->text, CricketScoreView::BallsLine(launch.match->manager().shotsCount - 2));
    EXPECT_EQ(scoreboard->lastSixBallsText[0]->text, "4");
    EXPECT_EQ(scoreboard->lastSixBallsBg[0]->color, scoreboard->greenBg);
    EXPECT_EQ(scoreboard->lastSixBallsBg[1]->color, scoreboard->redBg);
    EXPECT_TRUE(scoreboard->lastSixBallsBg[1]->gameObject()->activeInHierarchy());
    // A wicket fell, so the count starts after its 1 s pause and runs for half a second.
    launch.app->StepSeconds(CricketScoreView::WICKET_PAUSE + CricketScoreView::COUNT_SECONDS + 0.1);
    EXPECT_EQ(scoreboard->scoreText->text, "9/1");
}

// Asks only for the verdict on a request, with no application or room table set up. An empty
// answer means the request is well formed; whether the room exists is found out when the match is
// started.
TEST(DeveloperMatch, NamesWhatItRefuses) {
    EXPECT_FALSE(Scenes::DeveloperMatchRefusal("CRICKET"));
    EXPECT_FALSE(Scenes::DeveloperMatchRefusal("CRICKET:1"));
    const struct {
        // The id after the colon has to be a number as a whole, so an empty one and "1x" are
        // refused like a word.
        const char* request;
        const char* named;
    } refused[] = {{"SNOOKER", "'SNOOKER' is not a rule variant"}, {"CRICKET:first", "room id"},
                   {"CRICKET:", "room id"}, {"CRICKET:1x", "room id"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.request);
        const std::optional<std::string> why = Scenes::DeveloperMatchRefusal(r.request);
        // Fatal, because the next line dereferences the answer.
        ASSERT_TRUE(why);
        EXPECT_NE(why->find(r.named), std::string::npos) << *why;
    }
}

// Does not use DeveloperLaunch, whose constructor counts a refusal as a failure.
TEST(DeveloperMatch, ARoomTheTableDoesNotHoldStartsNothing) {
    Testing::TestApp app;
    OnePhoneMatch match(app);
    const std::optional<std::string> why = Scenes::StartDeveloperMatch("CRICKET:99");
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("no room 99"), std::string::npos) << *why;
    // Two seconds of frames give a match that was started after all the time to appear; the mode
    // has to be null even then.
    app.StepSeconds(2.0);
    EXPECT_EQ(match.mode(), nullptr);
}

// A request without an id is set up from room 0, the one FirstRoom returns. With ":1" the rack and
// the wickets have to come from room 1's record.
TEST(DeveloperMatch, ANamedRoomSetsTheMatchUp) {
    DeveloperLaunch launch("CRICKET:1");
    ASSERT_TRUE(launch.match->WaitForAim());
    const RoomModel& room = *RoomManager::Instance->GetRoomModel(1);
    EXPECT_EQ(Verivi::Instance->coinInUseList.size(), room.cricketCoinTypes.size());
    EXPECT_EQ(static_cast<CricketVeriviGame*>(launch.match->manager().cricketVeriviGame)->wickets, room.GetWickets());
}

}  // namespace
