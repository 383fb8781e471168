/*
 * Opens a real window, taps through pause and options in a running match and checks the colours of
 * single pixels in the screenshots. Each tap is followed by a check of the state and then of the
 * picture. The tap points are the ones pause_test.cpp uses, so a layout change affects both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "hud/pause/GamePauseView.h"
#include "hud/pause/OptionsView.h"
#include "hud/pause/PauseControls.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"
#include "tests/support/WindowRun.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;
using Testing::OnePhoneMatch;

using Testing::WindowRun;

std::string Describe(Color32 c) { return WindowRun::Describe(c); }

// Has no null checks, so it may be called only once the match screen exists.
PauseControls* Controls() {
    return GameplayUIManager::Instance->gameplayView->gameObject()->GetComponent<PauseControls>();
}

// The pause button opens the pause card with its three buttons; options shows its switches, lit
// for the settings that are on.
TEST(PauseInWindow, ThePauseCardAndTheOptionsSwitchesAreDrawn) {
    Testing::WindowRun window;
    ASSERT_EQ(window.Open("verivi pause window test"), "");
    Testing::TestApp& app = *window.app;
    // The test works without EndOfMatch, whose constructor otherwise adds this system.
    app.app().AddSystem(std::make_unique<Engine::AnimationSystem>());
    Testing::ScriptedInput input;
    OnePhoneMatch match(app);
    match.Launch();
    ASSERT_TRUE(match.WaitForAim());
    // The 0.6 s after the release let a popup finish its slide, so the screenshot shows it at rest
    // and the sample points hit what they name.
    const auto tap = [&](float x, float y) {
        input.Press(OnePhoneMatch::CanvasPoint(x, y));
        app.Step();
        input.Release(OnePhoneMatch::CanvasPoint(x, y));
        app.Step();
        app.StepSeconds(0.6);
    };

    tap(-475, 590);
    ASSERT_TRUE(Controls()->gamePauseView->IsShown());
    const Engine::Image paused = window.Shot("pause_window_paused.png");
    const Color32 card = Testing::WindowRun::At(paused, OnePhoneMatch::CanvasPoint(-330, 300));
    const Color32 resume = Testing::WindowRun::At(paused, OnePhoneMatch::CanvasPoint(-200, 120));
    const Color32 leave = Testing::WindowRun::At(paused, OnePhoneMatch::CanvasPoint(-200, -220));
    // The colours are checked as ranges, not exact values: a dark card with more red than blue, a
    // resume button mostly green, a leave button mostly red.
    EXPECT_TRUE(card.r > card.b && card.r < 90) << "card: " << Describe(card);
    EXPECT_TRUE(resume.g > 150 && resume.g > resume.r) << "resume: " << Describe(resume);
    EXPECT_TRUE(leave.r > 180 && leave.g < 120) << "leave: " << Describe(leave);

    tap(0, -50);
    ASSERT_TRUE(Controls()->optionsView->IsShown());
    const Engine::Image options = window.Shot("pause_window_options.png");
    // Sound is on: its switch is green; the knob sits on the right.
    const Color32 soundTrack = Testing::WindowRun::At(options, OnePhoneMatch::CanvasPoint(190, 330));
    const Color32 soundKnob = Testing::WindowRun::At(options, OnePhoneMatch::CanvasPoint(275, 330));
    EXPECT_TRUE(soundTrack.g > 150 && soundTrack.g > soundTrack.r) << "sound switch: " << Describe(soundTrack);
    // All three channels must be high, which tells the pale knob from the green track beside it.
    EXPECT_TRUE(soundKnob.r > 220 && soundKnob.g > 220 && soundKnob.b > 220) << "sound knob: " << Describe(soundKnob);
    tap(230, 330);
    // The setting is checked first, so a wrong colour below points to the drawing and not to a
    // missed tap.
    EXPECT_FALSE(SoundManager::IsSoundOn());
    const Color32 offTrack = Testing::WindowRun::At(window.Shot("pause_window_sound_off.png"), OnePhoneMatch::CanvasPoint(275, 330));
    EXPECT_FALSE(offTrack.g > 150 && offTrack.g > offTrack.r) << "sound switch still lit: " << Describe(offTrack);
}

}  // namespace
