/*
 * Times the menu's delayed and multi-step helpers, and checks which clock each follows: game time,
 * which the time scale stretches, or real time. The Kit is created at a time scale, mostly the
 * test parameter, and the tests step frames until something visible happens, then compare the
 * elapsed time with the expected one. Waits resume only on frame boundaries, so the tolerances are
 * one or two frames. Slow motion changes the time scale itself, so its tests also check who puts
 * the scale back and when.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "menus/anim/ButtonSwitchAnimation.h"
#include "menus/anim/DeactiveObject.h"
#include "menus/anim/DeactiveUIAfterWait.h"
#include "menus/anim/MessageFadeInOut.h"
#include "menus/anim/PlayEffectWithDelay.h"
#include "menus/anim/SlowMo.h"
#include "menus/anim/TextAnimator.h"
#include "menus/anim/TimeLeftAnimation.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using KitTest::Kit;

// Turns the time scale into a test name. Every value except 1 and 0 becomes "Half", so a suite can
// hold just one such scale, as GoogleTest needs distinct names.
std::string ScaleName(const ::testing::TestParamInfo<float>& p) {
    return p.param == 1.0f ? "Normal" : p.param == 0.0f ? "Paused" : "Half";
}

// One frame of game time at the scale, the slack of a wait that resumes on a frame boundary.
double GameFrame() { return KitTest::kFrame * Engine::Time::timeScale(); }

// The parameter is the time scale the Kit starts with; times expected in game seconds must hold at
// each of them.
class GameTimeHelpers : public ::testing::TestWithParam<float> {};

// --- Messages and banners ------------------------------------------------------------------------

TEST_P(GameTimeHelpers, ASecondMessageWithinTheWaitGoesWithTheFirst) {
    Kit kit(GetParam());
    auto* message = kit.AddAuthored<MessageFadeInOut>("TurnMessage", [](MessageFadeInOut& m) {
        m.messageText = Kit::Node("Text", m.transform())->gameObject()->AddComponent<Engine::Text>();
        auto* animator = m.gameObject()->AddComponent<Engine::Animator>();
        auto idle = std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{"Idle", 1.0f, true, {}, {}});
        // Half a second without looping: this is the gap between the start of the out state and
        // the object's hiding.
        auto out = std::make_shared<Engine::AnimationClip>(
            Engine::AnimationClip{"Out", 0.5f, false, {{"", Engine::ClipProperty::ScaleY, KitTest::Falling()}}, {}});
        animator->AddState("Idle", idle);
        animator->AddState("MessageOut", out);
        animator->setDefaultState("Idle");
        m.animator = animator;
        m.outAnimation = "MessageOut";
    });
    // Starting hidden shows that Show activates the object itself.
    message->gameObject()->SetActive(false);
    const double start = kit.GameNow();
    message->Show("Batsman's Turn", 2.0f);
    EXPECT_TRUE(message->gameObject()->activeSelf());
    kit.RealSecondsUntil([&] { return kit.GameNow() - start >= 1.0; });
    // Changes the text at 1.0 s but does not extend the stay: the first wait still ends at 2.0 s,
    // where a fresh one would end at 3.0 s.
    message->Show("Bowler's Turn", 2.0f);
    EXPECT_EQ(message->messageText->text, "Bowler's Turn");

    // A negative value means not seen yet, so each moment is recorded once, at its first frame.
    double outAt = -1, goneAt = -1;
    // Runs on to 4.0 s, beyond the 3.5 s at which the second message would have finished by its
    // own wait.
    while (kit.GameNow() - start < 4.0) {
        kit.Frames(1);
        if (outAt < 0 && message->animator->currentState() == "MessageOut") outAt = kit.GameNow() - start;
        if (goneAt < 0 && !message->gameObject()->activeSelf()) goneAt = kit.GameNow() - start;
    }
    EXPECT_NEAR(outAt, 2.0, GameFrame() + 1e-6);
    // 2.0 s of waiting plus the 0.5 s clip. Two waits in a row can each end up to a frame late,
    // hence the double slack.
    EXPECT_NEAR(goneAt, 2.5, 2 * GameFrame() + 1e-6);
    // The second message's own wait was ended with its object.
    EXPECT_FALSE(message->gameObject()->activeSelf());
    EXPECT_EQ(message->RunningRoutineCount(), 0u);
}

// A banner that keeps note of how it hides.
class NotedBanner : public DeactiveObject {
public:
    int hides = 0;
    // Counts the call and passes it on, since the base version does the hiding that the test's
    // loop waits for.
    void HideView() override {
        ++hides;
        DeactiveObject::HideView();
    }
};

TEST_P(GameTimeHelpers, ABannerWaitsFadesInStaysAndFadesOutThroughItsOwnHide) {
    Kit kit(GetParam());
    auto* banner = kit.AddAuthored<NotedBanner>("StartBanner", [](NotedBanner& b) {
        b.canvasGroup = b.gameObject()->AddComponent<Engine::CanvasGroup>();
        b.messageToSet = Kit::Node("Text", b.transform())->gameObject()->AddComponent<Engine::Text>();
        // The time at full alpha, between the end of the fade-in and the start of the fade-out.
        b.timeToDeactivate = 2.0f;
    });
    banner->gameObject()->SetActive(false);
    const double start = kit.GameNow();
    // A delay of 4 s, a fade of 1 s, a stay of 2 s and a fade of 1 s put the four moments at 4, 5,
    // 7 and 8 s.
    banner->ShowView(4.0f, "You play white");
    EXPECT_TRUE(banner->IsShown());
    EXPECT_EQ(banner->messageToSet->text, "You play white");
    double inStarts = -1, inEnds = -1, outStarts = -1, hiddenAt = -1;
    float last = 0.0f;
    while (kit.GameNow() - start < 9.0 && hiddenAt < 0) {
        kit.Frames(1);
        const double now = kit.GameNow() - start;
        const float alpha = banner->canvasGroup->alpha;
        if (inStarts < 0 && alpha > 0.0f) inStarts = now;
        if (inEnds < 0 && alpha == 1.0f) inEnds = now;
        // A drop counts as the fade-out only after full alpha has been reached; last holds the
        // alpha of the previous frame.
        if (outStarts < 0 && inEnds >= 0 && alpha < last) outStarts = now;
        if (!banner->IsShown()) hiddenAt = now;
        last = alpha;
    }
    const double slack = 2 * GameFrame() + 1e-6;
    EXPECT_NEAR(inStarts, 4.0, slack);
    EXPECT_NEAR(inEnds, 5.0, slack);
    EXPECT_NEAR(outStarts, 7.0, slack);
    EXPECT_NEAR(hiddenAt, 8.0, slack);
    // The banner's routine must end through the overridable method, and just once.
    EXPECT_EQ(banner->hides, 1);
    EXPECT_EQ(banner->canvasGroup->alpha, 0.0f);
}

TEST_P(GameTimeHelpers, ShownForItsWaitTime) {
    Kit kit(GetParam());
    auto* toast = kit.Add<DeactiveUIAfterWait>("Toast");
    toast->waitTime = 1.5f;
    toast->gameObject()->SetActive(false);
    const double start = kit.GameNow();
    toast->Show();
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    // Steps frames until the toast hides; the return value is unused because the wait is measured
    // in game time. At half scale 1.5 game seconds take 3 real ones.
    kit.RealSecondsUntil([&] { return !toast->gameObject()->activeSelf(); });
    EXPECT_NEAR(kit.GameNow() - start, 1.5, GameFrame() + 1e-6);
}

// --- Time-left warning ---------------------------------------------------------------------------

TimeLeftAnimation* Warning(Kit& kit) {
    auto* warning = kit.AddAuthored<TimeLeftAnimation>("TimeLeft", [](TimeLeftAnimation& w) {
        w.redFlow = w.gameObject()->AddComponent<Engine::CanvasGroup>();
        w.speed = {1.0f, 4.0f};
        w.minValue = {0.1f, 0.3f};
        w.maxValue = {0.3f, 0.8f};
        w.blinkCurve = KitTest::Linear();
        w.overTimeCurve = KitTest::Linear();
    });
    warning->gameObject()->SetActive(false);
    return warning;
}

TEST_P(GameTimeHelpers, TheTimeLeftWarningHidesItselfWhenItsTimeHasPassed) {
    Kit kit(GetParam());
    TimeLeftAnimation* warning = Warning(kit);
    const double start = kit.GameNow();
    warning->Show(10.0f);
    EXPECT_TRUE(warning->isShown);
    float strongest = 0.0f;
    // The 12 s limit ends the loop if the warning never hides, and the check on the elapsed time
    // then fails.
    while (warning->gameObject()->activeSelf() && kit.GameNow() - start < 12.0) {
        kit.Frames(1);
        // Keeps the peak, since a single reading could fall in the dim part of a blink. Early
        // blinks reach only about 0.3, so a peak above 0.6 needs the range to have risen.
        strongest = std::max(strongest, warning->redFlow->alpha);
        EXPECT_LE(warning->redFlow->alpha, 0.8f + 1e-5f);
    }
    EXPECT_NEAR(kit.GameNow() - start, 10.0, GameFrame() + 1e-4);
    EXPECT_FALSE(warning->isShown);
    EXPECT_EQ(warning->redFlow->alpha, 0.0f);
    // Urgency rose with the elapsed share: the blink neared its strongest alpha.
    EXPECT_GT(strongest, 0.6f);
}

// With a total of zero the elapsed share would be 0 / 0. It must count as 1, and no NaN may reach
// the blink's progress.
TEST(TimeLeftAnimation, NoTimeLeftHidesOnTheFirstFrameAsFullyElapsed) {
    Kit kit;
    TimeLeftAnimation* warning = Warning(kit);
    warning->Show(0.0f);
    kit.Frames(1);
    EXPECT_FALSE(warning->gameObject()->activeSelf());
    EXPECT_EQ(warning->mappedTime, 1.0f);
    EXPECT_FALSE(std::isnan(warning->i));
}

// --- Effects in turn -----------------------------------------------------------------------------

TEST_P(GameTimeHelpers, EffectsPlayInTurnSkippingHiddenOnes) {
    Kit kit(GetParam());
    auto* highlight = kit.Add<PlayEffectWithDelay>("CoinHighlight");
    std::vector<Engine::ParticleSystem*> effects;
    for (const char* name : {"First", "Second", "Third"}) {
        auto* effect = Kit::Node(name, highlight->transform())->gameObject()->AddComponent<Engine::ParticleSystem>();
        // Stopped first, so that isPlaying later means the highlight started it.
        effect->Stop();
        effects.push_back(effect);
        highlight->effects.emplace_back(effect);
    }
    // Hidden before PlayEffect, which collects the effects to play: two of the three remain.
    effects[1]->gameObject()->SetActive(false);
    const double start = kit.GameNow();
    highlight->PlayEffect();
    ASSERT_EQ(highlight->activeEffects.size(), 2u);
    std::vector<double> began(3, -1.0);
    while (kit.GameNow() - start < 3.5) {
        // Looks before stepping the frame, so an effect started inside PlayEffect is recorded at
        // time 0.
        for (std::size_t k = 0; k < 3; ++k) {
            if (began[k] < 0 && effects[k]->isPlaying()) began[k] = kit.GameNow() - start;
        }
        kit.Frames(1);
    }
    EXPECT_NEAR(began[0], 0.0, 1e-6);
    EXPECT_LT(began[1], 0.0);
    // The third follows one gap of a second after the first; the hidden one takes up no turn of
    // its own.
    EXPECT_NEAR(began[2], 1.0, GameFrame() + 1e-6);
    EXPECT_FALSE(highlight->effectCo.IsRunning());

    highlight->playLoop = 3;
    highlight->PlayEffect();
    // Two frames in, the first of three rounds is still under way, so StopEffect has to cut a
    // running routine and also clear its handle.
    kit.Frames(2);
    highlight->StopEffect();
    EXPECT_FALSE(highlight->effectCo);
    for (auto* effect : effects) EXPECT_FALSE(effect->isPlaying());

    // Zero rounds play nothing, not even once.
    highlight->playLoop = 0;
    highlight->PlayEffect();
    kit.Frames(120);
    for (auto* effect : effects) EXPECT_FALSE(effect->isPlaying());
}

// --- Buttons taking turns ------------------------------------------------------------------------

ButtonSwitchAnimation* Switcher(Kit& kit, int shownButtons) {
    return kit.AddAuthored<ButtonSwitchAnimation>("Offers", [&](ButtonSwitchAnimation& s) {
        for (int k = 0; k < 3; ++k) {
            auto* button = Kit::Node("Button" + std::to_string(k), s.transform());
            button->gameObject()->SetActive(k < shownButtons);
            s._buttons.emplace_back(button->gameObject());
        }
        s._scaleCurve = KitTest::Linear();
        // Used as a duration: a button grows to full size in 0.25 s of real time.
        s.scaleSpeed = 0.25f;
    });
}

float ScaleOf(const ButtonSwitchAnimation* s, int k) {
    return s->_buttons[static_cast<std::size_t>(k)]->transform()->localScale().x;
}

TEST_P(GameTimeHelpers, WithNoShownButtonNothingStarts) {
    Kit kit(GetParam());
    ButtonSwitchAnimation* switcher = Switcher(kit, 0);
    kit.Frames(200);
    EXPECT_EQ(switcher->RunningRoutineCount(), 0u);
    // Even when no turn starts, the buttons are left at scale 0.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ScaleOf(switcher, k), 0.0f);
}

TEST_P(GameTimeHelpers, OneShownButtonShrinksAndGrowsAtOnceEveryTurn) {
    Kit kit(GetParam());
    ButtonSwitchAnimation* switcher = Switcher(kit, 1);
    // Growing takes real time, whatever the game's pace.
    const double grown = kit.RealSecondsUntil([&] { return ScaleOf(switcher, 0) >= 1.0f; });
    EXPECT_NEAR(grown, 0.25, KitTest::kFrame + 1e-6);
    const double start = kit.GameNow();
    // Three routines at once mark the change of turn, when the shrink and the next grow have both
    // been started.
    kit.RealSecondsUntil([&] { return switcher->RunningRoutineCount() == 3u; });
    // The turn's shrink and the next grow of the same button run together.
    EXPECT_NEAR(kit.GameNow() - start, ButtonSwitchAnimation::TURN_SECONDS - grown * GetParam(), 2 * GameFrame() + 1e-6);
    // With one button shown, the next turn comes back to the same index.
    EXPECT_EQ(switcher->i, 0);
}

TEST(ButtonSwitchAnimation, TheCurrentButtonIsKeptAcrossActivations) {
    Kit kit;
    ButtonSwitchAnimation* switcher = Switcher(kit, 3);
    // Waits for the second button's turn, so that a restart from the first would be noticed.
    kit.RealSecondsUntil([&] { return switcher->i == 1; });
    switcher->gameObject()->SetActive(false);
    switcher->gameObject()->SetActive(true);
    // Ten frames are 0.17 s, less than the 0.25 s of growth, so the current button is only partly
    // grown while the others must be at 0.
    kit.Frames(10);
    EXPECT_EQ(ScaleOf(switcher, 0), 0.0f);
    EXPECT_GT(ScaleOf(switcher, 1), 0.0f);
    EXPECT_EQ(ScaleOf(switcher, 2), 0.0f);
}

// A scale of 0 cannot be added here: game time would stand still and the loops that wait on it
// would not end.
INSTANTIATE_TEST_SUITE_P(Clocks, GameTimeHelpers, ::testing::Values(1.0f, 0.5f), ScaleName);

// --- Typewriter ----------------------------------------------------------------------------------

class RealTimeTyping : public ::testing::TestWithParam<float> {};

TEST_P(RealTimeTyping, AHundredCharactersTakeThreeRealSeconds) {
    Kit kit(GetParam());
    auto* typer = kit.Add<Kovra::TextAnimator>("RobotLine");
    auto* text = kit.Add<Engine::Text>("Line");
    text->text = "old line";
    // Clears the old line at once; the new text stays unseen until DoTextAnimation, which shows
    // the first character within the call.
    typer->SetText(text, std::string(100, 'a'));
    EXPECT_EQ(text->text, "");
    typer->DoTextAnimation();
    EXPECT_EQ(text->text, "a");
    // On 100 Hz frames each 0.03 s wait is exactly three frames.
    const double start = kit.RealNow();
    while (typer->RunningRoutineCount() > 0 && kit.RealNow() - start < 5.0) kit.app.Step(1, 0.01);
    // 100 waits of 0.03 s make 3.0 s, so a wait follows the last character as well; 99 waits would
    // give 2.97 s and fail.
    EXPECT_NEAR(kit.RealNow() - start, 3.0, 0.01 + 1e-6);
    EXPECT_EQ(text->text, std::string(100, 'a'));
    EXPECT_EQ(typer->characterIndex, 100);
}

// Includes a paused game, as typing runs on real time and must finish there too.
INSTANTIATE_TEST_SUITE_P(Clocks, RealTimeTyping, ::testing::Values(1.0f, 0.5f, 0.0f), ScaleName);

TEST(TextAnimator, CountsSixteenBitUnitsAndShowsAPairOnceWhole) {
    Kit kit;
    auto* typer = kit.Add<Kovra::TextAnimator>("RobotLine");
    auto* text = kit.Add<Engine::Text>("Line");
    typer->SetText(text, "");
    // An empty text starts no routine, and nothing is shown.
    typer->DoTextAnimation();
    EXPECT_EQ(typer->RunningRoutineCount(), 0u);
    EXPECT_EQ(text->text, "");

    // "é" is one unit, the emoji two.
    typer->SetText(text, "\xC3\xA9\xF0\x9F\x98\x80!");
    typer->DoTextAnimation();
    // Begins with what the call itself has shown; the loop then adds a text only when it differs
    // from the last.
    std::vector<std::string> shown{text->text};
    while (typer->RunningRoutineCount() > 0) {
        kit.Frames(1);
        if (text->text != shown.back()) shown.push_back(text->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"\xC3\xA9", "\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\xF0\x9F\x98\x80!"}));
    // Units are 1 + 2 + 1 = 4, though only three texts appeared: the step onto the first half of
    // the pair changes nothing on screen.
    EXPECT_EQ(typer->characterIndex, 4);
}

// --- Slow motion ---------------------------------------------------------------------------------

SlowMo* MakeSlowMo(Kit& kit) {
    auto* slow = kit.Add<SlowMo>("SlowMo");
    slow->slowMoRange = {1.0f, 0.2f};
    slow->speed = 0.5f;
    slow->animCurve = KitTest::Linear();
    return slow;
}

// The parameter is the time scale before slow motion starts.
class SlowMotion : public ::testing::TestWithParam<float> {};

TEST_P(SlowMotion, WaitsGameTimeRunsOnRealTimeAndEndsAtTheCurvesEnd) {
    Kit kit(GetParam());
    SlowMo* slow = MakeSlowMo(kit);
    const double start = kit.RealNow();
    slow->StartAnimation(1.0f);
    // Any change of scale marks the start, since the range is absolute: from 0.5 the first write
    // goes up to nearly 1.0.
    const double began = kit.RealSecondsUntil([&] { return Engine::Time::timeScale() != GetParam(); });
    // The delay is game time, so one second at half scale lasts two real seconds.
    EXPECT_NEAR(began, 1.0 / GetParam(), KitTest::kFrame + 1e-6);
    kit.RealSecondsUntil([&] { return slow->RunningRoutineCount() == 0u; });
    EXPECT_NEAR(kit.RealNow() - start - began, 0.5, 2 * KitTest::kFrame + 1e-6);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f);
    // A run that reaches its end leaves the scale at 0.2; only a cut puts the earlier one back.
    kit.Frames(30);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f);
}

struct CutCase {
    const char* name;
    // A plain function pointer, which the lambdas in the suite below convert to because they
    // capture nothing.
    void (*cut)(SlowMo&);
};

class CutSlowMotion : public ::testing::TestWithParam<std::tuple<float, CutCase>> {};

TEST_P(CutSlowMotion, PutsBackTheScaleItsRunBeganWith) {
    const float scale = std::get<0>(GetParam());
    Kit kit(scale);
    SlowMo* slow = MakeSlowMo(kit);
    slow->StartAnimation(0.0f);
    // About a third of the run: 1 - 0.8 / 3 is roughly 0.73, clearly different from both starting
    // scales.
    kit.Frames(10);
    ASSERT_LT(Engine::Time::timeScale(), 0.9f);
    std::get<1>(GetParam()).cut(*slow);
    // The scale goes back to what it was before the run, 0.5 in the half-speed cases, not to a
    // fixed 1.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), scale);
    // Nothing of the cut run writes again (a new start still waits for its delay).
    kit.Frames(5);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), scale);
}

// Pairs both scales with the three ways to cut a run, giving six cases named like DisabledHalf.
INSTANTIATE_TEST_SUITE_P(
    Cuts, CutSlowMotion,
    ::testing::Combine(::testing::Values(1.0f, 0.5f),
                       ::testing::Values(CutCase{"Disabled", [](SlowMo& s) { s.setEnabled(false); }},
                                         CutCase{"Deactivated", [](SlowMo& s) { s.gameObject()->SetActive(false); }},
                                         CutCase{"NewStart", [](SlowMo& s) { s.StartAnimation(5.0f); }})),
    [](const auto& p) {
        return std::string(std::get<1>(p.param).name) + (std::get<0>(p.param) == 1.0f ? "Normal" : "Half");
    });

// Loads an empty scene and steps two frames so the asynchronous load is done before the caller
// reads the scale.
void LoadAScene(Kit& kit) {
    Engine::SceneManager::Register("SlowMoNextScene", 90, [] {});
    Engine::SceneManager::LoadSceneAsync("SlowMoNextScene");
    kit.Frames(2);
}

TEST_P(SlowMotion, ASceneLoadUndoesTheScaleSlowMotionLeftButKeepsAnotherHold) {
    {
        Kit kit(GetParam());
        SlowMo* slow = MakeSlowMo(kit);
        slow->StartAnimation(0.0f);
        // One second is twice the length of the run, so the scale rests at 0.2 with no routine
        // still writing it.
        kit.Frames(60);
        ASSERT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f);
        LoadAScene(kit);
        // Back to normal speed, even where the run began at 0.5.
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    }
    {
        Kit kit(GetParam());
        SlowMo* slow = MakeSlowMo(kit);
        slow->StartAnimation(0.0f);
        kit.Frames(60);
        // The social log-in covers the game and holds it still.
        Engine::Time::setTimeScale(0.0f);
        LoadAScene(kit);
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    }
}

// Zero is left out because the delay is game time and would never pass, and the first test divides
// by the scale.
INSTANTIATE_TEST_SUITE_P(Clocks, SlowMotion, ::testing::Values(1.0f, 0.5f), ScaleName);

}  // namespace
