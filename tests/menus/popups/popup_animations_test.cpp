/*
 * Steps two kinds of popup animation frame by frame, checking when each stage happens and what
 * state it leaves, then checks the authored animation data. InOutPopup and SlidingPanel build
 * hidden popups with simple linear curves, so progress can be worked out from elapsed time. The
 * kit's parameter scales the game clock while the tests measure real time, which shows which waits
 * follow which clock. Tests sample state before stepping a frame, so time zero means the effect
 * happened inside the call itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/PopUpAnimation.h"
#include "menus/anim/PopUpAnimationDataSO.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using Engine::Vector3;
using Kovra::Verivi::PopUpAnimation;
using Kovra::Verivi::PopUpAnimationDataSO;
using Kovra::Verivi::PopUpInOutAnimation;
using KitTest::Kit;

// Exact comparison works because the parameters are the same literals. Any value other than 1 and
// 0 becomes "Half", so a further scale needs its own name here: test names within a suite must be
// unique.
std::string ScaleName(const ::testing::TestParamInfo<float>& p) {
    return p.param == 1.0f ? "Normal" : p.param == 0.0f ? "Paused" : "Half";
}

std::shared_ptr<PopUpAnimationDataSO> TestData() {
    auto data = std::make_shared<PopUpAnimationDataSO>();
    // In each pair x serves the show and y the hide. Parts start 0.1 s apart both ways, but one
    // grows in 0.3 s and shrinks in 0.25 s.
    data->interval = {0.1f, 0.1f};
    data->speed = {0.3f, 0.25f};
    data->startScale = {0, 0, 1};
    data->endScale = {1, 1, 1};
    data->xInCurve = data->yInCurve = data->xOutCurve = data->yOutCurve = KitTest::Linear();
    Engine::Gradient dim;
    // The colour keys stay black while the alpha keys climb from 0 to 0.7, the value the tests
    // expect of a fully shown background.
    dim.SetKeys({{{0, 0, 0, 1}, 0.0f}, {{0, 0, 0, 1}, 1.0f}}, {{0.0f, 0.0f}, {0.7f, 1.0f}});
    data->bgColor = dim;
    data->bgSpeed = {0.4f, 0.4f};
    return data;
}

// A popup with a dim background, a tap blocker and `parts` parts, hidden.
struct InOutPopup {
    PopUpInOutAnimation* popup = nullptr;
    std::vector<Engine::RectTransform*> parts;

    InOutPopup(Kit& kit, int partCount) {
        // The callback runs before AddHidden returns, while the popup member is still null, so the
        // setup has to go through p. InitPopup comes last, once the groups, images and parts are
        // in place.
        popup = kit.AddHidden<PopUpInOutAnimation>("Popup", [&](PopUpInOutAnimation& p) {
            p._popUpAnimationDataSO = TestData();
            p._popUpCanvasGroup = p.gameObject()->AddComponent<Engine::CanvasGroup>();
            p._blackBG = Kit::Node("Background", p.transform())->gameObject()->AddComponent<Engine::UI::Image>();
            p._tapBlockerImage = Kit::Node("TapBlocker", p.transform())->gameObject()->AddComponent<Engine::UI::Image>();
            for (int k = 0; k < partCount; ++k) {
                parts.push_back(Kit::Node("Part" + std::to_string(k), p.transform()));
                p._objects.emplace_back(parts.back());
            }
        });
        popup->InitPopup();
    }
    // This and Blocking swap during a show: the tap blocker is active and the group not
    // interactable until the show completes, then the reverse.
    bool Interactable() const { return popup->_popUpCanvasGroup->interactable; }
    bool Blocking() const { return popup->_tapBlockerImage->gameObject()->activeSelf(); }
};

// A wait of `seconds` measured on frames: it ends on the first frame at or after its time, so it is
// never early and at most one frame late.
void ExpectWaited(double measured, double seconds, const std::string& what) {
    // The 1e-6 on both sides absorbs rounding in the summed frame times.
    EXPECT_GE(measured, seconds - 1e-6) << what;
    EXPECT_LE(measured, seconds + KitTest::kFrame + 1e-6) << what;
}

class InOutTimeline : public ::testing::TestWithParam<float> {};

// With three parts the starts fall at about 0, 0.1 and 0.2 s, and the popup becomes interactable a
// little after 0.3 s. These are real seconds, the same at every scale, even with the game clock
// stopped.
TEST_P(InOutTimeline, PartsStartAnIntervalApartAndThePopupIsInteractableAFrameAfterTheLastInterval) {
    Kit kit(GetParam());
    InOutPopup p(kit, 3);
    int completions = 0;
    const double start = kit.RealNow();
    p.popup->ShowView([&] { ++completions; });
    EXPECT_TRUE(p.popup->gameObject()->activeSelf());
    EXPECT_TRUE(p.Blocking());
    EXPECT_FALSE(p.Interactable());
    std::vector<double> began(3, -1.0);
    double interactableAt = -1;
    float thirdAtCompletion = -1;
    for (int frame = 0; frame <= 60; ++frame) {
        for (std::size_t k = 0; k < 3; ++k) {
            // The -1 marks a part not yet seen moving, so just the first sighting is recorded.
            // Part 0 is already above zero scale before any frame is stepped, hence the exact 0.0
            // expected below.
            if (began[k] < 0 && p.parts[k]->localScale().x > 0.0f) began[k] = kit.RealNow() - start;
        }
        if (interactableAt < 0 && p.Interactable()) {
            interactableAt = kit.RealNow() - start;
            thirdAtCompletion = p.parts[2]->localScale().x;
            // The completion callback has already run by the time the group is seen to be
            // interactable.
            EXPECT_EQ(completions, 1);
            EXPECT_FALSE(p.Blocking());
        }
        kit.Frames(1);
    }
    // On stepped frames a wait ends on the first frame at or after its time.
    EXPECT_EQ(began[0], 0.0);
    for (std::size_t k = 1; k < 3; ++k) ExpectWaited(began[k] - began[k - 1], 0.1, "part " + std::to_string(k));
    // One frame after the last interval.
    ExpectWaited(interactableAt - began[2], 0.1 + KitTest::kFrame, "interactable");
    // The last part is still growing when the popup becomes interactable.
    EXPECT_GT(thirdAtCompletion, 0.0f);
    // The third part has had 0.1 s and a frame or two of its 0.3 s growth, a little over a third
    // on a linear curve, so 0.7 leaves room.
    EXPECT_LT(thirdAtCompletion, 0.7f);
    for (auto* part : p.parts) EXPECT_FLOAT_EQ(part->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(p.popup->_blackBG->color.a, 0.7f);
    EXPECT_FLOAT_EQ(p.popup->_popUpCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(completions, 1);
}

// Part 2 shrinks at 0, part 1 at about 0.1 s and part 0 at about 0.2 s, together with the
// background. The popup goes 0.1 + 0.25 s after that, near 0.55 s in all.
TEST_P(InOutTimeline, TheHideShrinksLastPartFirstAndDeactivatesAfterTheLastIntervalAndSpeed) {
    Kit kit(GetParam());
    InOutPopup p(kit, 3);
    p.popup->ShowView(nullptr);
    kit.Frames(60);
    int completions = 0;
    bool activeAtCompletion = false;
    const double start = kit.RealNow();
    p.popup->HideView([&] {
        ++completions;
        // Recorded inside the callback because the order matters: it runs while the popup is still
        // active, before the deactivation.
        activeAtCompletion = p.popup->gameObject()->activeSelf();
    });
    std::vector<double> shrank(3, -1.0);
    double backgroundFades = -1, goneAt = -1;
    // The frame limit stops a popup that never goes away from hanging the test. goneAt then stays
    // -1 and the deactivation check fails.
    for (int frame = 0; frame <= 60 && goneAt < 0; ++frame) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (shrank[k] < 0 && p.parts[k]->localScale().x < 1.0f) shrank[k] = kit.RealNow() - start;
        }
        if (backgroundFades < 0 && p.popup->_blackBG->color.a < 0.7f) backgroundFades = kit.RealNow() - start;
        if (!p.popup->gameObject()->activeSelf()) goneAt = kit.RealNow() - start;
        kit.Frames(1);
    }
    EXPECT_EQ(shrank[2], 0.0);
    ExpectWaited(shrank[1] - shrank[2], 0.1, "part 1");
    ExpectWaited(shrank[0] - shrank[1], 0.1, "part 0");
    EXPECT_EQ(backgroundFades, shrank[0]);
    ExpectWaited(goneAt - shrank[0], 0.1 + 0.25, "deactivation");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(activeAtCompletion);
    // The parts wait, hidden and active, for the next show.
    for (auto* part : p.parts) {
        EXPECT_EQ(part->localScale().x, 0.0f);
        EXPECT_TRUE(part->gameObject()->activeSelf());
    }
}

// With no parts there are no intervals to wait for. The show still needs one frame before its
// callback, but the hide calls back and deactivates within the HideView call.
TEST_P(InOutTimeline, WithoutPartsTheShowEndsAFrameLaterAndTheHideAtOnce) {
    Kit kit(GetParam());
    InOutPopup p(kit, 0);
    int shows = 0, hides = 0;
    p.popup->ShowView([&] { ++shows; });
    EXPECT_EQ(shows, 0);
    kit.Frames(1);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(p.Interactable());
    p.popup->HideView([&] { ++hides; });
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(p.popup->gameObject()->activeSelf());
    // A hidden popup never calls back.
    p.popup->HideView([&] { ++hides; });
    kit.Frames(30);
    EXPECT_EQ(hides, 1);
}

INSTANTIATE_TEST_SUITE_P(Clocks, InOutTimeline, ::testing::Values(1.0f, 0.5f, 0.0f), ScaleName);

TEST(PopUpInOutAnimation, ADirectActivationPlaysTheShowAndAHideDuringTheShowEndsItHidden) {
    Kit kit;
    InOutPopup p(kit, 2);
    p.popup->gameObject()->SetActive(true);
    EXPECT_TRUE(p.Blocking());
    kit.Frames(3);
    EXPECT_GT(p.parts[0]->localScale().x, 0.0f);
    int shows = 0;
    // Asked for while the show begun by the activation is under way; its callback still runs
    // exactly once.
    p.popup->ShowView([&] { ++shows; });
    kit.Frames(2);
    // Neither sequence cancels the other: the show still completes during the hide, and the
    // hide's end deactivates the popup all the same.
    p.popup->HideView();
    kit.Frames(60);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(p.popup->gameObject()->activeSelf());
}

TEST(PopUpInOutAnimation, WithoutFxThePartsGoAtOnceAndThePopupStays) {
    Kit kit;
    InOutPopup p(kit, 2);
    p.popup->ShowView(nullptr);
    kit.Frames(30);
    int calls = 0;
    // HideView leaves the parts active at zero scale and deactivates the popup. This does the
    // opposite, and calls back before it returns.
    p.popup->OnHideViewWithoutFX([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    for (auto* part : p.parts) EXPECT_FALSE(part->gameObject()->activeSelf());
    EXPECT_TRUE(p.popup->gameObject()->activeSelf());
}

// --- Sliding popup -------------------------------------------------------------------------------

PopUpAnimation* SlidingPanel(Kit& kit, const std::string& name = "Pause") {
    // The content enters from y -1200, rests at 0 and leaves to 1200, so its position tells the
    // stage. Constant scale keeps size out of it, and the linear slide covers 1200 units in 0.4 s.
    return kit.AddHidden<PopUpAnimation>(name, [](PopUpAnimation& p) {
        auto* content = Kit::Node("Content", p.transform());
        content->gameObject()->AddComponent<Engine::CanvasGroup>();
        p.objectContent = content->gameObject();
        p.objectContentDefaultPos = {0, -1200, 0};
        p.objectCenterPos = {0, 0, 0};
        p.objectContentHidePos = {0, 1200, 0};
        p.animationTime = 0.4f;
        p.curveMovement = KitTest::Linear();
        p.curveScale = KitTest::Constant(1.0f);
        p.curveAlpha = KitTest::Linear();
        p.startDelay = 0.5f;
    });
}

Engine::Vector2 ContentAt(const PopUpAnimation* p) { return p->rectTransform->anchoredPosition(); }

class SlideTimeline : public ::testing::TestWithParam<float> {};

TEST_P(SlideTimeline, TheStartDelayFollowsTheGameClockAndTheSlideTheRealOne) {
    Kit kit(GetParam());
    PopUpAnimation* panel = SlidingPanel(kit);
    int finished = 0;
    panel->RegisterAction([&] { ++finished; });
    const double start = kit.RealNow();
    panel->ShowView("");
    EXPECT_EQ(ContentAt(panel), (Engine::Vector2{0, -1200}));
    const double moves = kit.RealSecondsUntil([&] { return ContentAt(panel).y != -1200.0f; });
    // The delay is 0.5 s of game time: 0.5 real seconds at scale 1, but 0.5 / 0.5 = 1 second at
    // half speed. The slide below takes 0.4 s at both.
    EXPECT_NEAR(moves, 0.5 / GetParam(), KitTest::kFrame + 1e-6);
    kit.RealSecondsUntil([&] { return finished > 0; });
    // Movement is first noticed when the slide has already advanced, so what remains may be up to
    // two frames short of 0.4 s but not longer.
    EXPECT_NEAR(kit.RealNow() - start - moves, 0.4 - KitTest::kFrame, KitTest::kFrame + 1e-6);
    EXPECT_EQ(ContentAt(panel), (Engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(panel->cg->alpha, 1.0f);
    kit.Frames(30);
    EXPECT_EQ(finished, 1);

    // The hide slides on to the hide point on real time and then deactivates.
    panel->HideView();
    const double gone = kit.RealSecondsUntil([&] { return !panel->gameObject()->activeSelf(); });
    EXPECT_NEAR(gone, 0.4 - KitTest::kFrame, KitTest::kFrame + 1e-6);
    EXPECT_EQ(ContentAt(panel), (Engine::Vector2{0, 1200}));
}

// Scale 0 is left out: on a stopped game clock the start delay would never end, and the expected
// time divides by the scale.
INSTANTIATE_TEST_SUITE_P(Clocks, SlideTimeline, ::testing::Values(1.0f, 0.5f), ScaleName);

class SlidingPanels : public ::testing::TestWithParam<float> {};

// The flag is static, so whichever panel changed last decides it. Code that reads it can't
// conclude that no panel is open.
TEST_P(SlidingPanels, OnePanelFlagForAllOfThem) {
    Kit kit(GetParam());
    PopUpAnimation* pause = SlidingPanel(kit, "Pause");
    PopUpAnimation* chat = SlidingPanel(kit, "Chat");
    int closes = 0;
    pause->onCloseAction = [&] { ++closes; };
    pause->ShowView("");
    chat->ShowView("");
    EXPECT_TRUE(PopUpAnimation::isPanelOn);
    pause->gameObject()->SetActive(false);
    // The other popup is still open, yet the one flag says none is.
    EXPECT_TRUE(chat->gameObject()->activeSelf());
    EXPECT_FALSE(PopUpAnimation::isPanelOn);
    EXPECT_EQ(closes, 1);
    pause->ShowView("");
    pause->gameObject()->SetActive(false);
    // The close action is spent by its first run: showing and deactivating the panel again leaves
    // the count at 1.
    EXPECT_EQ(closes, 1);
}

TEST_P(SlidingPanels, TheBackKeyClosesItOnlyWhenItMayAndASecondShowDoesNothing) {
    Kit kit(GetParam());
    PopUpAnimation* panel = SlidingPanel(kit);
    // The delay follows the game clock, so without this the slide would never start in the run at
    // scale 0.
    panel->startDelay = 0.0f;
    panel->canBeBack = false;
    panel->ShowView("");
    kit.Frames(40);
    kit.input.Key(Engine::KeyCode::Escape);
    kit.Frames(40);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->isHideViewCall);

    // Shown already: a second show changes nothing, not even where the content is.
    panel->ShowView("");
    // A show that started over would have put the content back at y -1200.
    EXPECT_EQ(ContentAt(panel), (Engine::Vector2{0, 0}));

    panel->canBeBack = true;
    kit.input.Key(Engine::KeyCode::Escape);
    // One frame is enough for the key to begin the hide; the panel stays active until the slide
    // out has ended.
    kit.Frames(1);
    EXPECT_TRUE(panel->isHideViewCall);
    kit.Frames(40);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Clocks, SlidingPanels, ::testing::Values(1.0f, 0.5f, 0.0f), ScaleName);

TEST(PopUpAnimation, ADirectActivationSlidesInToo) {
    Kit kit;
    PopUpAnimation* panel = SlidingPanel(kit);
    panel->startDelay = 0.0f;
    panel->gameObject()->SetActive(true);
    // Activation alone initialises the panel, with no ShowView call before it.
    EXPECT_TRUE(panel->isInit);
    kit.Frames(40);
    EXPECT_EQ(ContentAt(panel), (Engine::Vector2{0, 0}));
}

// --- Authored defaults ---------------------------------------------------------------------------

TEST(AuthoredPopupData, TheMenuAssetIsReadOnceWithItsNamedCurvesAndShared) {
    auto menu = PopUpAnimationDataSO::Load("menu");
    ASSERT_NE(menu, nullptr);
    // Both loads give the same object, so a change made through one pointer shows through the
    // other. The timing tests above build their own data instead.
    EXPECT_EQ(PopUpAnimationDataSO::Load("menu"), menu);
    EXPECT_GT(menu->interval.x, 0.0f);
    // A part takes longer to grow than the gap before the next one starts, so neighbouring parts
    // overlap.
    EXPECT_GT(menu->speed.x, menu->interval.x);
    EXPECT_EQ(menu->canvasAlpha, (Engine::Vector2{0, 1}));
    // Ease-out-back overshoots before it settles at 1.
    EXPECT_GT(menu->xInCurve.Evaluate(0.6f), 1.05f);
    EXPECT_FLOAT_EQ(menu->xInCurve.Evaluate(1.0f), 1.0f);
    EXPECT_LT(menu->bgColor.Evaluate(0.0f).a, 0.01f);
    EXPECT_GT(menu->bgColor.Evaluate(1.0f).a, 0.5f);
    // An unknown asset name gives null, unlike an unknown curve name, which gets a substitute.
    EXPECT_EQ(PopUpAnimationDataSO::Load("no such popup"), nullptr);
}

TEST(AuthoredPopupData, TheLibraryNamesItsCurvesAndGradients) {
    using Kovra::Verivi::AnimationLibrary;
    // Since Curve answers for missing names too, HasCurve is what tells a real name from a
    // misspelt one.
    for (const char* name : {"linear", "smoothstep", "easeOutBack", "pulse", "decay"}) EXPECT_TRUE(AnimationLibrary::HasCurve(name)) << name;
    for (const char* name : {"popupBackground", "profileGlow", "turnTime"}) EXPECT_TRUE(AnimationLibrary::HasGradient(name)) << name;
    // Smoothstep at a half is 3 * 0.25 - 2 * 0.125 = 0.5.
    EXPECT_FLOAT_EQ(AnimationLibrary::Curve("smoothstep").Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(AnimationLibrary::Curve("linear").Evaluate(0.25f), 0.25f);
    // A name the assets lack still gives a curve that rises to its end.
    EXPECT_FLOAT_EQ(AnimationLibrary::Curve("nonexistent").Evaluate(1.0f), 1.0f);
}

}  // namespace
