/*
 * Runs the menu's small transform animations frame by frame and checks how far they move and when
 * they finish. Each test builds its own Kit, optionally with a time scale, sets up the component,
 * then advances with Frames and reads the transform or material back. Most durations are measured
 * in game time, so tolerances shrink with the scale; the scale pulse is the exception and must
 * keep its real-time pace even when the game is paused. Starts, wraps and stops are found by
 * comparing a value with the one from the frame before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "menus/anim/AnimateScaleWithCurve.h"
#include "menus/anim/DotHandler.h"
#include "menus/anim/Flip.h"
#include "menus/anim/ObjectShakeAnimation.h"
#include "menus/anim/Rotation.h"
#include "menus/anim/ScaleWithCurve.h"
#include "menus/anim/TimedObjectFloatAnimation.h"
#include "menus/anim/TrajectoryArrowAnimation.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using KitTest::Kit;
using Engine::Vector3;

// Includes scale 0, because the pulse tests count frames and must pass while game time stands
// still.
class AtScale : public ::testing::TestWithParam<float> {};
// Needs a scale above 0: several of these tests loop until GameNow reaches a limit, which would
// never happen on a paused clock, and the card turn divides by the scale.
class AtRunningScale : public ::testing::TestWithParam<float> {};

// A UI node's place is worked out again from its anchors every frame, to within a rounding.
void ExpectAt(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    // Nothing is expected to round z, so it is compared exactly.
    EXPECT_EQ(actual.z, expected.z);
}

// Scales other than 1 and 0 are all named "Half". Test names within a suite must be unique, so
// adding another scale to a suite needs another name here.
std::string ScaleName(const ::testing::TestParamInfo<float>& p) {
    return p.param == 1.0f ? "Normal" : p.param == 0.0f ? "Paused" : "Half";
}

// --- Scale pulse ---------------------------------------------------------------------------------

AnimateScaleWithCurve* Pulse(Kit& kit) {
    auto* pulse = kit.Add<AnimateScaleWithCurve>("Counter");
    pulse->startSize = {1, 1, 1};
    pulse->endSize = {2, 2, 1};
    // A linear curve from 1 to 2 makes the x scale grow throughout a pass, so tests can read
    // progress from it. Speed, loop and disable flags keep their defaults unless a test sets them.
    pulse->animationCurve = KitTest::Linear();
    return pulse;
}

TEST_P(AtScale, ALoopingPulseAtSpeedTwoMakesAboutTwoPassesPerRealSecond) {
    Kit kit(GetParam());
    AnimateScaleWithCurve* pulse = Pulse(kit);
    pulse->speed = 2.0f;
    pulse->useLoop = true;
    int passes = 0;
    float last = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        kit.Frames(1);
        // i climbs during a pass, so a drop means the next pass has begun.
        if (pulse->i < last) ++passes;
        last = pulse->i;
    }
    // 180 frames are 3 real seconds, so speed 2 gives about 6 passes. The sixth wrap may fall just
    // beyond the last frame, hence 5 is accepted too.
    EXPECT_GE(passes, 5);
    EXPECT_LE(passes, 6);
    EXPECT_TRUE(pulse->enabled());
}

TEST_P(AtScale, WithNeitherLoopNorDisableAPulsePlaysOnePassAndNeverAgain) {
    Kit kit(GetParam());
    AnimateScaleWithCurve* pulse = Pulse(kit);
    pulse->disableScriptAfterAnimation = false;
    // 70 frames are about 1.17 s, enough to outlast one pass at the default speed.
    kit.Frames(70);
    EXPECT_TRUE(pulse->stop);
    EXPECT_TRUE(pulse->enabled());
    // The last scale of the pass stays.
    const float kept = pulse->transform()->localScale().x;
    EXPECT_GT(kept, 1.9f);
    // Once stopped, Animate puts the size back to the start but plays nothing: after 30 more
    // frames the scale has not grown at all.
    pulse->Animate();
    kit.Frames(30);
    EXPECT_EQ(pulse->transform()->localScale(), pulse->startSize);
}

INSTANTIATE_TEST_SUITE_P(Clocks, AtScale, ::testing::Values(1.0f, 0.5f, 0.0f), ScaleName);

TEST(AnimateScaleWithCurve, APassThatDisablesOrAStopShowsTheDisabledSize) {
    Kit kit;
    AnimateScaleWithCurve* pulse = Pulse(kit);
    pulse->onDisableSize = {0.5f, 0.5f, 1};
    kit.Frames(70);
    EXPECT_FALSE(pulse->enabled());
    EXPECT_EQ(pulse->transform()->localScale(), pulse->onDisableSize);

    // Animate also revives a pulse that disabled itself: ten frames later it is growing again.
    pulse->Animate();
    kit.Frames(10);
    EXPECT_GT(pulse->transform()->localScale().x, 1.0f);
    // Stop takes effect within the call. No frame runs before the checks, so the size and i must
    // already be reset.
    pulse->Stop();
    EXPECT_EQ(pulse->transform()->localScale(), pulse->onDisableSize);
    EXPECT_EQ(pulse->i, 0.0f);
}

TEST(AnimateScaleWithCurve, AProfileCopiesItsValuesAndAnEmptyEntryChangesNothing) {
    Kit kit;
    AnimateScaleWithCurve* pulse = Pulse(kit);
    ScaleAnimationProfiles big;
    big.endSize = {3, 3, 1};
    big.speed = 4.0f;
    big.useLoop = true;
    pulse->scaleAnimationProfiles = {std::nullopt, big};
    // Entry 0 holds no profile, so the end size set by Pulse must survive.
    pulse->SetProfile(0);
    EXPECT_EQ(pulse->endSize, (Vector3{2, 2, 1}));
    pulse->SetProfile(1);
    EXPECT_EQ(pulse->endSize, (Vector3{3, 3, 1}));
    EXPECT_EQ(pulse->speed, 4.0f);
    EXPECT_TRUE(pulse->useLoop);
}

// --- Curve scale ---------------------------------------------------------------------------------

ScaleWithCurve* Card(Kit& kit) {
    auto* node = kit.UiNode("Card");
    auto* card = node->gameObject()->AddComponent<ScaleWithCurve>();
    card->time = 0.5f;
    // With a pass of 0.5 s and a rest of 0.5 s, a looping card starts over once per game second.
    card->interval = 0.5f;
    card->scaleCurveX = KitTest::Linear();
    card->scaleCurveY = KitTest::Linear();
    return card;
}

TEST_P(AtRunningScale, ALoopingCardRepeatsEveryPassAndRestOfGameTime) {
    Kit kit(GetParam());
    ScaleWithCurve* card = Card(kit);
    card->isLooping = true;
    card->StartAnimation();
    std::vector<double> starts{kit.GameNow()};
    // Read after StartAnimation, so the baseline belongs to the first pass and not to the scale
    // the node had before it.
    float last = card->transform()->localScale().x;
    // 3.2 game seconds leave room for starts near 0, 1, 2 and 3 s; at least three are required
    // below, giving two gaps to measure.
    while (kit.GameNow() < 3.2) {
        kit.Frames(1);
        const float now = card->transform()->localScale().x;
        if (now < last) starts.push_back(kit.GameNow());
        last = now;
    }
    ASSERT_GE(starts.size(), 3u);
    // A pass is time + interval, and at most a frame more for the waits.
    const double frame = KitTest::kFrame * GetParam();
    for (std::size_t k = 1; k < starts.size(); ++k) EXPECT_NEAR(starts[k] - starts[k - 1], 1.0, 2 * frame + 1e-6);
}

TEST_P(AtRunningScale, AShownCardReturnsToFullSizeAfterTheShowDelay) {
    Kit kit(GetParam());
    ScaleWithCurve* card = Card(kit);
    // Starts from zero so that the wait below cannot end at once on a card already at full size.
    card->transform()->setLocalScale(Vector3::zero());
    card->StartCoroutine(card->WaitAndShowCard());
    const double start = kit.GameNow();
    kit.app.StepUntil([&] { return card->transform()->localScale() == Vector3::one(); }, 200, KitTest::kFrame);
    EXPECT_NEAR(kit.GameNow() - start, ScaleWithCurve::SHOW_CARD_DELAY, KitTest::kFrame * GetParam() + 1e-6);
}

TEST_P(AtRunningScale, StopFreezesTheScaleAndAReversePassCallsBackOnlyOnAShownCard) {
    Kit kit(GetParam());
    ScaleWithCurve* card = Card(kit);
    card->StartAnimation();
    kit.Frames(10);
    card->StopAnimation();
    const Vector3 frozen = card->transform()->localScale();
    kit.Frames(20);
    EXPECT_EQ(card->transform()->localScale(), frozen);

    // 0.5 s back to 0, then the 0.5 s rest, of game time.
    const auto gameSeconds = [&](double seconds) {
        const double from = kit.GameNow();
        kit.RealSecondsUntil([&] { return kit.GameNow() - from >= seconds; });
    };
    int calls = 0;
    card->StartReversAnimation([&] { ++calls; });
    gameSeconds(1.2);
    EXPECT_EQ(calls, 1);
    EXPECT_LE(card->transform()->localScale().x, 0.0f);

    // A reverse pass requested on a hidden card is dropped, not postponed: showing the card again
    // must not bring the callback back.
    card->gameObject()->SetActive(false);
    card->StartReversAnimation([&] { ++calls; });
    card->gameObject()->SetActive(true);
    gameSeconds(1.2);
    EXPECT_EQ(calls, 1);

    // A hide in the middle of a reverse pass cuts it: its callback never runs.
    card->StartReversAnimation([&] { ++calls; });
    gameSeconds(0.2);
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
    gameSeconds(1.2);
    EXPECT_EQ(calls, 1);
}

// --- Spin and shake ------------------------------------------------------------------------------

TEST_P(AtRunningScale, ASpinTurnsByItsDirectionAndSpeedOfGameTime) {
    Kit kit(GetParam());
    auto* spin = kit.Add<Rotation>("Spinner");
    spin->direction = {0, 0, 30};
    spin->speed = 1.5f;
    kit.Frames(60);
    // 30 degrees times 1.5 is 45 degrees per game second. 60 frames are one real second, so the
    // half-scale run ends at 22.5.
    EXPECT_NEAR(spin->transform()->localEulerAngles().z, 45.0f * GetParam(), 0.05f);
}

TEST_P(AtRunningScale, AHalfSecondShakeEndsAtRestWithLocalZAtZero) {
    Kit kit(GetParam());
    auto* shake = kit.AddAuthored<ObjectShakeAnimation>("Banner", [](ObjectShakeAnimation& s) {
        s.shakeObject = s.transform();
        // The authored z of 3 is deliberately not 0, so the final check proves that the shake
        // itself flattens z.
        s.transform()->setLocalPosition({40, 25, 3});
        s.time = 0.5f;
        s.radius = 20.0f;
        // The default strength (0 to 1) with a falling curve comes to rest where it started.
        s.shakeCurve = KitTest::Falling();
    });
    Engine::Transform* node = shake->transform();
    shake->Shake();
    bool moved = false;
    double lastMove = 0.0;
    Vector3 last = node->localPosition();
    const double start = kit.GameNow();
    // 120 frames give one game second even at half scale, twice the length of the shake.
    for (int frame = 0; frame < 120; ++frame) {
        kit.Frames(1);
        if (node->localPosition() != last) {
            moved = true;
            // Keeps being overwritten while the node moves, so what remains is the time of the
            // last movement, taken as the end of the shake.
            lastMove = kit.GameNow() - start;
        }
        last = node->localPosition();
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(lastMove, 0.5, 2 * KitTest::kFrame * GetParam() + 1e-6);
    ExpectAt(node->localPosition(), {40, 25, 0});
}

// --- Wander --------------------------------------------------------------------------------------

TEST(TimedObjectFloatAnimation, WandersWithinItsRadiusAndStopsAtRest) {
    Kit kit;
    auto* node = kit.UiNode("Lock");
    node->setLocalPosition({10, 20, 0});
    auto* wander = node->gameObject()->AddComponent<TimedObjectFloatAnimation>();
    wander->radius = {5.0f, 5.0f};
    wander->moveSpeed = 60.0f;
    wander->curve = KitTest::Linear();
    kit.Frames(1);  // its first frame takes the rest position
    wander->StartAnimation(1.0f, 60.0f);
    float farthest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        kit.Frames(1);
        farthest = std::max(farthest, Vector3::Distance(node->localPosition(), wander->objectPos));
    }
    EXPECT_GT(farthest, 0.5f);
    // The limit is a circle, not a box: a corner offset of 5 by 5 would lie about 7.07 away and
    // fail.
    EXPECT_LE(farthest, 5.0f + 1e-4f);
    // Only half of the one-second wander has played, so this stop has to bring the node back by
    // itself, before another frame runs.
    wander->StopAnimation();
    ExpectAt(node->localPosition(), {10, 20, 0});
    kit.Frames(5);
    ExpectAt(node->localPosition(), {10, 20, 0});

    // A full wander ends back at rest.
    wander->StartAnimation(0.3f, 60.0f);
    kit.Frames(30);
    ExpectAt(node->localPosition(), {10, 20, 0});
}

// --- Card turn -----------------------------------------------------------------------------------

struct FlipRun {
    int frames = 0;
    // Counted from 1; stays -1 if the back never showed during the turn.
    int swapFrame = -1;
    float yAtEnd = 0.0f;
};

FlipRun TurnCard(Kit& kit, int flipSpeed) {
    auto* card = kit.UiNode("RoomCard");
    auto* front = Kit::Node("Front", card);
    auto* back = Kit::Node("Back", card);
    back->gameObject()->SetActive(false);
    auto* flip = card->gameObject()->AddComponent<Kovra::Flip>();
    flip->frontSide = front->gameObject();
    flip->backSide = back->gameObject();
    flip->flipSpeed = flipSpeed;
    kit.Frames(1);
    flip->StartFlip();
    FlipRun run;
    // The cap keeps a turn that never finishes from hanging the run; the callers' frame counts
    // then fail instead.
    while (flip->flipCo.IsRunning() && run.frames < 10000) {
        kit.Frames(1);
        ++run.frames;
        if (run.swapFrame < 0 && back->gameObject()->activeSelf()) run.swapFrame = run.frames;
    }
    EXPECT_TRUE(flip->backSideActive);
    EXPECT_FALSE(front->gameObject()->activeSelf());
    EXPECT_EQ(card->localRotation(), Engine::Quaternion::Euler(0, 180, 0));
    // Must be read before ResetCard, which turns the card back to zero.
    run.yAtEnd = card->localEulerAngles().y;
    flip->ResetCard();
    EXPECT_TRUE(front->gameObject()->activeSelf());
    EXPECT_FALSE(back->gameObject()->activeSelf());
    EXPECT_EQ(card->localRotation(), Engine::Quaternion::identity());
    return run;
}

TEST_P(AtRunningScale, ASevenDegreeStepTurnsTwentySixFramesAndEndsAtExactlyHalfATurn) {
    Kit kit(GetParam());
    // Seven degrees on the game-time step of a 60 Hz frame at this scale.
    const FlipRun run = TurnCard(kit, static_cast<int>(std::lround(420.0f / GetParam())));
    // 180 / 7 is about 25.7, so 26 steps are needed. They would add up to 182 degrees, and the
    // last one is cut to land on 180.
    EXPECT_EQ(run.frames, 26);
    // 12 steps make 84 degrees, 13 make 91.
    EXPECT_EQ(run.swapFrame, 13);
    EXPECT_NEAR(run.yAtEnd, 180.0f, 1e-3f);
}

TEST(Flip, AFirstFrameWithoutGameTimeStillTurnsAndSwapsTheFaces) {
    Kit kit(0.0f);
    const FlipRun run = TurnCard(kit, 420);
    // With no game time, speed times step is zero, so the minimum step alone drives the turn. The
    // count is rounded up because a last partial step still takes a frame.
    EXPECT_EQ(run.frames, static_cast<int>(std::ceil(180.0f / Kovra::Flip::MINIMUM_STEP_DEGREES)));
    EXPECT_GT(run.swapFrame, 0);
}

// --- Arrow scroll and dot wave -------------------------------------------------------------------

TEST_P(AtRunningScale, TheArrowTextureSlidesFromOneToZeroOncePerCycle) {
    Kit kit(GetParam());
    auto material = std::make_shared<Engine::Material>("trajectory");
    auto* arrows = kit.UiNode("Arrows")->gameObject();
    // Kept inactive until the material is assigned, so the scroll is first enabled with its
    // material in place.
    arrows->SetActive(false);
    auto* scroll = arrows->AddComponent<Kovra::TrajectoryArrowAnimation>();
    scroll->trajectoryMat = material;
    arrows->SetActive(true);
    const double start = kit.GameNow();
    std::vector<double> wraps;
    float last = material->mainTextureOffset().x;
    // Activation already moves the texture by one frame of the 0.6 s cycle: at full speed 1 -
    // (1/60) / 0.6, about 0.972.
    EXPECT_NEAR(last, 1.0f - KitTest::kFrame * GetParam() / 0.6f, 1e-4f);
    while (kit.GameNow() - start < 2.0) {
        kit.Frames(1);
        const float now = material->mainTextureOffset().x;
        EXPECT_GE(now, 0.0f);
        EXPECT_LE(now, 1.0f);
        // The offset falls during a cycle, so a rise marks the jump from 0 back to 1.
        if (now > last) wraps.push_back(kit.GameNow() - start);
        last = now;
    }
    // Wraps are due at 0.6, 1.2 and 1.8 s; the fourth, at 2.4 s, lies past the two-second window.
    ASSERT_EQ(wraps.size(), 3u);
    for (std::size_t k = 0; k < wraps.size(); ++k) EXPECT_NEAR(wraps[k], 0.6 * (k + 1), 2 * KitTest::kFrame * GetParam() + 1e-6);
}

TEST_P(AtRunningScale, DotRowsStartAWaveAndEachDotKeepsPulsing) {
    Kit kit(GetParam());
    auto* wave = kit.UiNode("Wave");
    auto* handler = wave->gameObject()->AddComponent<UIEffects::DotHandler>();
    std::vector<UIEffects::DotScaler*> firsts;
    for (int row = 0; row < 3; ++row) {
        UIEffects::rawList list;
        for (int col = 0; col < 2; ++col) {
            auto* dot = Kit::Node("Dot", wave)->gameObject()->AddComponent<UIEffects::DotScaler>();
            dot->image = dot->gameObject()->AddComponent<Engine::UI::Image>();
            dot->time = 0.5f;
            // Dots begin at zero, so the first scale above zero shows that the row's wave has
            // reached them.
            dot->transform()->setLocalScale(Vector3::zero());
            list.dotList.emplace_back(dot);
            if (col == 0) firsts.push_back(dot);
        }
        handler->rawlist.push_back(list);
    }
    // Each row starts its pulse a row delay after the one before.
    std::vector<double> starts(3, -1.0);
    const double start = kit.GameNow();
    while (kit.GameNow() - start < 0.3) {
        kit.Frames(1);
        for (std::size_t r = 0; r < 3; ++r) {
            if (starts[r] < 0 && firsts[r]->transform()->localScale().x > 0.0f) starts[r] = kit.GameNow() - start;
        }
    }
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_NEAR(starts[r], UIEffects::DotHandler::ROW_DELAY * r, 2 * KitTest::kFrame * GetParam() + 1e-6) << "row " << r;
    }
    // A pulse grows and shrinks over twice its time, then starts over: one low point by 1.5 s.
    float peak = 0.0f;
    int restarts = 0;
    float last = firsts[0]->transform()->localScale().x;
    bool shrinking = false;
    while (kit.GameNow() - start < 1.5) {
        kit.Frames(1);
        const float now = firsts[0]->transform()->localScale().x;
        peak = std::max(peak, now);
        // Counts a restart only when growth directly follows a shrinking frame; a frame with no
        // change clears the mark.
        if (shrinking && now > last) ++restarts;
        shrinking = now < last;
        last = now;
    }
    EXPECT_FLOAT_EQ(peak, 1.0f);
    // With a time of 0.5 s, a pulse takes 1 s to grow and shrink. The low point at 1 s falls
    // inside the window, the one at 2 s does not.
    EXPECT_EQ(restarts, 1);
}

INSTANTIATE_TEST_SUITE_P(Clocks, AtRunningScale, ::testing::Values(1.0f, 0.5f), ScaleName);

}  // namespace
