/*
 * Drives a timed popup and the rules popup through a headless kit and checks what they show as its
 * frames pass. The timed tests record play and over events in a list, read the animator's state
 * after each frame and compare the moments it changes with the delay, in and out times given. The
 * rules popup is made by its own factory after the game's manager, because the variant set on that
 * manager decides which text it shows. Nothing moves between kit.Frames calls, so a test has to
 * step frames before it looks at a later state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/VeriviGame.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "menus/popups/PopUpInformation.h"
#include "menus/view/TimedAnimationPopup.h"
#include "scenes/PersistentObjects.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using Kovra::Verivi::PopUpInformation;
using Kovra::Verivi::TimedAnimationPopup;
using Kovra::Verivi::VeriviGame;
using KitTest::Kit;

// A timed popup as a scene authors it: an animator with its two states on its own object.
struct Timed {
    // Declared first, so the canvas and the animation system exist before the popup is made on
    // them.
    Kit kit;
    TimedAnimationPopup* popup = nullptr;
    std::vector<std::string> events;

    Timed(float delay, float inTime, float outTime, const std::string& outName) {
        // The object stays inactive while the lambda runs, so the values below are in place before
        // it first wakes.
        popup = kit.AddHidden<TimedAnimationPopup>("Wicket", [&](TimedAnimationPopup& p) {
            auto* animator = p.gameObject()->AddComponent<Engine::Animator>();
            // The animator rests in a state of its own until the popup plays one.
            for (const char* state : {"Idle", "In", "Out"}) {
                // The clip carries just a name: the tests read which state is playing, not what it
                // moves.
                auto clip = std::make_shared<Engine::AnimationClip>();
                clip->name = state;
                animator->AddState(state, clip);
            }
            animator->setDefaultState("Idle");
            // Called once the animator is there and before the timings are set, so nothing it
            // writes can replace the case's values.
            p.SetValues();
            p.delay = delay;
            p.inTime = inTime;
            p.outTime = outTime;
            p.inAnimationName = "In";
            p.outAnimationName = outName;
            // Both handlers keep this, so a Timed must stay where it was built; in a copy they
            // would still write to the first one's list.
            p.onPlayEvent.Add([this] { events.push_back("play"); });
            p.onOverEvent.Add([this] { events.push_back("over"); });
        });
    }
    std::string State() const { return popup->animator->currentState(); }
};

struct TimedCase {
    const char* name;
    float outTime;
    const char* outName;
    double closesAt;  // seconds after the show
    bool playsOut;
};

class TimedTimeline : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedTimeline, PlaysInAfterTheDelayAndClosesOnTime) {
    // The delay is 0.5 s and the in time 1.0 s in each case, so the out phase alone makes the
    // cases differ.
    const TimedCase& c = GetParam();
    Timed t(0.5f, 1.0f, c.outTime, c.outName);
    const double shownAt = t.kit.GameNow();
    t.popup->ShowView();
    // Checked before a frame runs: the play event fires inside ShowView and does not wait for the
    // delay.
    EXPECT_EQ(t.events, std::vector<std::string>{"play"});
    EXPECT_TRUE(t.popup->IsShown());
    double inAt = -1, outAt = -1, closedAt = -1;
    // Ends at the close or after 240 frames, 4 s. A popup that stays open leaves closedAt at -1,
    // which the check on the closing time then rejects.
    for (int frame = 0; frame < 240 && closedAt < 0; ++frame) {
        t.kit.Frames(1);
        const double now = t.kit.GameNow() - shownAt;
        if (inAt < 0 && t.State() == "In") inAt = now;
        if (outAt < 0 && t.State() == "Out") outAt = now;
        if (!t.popup->IsShown()) closedAt = now;
    }
    // The tolerance grows from 1.5 to 2.5 to 3.5 frames along the timeline, since each wait can
    // run over by part of a frame.
    EXPECT_NEAR(inAt, 0.5, 1.5 * KitTest::kFrame);
    EXPECT_EQ(outAt >= 0, c.playsOut);
    if (c.playsOut) {
        EXPECT_NEAR(outAt, 1.5, 2.5 * KitTest::kFrame);
    }
    EXPECT_NEAR(closedAt, c.closesAt, 3.5 * KitTest::kFrame);
    EXPECT_EQ(t.events, (std::vector<std::string>{"play", "over"}));
}

// An out animation needs both a name and a time. None has 0.4 s but no animation, so it closes at
// 0.5 + 1.0 = 1.5 s, as does NoOutTime; Out adds its 0.4 s and closes at 1.9 s.
INSTANTIATE_TEST_SUITE_P(OutAnimations, TimedTimeline,
                         ::testing::Values(TimedCase{"None", 0.4f, TimedAnimationPopup::kNone, 1.5, false},
                                           TimedCase{"NoOutTime", 0.0f, "Out", 1.5, false},
                                           TimedCase{"Out", 0.4f, "Out", 1.9, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TimedPopup, AShowDuringThePopInStartsItAgain) {
    Timed t(0.5f, 1.0f, 0.0f, TimedAnimationPopup::kNone);
    t.popup->ShowView();
    // One second in, halfway through the pop-in. Left alone, the first show would close 0.5 s from
    // here; started again, the popup closes after a full 1.5 s.
    t.kit.Frames(60);
    const double again = t.kit.GameNow();
    t.popup->ShowView();
    EXPECT_TRUE(t.kit.RealSecondsUntil([&] { return !t.popup->IsShown(); }, 5.0) >= 0);
    EXPECT_NEAR(t.kit.GameNow() - again, 1.5, 3.5 * KitTest::kFrame);
    // The show that was cut short raises no over event of its own.
    EXPECT_EQ(t.events, (std::vector<std::string>{"play", "play", "over"}));
}

// The rules popup made by its own factory, over the scene flow's manager of the game.
struct Information {
    Kit kit;
    Kovra::Verivi::GameManager* game = Scenes::CreatePersistentObjects();
    PopUpInformation* popup = PopUpInformation::Create();
    Information() { kit.Frames(1); }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        // Reads the text's own flag, so the answer does not depend on whether the popup around it
        // is shown.
        for (const auto& text : popup->textGameModeInformations) shown.push_back(text->gameObject()->activeSelf());
        return shown;
    }
};

TEST(InformationPopup, ShowsTheRulesOfTheVariantInPlayOnly) {
    Information info;
    ASSERT_EQ(info.popup->textGameModeInformations.size(), 2u);
    const std::vector<std::pair<VeriviGame, std::vector<bool>>> cases{
        {VeriviGame::BLACK_AND_WHITE, {true, false}}, {VeriviGame::DISC_POOL, {false, true}},
        {VeriviGame::CRICKET, {false, false}},        {VeriviGame::FREE_STYLE, {false, false}},
        {VeriviGame::CRICKET_STYLE, {false, false}}};
    // One popup serves all the variants in turn, so a text left on by the variant before would
    // fail the next case.
    for (const auto& [variant, shown] : cases) {
        info.game->SetOnlineGameType(variant);
        info.popup->ShowView();
        EXPECT_EQ(info.Shown(), shown) << Kovra::Verivi::VeriviGameName(variant);
        EXPECT_TRUE(info.popup->IsShown());
        info.popup->OnClose();
        info.kit.Frames(60);
        EXPECT_FALSE(info.popup->IsShown());
    }
}

TEST(InformationPopup, ThePanelScalesInOnItsCurveAndOutToNothing) {
    Information info;
    info.game->SetOnlineGameType(VeriviGame::BLACK_AND_WHITE);
    // At this speed the show has to be done within 40 frames (0.67 s), and the close still running
    // after 15 (0.25 s) but over after 35 (0.58 s).
    info.popup->speed = 0.5f;
    info.popup->ShowView();
    // Frames of game time until the show's progress reaches 1, then the panel rests at its curve's end.
    info.kit.Frames(40);
    EXPECT_NEAR(info.popup->popUp->localScale().x, info.popup->showCurve.Evaluate(1.0f), 1e-4);
    info.popup->OnClose();
    info.kit.Frames(15);
    const float halfway = info.popup->popUp->localScale().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // The popup counts as shown until its closing scale is done.
    EXPECT_TRUE(info.popup->IsShown());
    info.kit.Frames(20);
    EXPECT_FALSE(info.popup->IsShown());
    EXPECT_NEAR(info.popup->popUp->localScale().x, 0.0f, 1e-4);
}

}  // namespace
