/*
 * Drives the pause card, the options and the leave confirmation in a running match, by taps on
 * canvas points, by the back key or by calling their methods directly. PauseScene ties an
 * EndOfMatch to a scripted input, and its helpers step the app after each input so that a test
 * looks at the result and not at the frame before. The leave table gathers bookings and analytics
 * reports in one list to check their order. Other tests cover the end of a match: a decided one
 * cannot be left, and the game-over screen's back key waits for its button. The controls hang on
 * the match screen, so tests wait for the first aim before using them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "hud/pause/GamePauseView.h"
#include "hud/pause/OptionsView.h"
#include "hud/pause/PauseControls.h"
#include "menus/popups/QuitView.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "tests/hud/gameover/support/EndOfMatch.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/ScriptedInput.h"

namespace {

using namespace Kovra::Verivi;
using GameOverTesting::EndOfMatch;
using GameOverTesting::Kind;
using Testing::OnePhoneMatch;

// Canvas points from the centre: the pause button, the pause card's buttons, the options' first
// switch and close, the leave confirmation's leave.
constexpr Engine::Vector2 kPauseButton{-475, 590};
// These points have to follow the layout: if a button moves, the tap misses it and the check after
// the tap fails.
constexpr Engine::Vector2 kOptions{0, -50};
constexpr Engine::Vector2 kLeave{0, -220};
constexpr Engine::Vector2 kSoundSwitch{230, 330};
constexpr Engine::Vector2 kClose{0, -480};
constexpr Engine::Vector2 kConfirmLeave{-185, -170};

// The match screen holds the pause controls.
PauseControls* Controls() {
    // Null when there is no UI manager, no match screen or no such component on it. PauseScene's
    // accessors dereference the result directly, so they need a running match.
    const GameplayUIManager* ui = GameplayUIManager::Instance.get();
    return ui != nullptr && ui->gameplayView ? ui->gameplayView->gameObject()->GetComponent<PauseControls>() : nullptr;
}

// The member order matters: the app inside end is built before the scripted input and destroyed
// after it.
struct PauseScene {
    explicit PauseScene(Kind kind) : end(kind) {}
    EndOfMatch end;
    Testing::ScriptedInput input;

    void Tap(Engine::Vector2 at) {
        // Press and release go into separate steps, so each is present in a frame of its own.
        input.Press(OnePhoneMatch::CanvasPoint(at.x, at.y));
        end.app().Step();
        input.Release(OnePhoneMatch::CanvasPoint(at.x, at.y));
        end.app().Step();
        // The popups slide for 0.3 s.
        end.app().StepSeconds(0.5);
    }
    // Two steps let the key be handled but do not wait for a popup's slide; a test that needs the
    // popup settled steps further itself.
    void Escape() {
        input.Key(Engine::KeyCode::Escape);
        end.app().Step(2);
    }
    static GamePauseView* Pause() { return Controls()->gamePauseView.get(); }
    static OptionsView* Options() { return Controls()->optionsView.get(); }
    static BaseView* Quit() { return Controls()->quitView.get(); }
    // The scene load takes several frames, so this steps until the menus are active, with a limit
    // of 60 * 4 = 240, and returns false if they never come.
    bool InMenus() {
        return end.app().StepUntil([] { return Engine::SceneManager::GetActiveScene().name == "UI"; }, 60 * 4);
    }
};

TEST(PauseScene, PauseOptionsAToggleAndCloseThroughTheEventSystem) {
    PauseScene scene(Kind::Local);
    ASSERT_TRUE(scene.end.match().WaitForAim());
    ASSERT_NE(Controls(), nullptr);
    bool hookRan = false;
    // The action is good for one pause: the second opening below must leave hookRan false.
    GamePauseView::RegisterOnPauseAction([&] { hookRan = true; });
    scene.Tap(kPauseButton);
    ASSERT_TRUE(PauseScene::Pause()->IsShown());
    EXPECT_TRUE(hookRan);
    EXPECT_FALSE(PauseScene::Pause()->isOnline);
    scene.Tap(kOptions);
    EXPECT_FALSE(PauseScene::Pause()->IsShown());
    ASSERT_TRUE(PauseScene::Options()->IsShown());
    // The tap flips the setting, so it has to start as on for the checks below to mean anything.
    ASSERT_TRUE(SoundManager::IsSoundOn());
    scene.Tap(kSoundSwitch);
    EXPECT_FALSE(SoundManager::IsSoundOn());
    // The fallback is 1, so a 0 here shows that the switch really wrote the key.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(std::string(SoundManager::SOUND_KEY), 1), 0);
    EXPECT_FALSE(PauseScene::Options()->toggleSound->isOn());
    scene.Tap(kClose);
    EXPECT_FALSE(PauseScene::Options()->IsShown());

    // The hook ran once and is gone; the back key opens the pause too.
    hookRan = false;
    scene.Escape();
    scene.end.app().StepSeconds(0.5);
    EXPECT_TRUE(PauseScene::Pause()->IsShown());
    EXPECT_FALSE(hookRan);
}

TEST(PauseScene, LeaveAndItsConfirmationLoadTheMenus) {
    PauseScene scene(Kind::Local);
    ASSERT_TRUE(scene.end.match().WaitForAim());
    scene.Tap(kPauseButton);
    // Leave on the card swaps it for the confirmation; the confirmation's own button is the one
    // followed to the menus.
    scene.Tap(kLeave);
    EXPECT_FALSE(PauseScene::Pause()->IsShown());
    ASSERT_TRUE(PauseScene::Quit()->IsShown());
    scene.Tap(kConfirmLeave);
    ASSERT_TRUE(scene.InMenus());
}

// --- The leave table ----------------------------------------------------------------------

struct LeaveRow {
    // Becomes the gtest name of the row, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    Kind kind;
    bool first;
    bool afterEnd;  // Leave comes after the match was decided
    // The bookings and reports expected from Leave, in order; empty when nothing may happen.
    std::vector<std::string> calls;
};

std::ostream& operator<<(std::ostream& os, const LeaveRow& r) { return os << r.name; }

class LeaveTable : public ::testing::TestWithParam<LeaveRow> {};

TEST_P(LeaveTable, BooksAnOnlineTypeLeaveAsALossAndReportsInOrder) {
    const LeaveRow& row = GetParam();
    PauseScene scene(row.kind);
    auto& record = scene.end.data().revaroPlayerData;
    record.totalGames = row.first ? 0 : 6;
    // Starts above 0, so a loss that resets the streak can be told from no booking at all.
    record.currentWinStreak = 2;
    scene.end.data().BotGameData("{\"saved\":1}");
    ASSERT_TRUE(scene.end.match().WaitForAim());
    std::vector<std::string> calls;
    // The progress reset serves as the sign of a booked loss. It goes into the same list as the
    // reports, which is what lets the test compare their order.
    DailyTaskSystem::TaskEventHandler::onProgressReset.Add([&](DailyTaskSystem::TaskType) { calls.push_back("booked a loss"); });
    Kovra::Plugins::Analytics::AnalyticsManager::onReport.Add([&](const Kovra::Plugins::Analytics::AnalyticsEvent& e) {
        // The event's name followed by its parameter values without their keys, for example
        // "GameLeave BLACK_AND_WHITE".
        std::string text = e.name;
        for (const auto& [k, v] : e.parameters) text += " " + v;
        calls.push_back(text);
    });
    scene.Tap(kPauseButton);
    ASSERT_TRUE(PauseScene::Pause()->IsShown());
    // The card is opened while the match still runs and the match is decided under it, so Leave
    // comes from a card that was opened in time.
    if (row.afterEnd) scene.end.app().StepWith([] { BaseGameMode::Running()->EndGame(BaseGameMode::Running()->myTeam); });
    scene.end.app().StepWith([] { PauseScene::Pause()->Leave(); });
    const std::vector<std::string> leaveCalls = calls;
    // Both handlers hold references to the local list and must go before it does. Clearing
    // onReport also drops the handler EndOfMatch added, so Reports collects nothing from here on.
    DailyTaskSystem::TaskEventHandler::onProgressReset.Clear();
    Kovra::Plugins::Analytics::AnalyticsManager::onReport.Clear();
    const bool online = row.kind == Kind::FakeOnline;
    const bool left = !row.afterEnd;

    EXPECT_EQ(leaveCalls, row.calls);
    // FakeOnlineLater goes from 6 games to 7 and its streak from 2 to 0. FakeOnlineAfterEnd stays
    // at 0 games and a streak of 2, since Leave does nothing once the match is decided.
    EXPECT_EQ(record.totalGames, (row.first ? 0 : 6) + (online && left ? 1 : 0));
    EXPECT_EQ(record.currentWinStreak, online && left ? 0 : 2);
    // A leave empties the saved match, and so does the end of the match itself: a decided match
    // is never resumed.
    EXPECT_EQ(scene.end.data().BotGameData(), online ? "" : "{\"saved\":1}");
    if (left) {
        EXPECT_FALSE(BaseGameMode::Running()->IsTimerRunning());
        EXPECT_TRUE(scene.InMenus());
    } else {
        // A second of further steps gives a wrongly started scene load time to show.
        scene.end.app().StepSeconds(1.0);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Gameplay_2D");
    }
}

// The fields are name, kind, first, afterEnd and the expected calls. Only the FakeOnline rows that
// leave before the end expect calls, and First_Match comes just for a player without completed
// matches.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, LeaveTable,
    ::testing::Values(LeaveRow{"FakeOnlineFirst", Kind::FakeOnline, true, false,
                               {"booked a loss", "First_Match Left", "GameLeave BLACK_AND_WHITE"}},
                      LeaveRow{"FakeOnlineLater", Kind::FakeOnline, false, false, {"booked a loss", "GameLeave BLACK_AND_WHITE"}},
                      LeaveRow{"ComputerFirst", Kind::Computer, true, false, {}},
                      LeaveRow{"ComputerLater", Kind::Computer, false, false, {}},
                      LeaveRow{"LocalFirst", Kind::Local, true, false, {}},
                      LeaveRow{"FakeOnlineAfterEnd", Kind::FakeOnline, true, true, {}}),
    [](const auto& named) { return std::string(named.param.name); });

// --- A decided match is never left ---------------------------------------------------------

TEST(PauseScene, InTheSecondsBeforeTheGameOverScreenAWonMatchCannotBeLeftAndBooksOneWin) {
    PauseScene scene(Kind::FakeOnline);
    auto& record = scene.end.data().revaroPlayerData;
    record.totalGames = 3;
    record.totalWin = 0;
    ASSERT_TRUE(scene.end.match().WaitForAim());
    scene.end.app().StepWith([] { BaseGameMode::Running()->EndGame(BaseGameMode::Running()->myTeam); });
    const float endedAt = Engine::Time::time();
    scene.end.app().Step(2);
    EXPECT_FALSE(Controls()->goPause->activeInHierarchy());
    // Across the banner's wait and the banner: the back key, the pause button and the leave.
    for (float at : {0.2f, 1.6f, 3.0f, 4.8f}) {
        SCOPED_TRACE(at);
        // Each offset counts from the end of the match, so the time already used is subtracted.
        // The inputs of one round take about 0.6 s, so the offsets must lie further apart than
        // that or the remainder turns negative.
        scene.end.app().StepSeconds(at - (Engine::Time::time() - endedAt));
        scene.Escape();
        scene.Tap(kPauseButton);
        scene.end.app().StepWith([] { PauseScene::Pause()->Leave(); });
        EXPECT_FALSE(PauseScene::Pause()->IsShown());
        EXPECT_FALSE(PauseScene::Quit()->IsShown());
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Gameplay_2D");
        // Guards the loop's own timing: the offsets are meaningful only while the game-over screen
        // is still closed.
        ASSERT_FALSE(EndOfMatch::Screen()->isShown) << "the steps ran past the game-over screen";
        EXPECT_EQ(record.totalGames, 3);
    }
    ASSERT_TRUE(scene.end.app().StepUntil([] { return EndOfMatch::Screen()->isShown; }, 60 * 3));
    // The win is booked with the opening of the screen, not with EndGame: the total stayed at 3
    // through the loop and is 4 only now.
    EXPECT_EQ(record.totalGames, 4);
    EXPECT_EQ(record.totalWin, 1);
}

// --- The game-over screen's back key -------------------------------------------------------

TEST(PauseScene, TheGameOverBackKeyWaitsForTheBackButtonThenGoesHome) {
    PauseScene scene(Kind::Local);
    ASSERT_TRUE(scene.end.EndAndWaitForGameOver(true));
    ASSERT_FALSE(EndOfMatch::Layout().buttonBack->interactable);
    scene.Escape();
    // Extra steps give a wrongly accepted key time to change the scene before the check.
    scene.end.app().Step(5);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Gameplay_2D");
    EXPECT_TRUE(EndOfMatch::Screen()->isShown);
    ASSERT_TRUE(scene.end.app().StepUntil([] { return EndOfMatch::Layout().buttonBack->interactable; }, 60 * 5));
    scene.Escape();
    EXPECT_TRUE(scene.InMenus());
}

// --- Options ------------------------------------------------------------------------------

TEST(Options, OpeningFlipsNothingAndEachIndexFlipsItsOwnStoredSetting) {
    PauseScene scene(Kind::Local);
    ASSERT_TRUE(scene.end.match().WaitForAim());
    // The order mirrors OnToggleControl: index 1 flips keys[0], index 5 flips keys[4].
    const std::vector<std::string> keys = {std::string(SoundManager::SOUND_KEY), std::string(SoundManager::MUSIC_KEY),
                                           std::string(Vibrator::VIBRATE_KEY), std::string(DataManager::CHAT),
                                           std::string(DataManager::TAP_TO_PLACE_STRIKER)};
    // A key that was never written reads as 1, which is on.
    const auto stored = [&] {
        std::vector<int> values;
        for (const std::string& key : keys) values.push_back(Engine::PlayerPrefs::GetInt(key, 1));
        return values;
    };
    // Music off beforehand, so the switches are set from mixed values.
    Engine::PlayerPrefs::SetInt(keys[1], 0);
    OptionsView* options = PauseScene::Options();
    // Taken before the options open: setting the switches to the stored values must not run their
    // toggle handlers and write the settings back flipped.
    const std::vector<int> before = stored();
    scene.end.app().StepWith([options] { options->ShowView(); });
    scene.end.app().StepSeconds(0.5);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(options->toggleSound->isOn());
    EXPECT_FALSE(options->toggleMusic->isOn());
    for (int index = 0; index <= 6; ++index) {
        SCOPED_TRACE(index);
        std::vector<int> expected = stored();
        // Expected values start from what is stored now, so flips add up over the loop. Index 2
        // turns music from 0 to 1; 0 and 6 lie outside the range and must change nothing.
        if (index >= 1 && index <= 5) expected[static_cast<std::size_t>(index - 1)] ^= 1;
        options->OnToggleControl(index);
        EXPECT_EQ(stored(), expected);
    }
#ifndef VERIVI_DEVELOPER
    // Without VERIVI_DEVELOPER the references themselves must be empty; an inactive object would
    // not be enough.
    EXPECT_FALSE(options->winGo);
    EXPECT_FALSE(options->loseGo);
    EXPECT_FALSE(options->changeInningGo);
#endif
}

}  // namespace
