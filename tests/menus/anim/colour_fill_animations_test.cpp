/*
 * Checks where menu fills, fades, tints and glows stand at chosen moments. A test builds its
 * component in a fresh Kit scene, sets the inputs, then either calls it directly or steps frames
 * of 1/60 s and reads back a colour, corner or angle. The linear curve makes the expected value a
 * plain proportion of the time passed, so a frame count can be turned into a result by hand.
 * Components whose fields must be in place from the start are configured inside the AddAuthored
 * callback. The epic card template is static and outlives a Kit, so the test that sets it also
 * clears it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "menus/anim/ColorLerpAnimation.h"
#include "menus/anim/ColorLerpWithCurve.h"
#include "menus/anim/ImageFadeAnimation.h"
#include "menus/anim/ParticleColorChange.h"
#include "menus/anim/ProfileTimerFillGlow.h"
#include "menus/anim/RawImageOffsetAnimation.h"
#include "menus/anim/UIGrayScaleController.h"
#include "menus/anim/UIImageColorLerpAnimation.h"
#include "menus/anim/UIPerfectFill.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using Engine::Color;
using Engine::Vector2;
using KitTest::Kit;

// --- Edge fill -----------------------------------------------------------------------------------

struct FillCase {
    // Chooses which edge the fill pulls in; the opposite edge and the other axis must stay put.
    FillDirection direction;
    // May lie outside 0..1, to show that the corner uses the clamped share.
    float fill;
    // The corner coordinate that moves: 0 lower-left x, 1 lower-left y, 2 upper-right x, 3 upper-right y.
    int moved;
    // Empty share times the total width of 300, negative for upper-right corners: LeftToRight at
    // 0.5 gives -(1 - 0.5) * 300 = -150, and RightToLeft at 0.25 gives 0.75 * 300 = 225.
    float expected;
};

class PerfectFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(PerfectFill, MovesOnlyItsDirectionsCornerByTheClampedShare) {
    Kit kit;
    auto* bar = kit.UiNode("Bar", {300, 40});
    bar->setAnchoredPosition({10, 5});
    auto* fill = bar->gameObject()->AddComponent<UIPerfectFill>();
    // The vertical directions scale by this width too, not by the bar's height of 40: TopToBottom
    // at 0.5 expects 150.
    fill->totalWidth = 300.0f;
    fill->fillDirection = GetParam().direction;
    // Taken after the bar is placed and before Fill, so the three coordinates that must not move
    // have their own starting values to be compared with.
    const float before[4] = {bar->offsetMin().x, bar->offsetMin().y, bar->offsetMax().x, bar->offsetMax().y};
    fill->Fill(GetParam().fill);
    const float after[4] = {bar->offsetMin().x, bar->offsetMin().y, bar->offsetMax().x, bar->offsetMax().y};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(after[k], k == GetParam().moved ? GetParam().expected : before[k], 1e-3f) << "corner coordinate " << k;
    }
    // The field keeps the value as given: after Fill(1.7) it reads 1.7, although the corner moved
    // as for 1.
    EXPECT_EQ(fill->fill, GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, PerfectFill,
    ::testing::Values(FillCase{FillDirection::LeftToRight, 0.0f, 2, -300}, FillCase{FillDirection::LeftToRight, 0.5f, 2, -150},
                      FillCase{FillDirection::LeftToRight, 1.0f, 2, 0}, FillCase{FillDirection::LeftToRight, 1.7f, 2, 0},
                      FillCase{FillDirection::LeftToRight, -1.0f, 2, -300}, FillCase{FillDirection::RightToLeft, 0.25f, 0, 225},
                      FillCase{FillDirection::TopToBottom, 0.5f, 1, 150}, FillCase{FillDirection::TopToBottom, 2.0f, 1, 0},
                      FillCase{FillDirection::BottomToTop, 0.0f, 3, -300}, FillCase{FillDirection::BottomToTop, 0.9f, 3, -30}));

// --- Fades and colour cycles ---------------------------------------------------------------------

TEST(ImageFadeAnimation, AFadeInDuringAFadeOutStartsOverFromTheFadedOutAlpha) {
    Kit kit;
    auto* fade = kit.Add<ImageFadeAnimation>("Hint");
    fade->image = fade->gameObject()->AddComponent<Engine::UI::Image>();
    fade->image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    fade->fadeSpeed = 1.0f;
    // The low end comes first for both directions: fading out runs from 0.9 down to 0.1, fading in
    // from 0.1 up to 0.9.
    fade->alphaRange = {0.1f, 0.9f};
    fade->curve = KitTest::Linear();
    fade->AnimateOut();
    // Half of the one-second fade: 0.9 - 0.8 * 0.5 = 0.5.
    kit.Frames(30);
    EXPECT_NEAR(fade->image->color.a, 0.5f, 0.02f);
    // The first step is taken inside this call, so the alpha can be checked before another frame
    // runs.
    fade->AnimateIn();
    // Its first step is one frame up from 0.1, not from where the fade-out stood.
    EXPECT_NEAR(fade->image->color.a, 0.1f + 0.8f / 60.0f, 1e-4f);
    // Ten frames more than the fade needs, so the alpha must settle on exactly the upper end and
    // not run past it.
    kit.Frames(70);
    EXPECT_NEAR(fade->image->color.a, 0.9f, 1e-5f);
    EXPECT_NEAR(fade->image->color.b, 0.6f, 1e-6f);
    // Sets the alpha directly, outside alphaRange's control, and leaves red, green and blue alone.
    fade->SetAlpha(0.3f);
    EXPECT_EQ(fade->image->color, (Color{0.2f, 0.4f, 0.6f, 0.3f}));
}

TEST(UIImageColorLerpAnimation, PlayingTwiceRunsOneCycleAndStopRestoresTheStartColour) {
    Kit kit;
    auto* cycle = kit.Add<Kovra::Verivi::UIImageColorLerpAnimation>("Glow");
    cycle->animationImage = cycle->gameObject()->AddComponent<Engine::UI::Image>();
    cycle->animationTime = 1.0f;
    cycle->animationStartColor = {0, 0, 0, 1};
    cycle->animationEndColor = {1, 1, 1, 1};
    cycle->animationCurve = KitTest::Linear();
    cycle->PlayAnimation();
    kit.Frames(15);
    // A second play while the first runs starts no cycle of its own (whose colour would lag).
    cycle->PlayAnimation();
    // 30 frames since the first play put the cycle at 0.5; a cycle started by the second play
    // would stand at only 0.25.
    kit.Frames(15);
    EXPECT_EQ(cycle->RunningRoutineCount(), 1u);
    EXPECT_NEAR(cycle->animationImage->color.r, 0.5f, 0.02f);
    // 70 frames in all are 1.17 s, so the second sweep is about 0.17 in, under the 0.25 checked
    // next.
    kit.Frames(40);  // past the end of the cycle: it jumps back and sweeps again
    EXPECT_LT(cycle->animationImage->color.r, 0.25f);
    cycle->StopAnimation();
    EXPECT_EQ(cycle->animationImage->color, cycle->animationStartColor);
    // Further frames show that no routine is left that would write over the restored colour.
    kit.Frames(10);
    EXPECT_EQ(cycle->animationImage->color, cycle->animationStartColor);
}

// One way for a pass to end, with the two flags that choose it and the active and enabled states
// expected afterwards.
struct GradientEndCase {
    const char* name;
    bool useLoop;
    bool disableScript;
    bool objectActive;
    // The component's own flag: it stays true in the Deactivate case, where only the object is
    // switched off.
    bool componentEnabled;
};

class GradientPassEnd : public ::testing::TestWithParam<GradientEndCase> {};

TEST_P(GradientPassEnd, LoopsDisablesItselfOrDeactivatesItsObject) {
    Kit kit;
    auto* glow = kit.AddAuthored<ColorLerpWithCurve>("ProfileGlow", [](ColorLerpWithCurve& c) {
        c.gameObject()->AddComponent<Engine::UI::Image>();
        Engine::Gradient colors;
        // Red turns to blue over the pass while alpha stays 1, so the blue channel reads directly
        // as progress.
        colors.SetKeys({{{1, 0, 0, 1}, 0.0f}, {{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        c.colors = colors;
        c.speed = 1.0f;
        c.animationCurve = KitTest::Linear();
        c.useLoop = GetParam().useLoop;
        c.disableScriptAfterAnimation = GetParam().disableScript;
        // Halfway along the gradient, red is 0.5. A finished pass would otherwise leave red at 0,
        // so the check below can tell the two apart.
        c.onDisableColorPosition = 0.5f;
    });
    kit.Frames(30);
    // The test never assigns myImage; the component finds the Image added in the callback by
    // itself.
    EXPECT_NEAR(glow->myImage->color.b, 0.5f, 0.02f);
    // 70 frames in all take the one-second pass beyond its end, so the chosen ending has happened.
    kit.Frames(40);
    EXPECT_EQ(glow->gameObject()->activeSelf(), GetParam().objectActive);
    EXPECT_EQ(glow->enabled(), GetParam().componentEnabled);
    if (!GetParam().useLoop) {
        EXPECT_NEAR(glow->myImage->color.r, 0.5f, 1e-5f);  // the colour at its disabled position
        // Progress is back at zero once a pass that does not loop has ended.
        EXPECT_EQ(glow->i, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, GradientPassEnd,
                         ::testing::Values(GradientEndCase{"Loop", true, false, true, true},
                                           GradientEndCase{"Disable", false, true, true, false},
                                           GradientEndCase{"Deactivate", false, false, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The parameter says whether the window loops.
class TextureWindow : public ::testing::TestWithParam<bool> {};

TEST_P(TextureWindow, RaisesItsEndOncePerPassThatDoesNotLoopAndNeverWhenLooping) {
    const bool looping = GetParam();
    Kit kit;
    auto* window = kit.AddAuthored<RawImageOffsetAnimation>("Shine", [&](RawImageOffsetAnimation& w) {
        w.gameObject()->AddComponent<Engine::RawImage>();
        w.xOffset = {0.0f, 0.5f};
        w.xScale = {1.0f, 1.0f};
        w.yScale = {1.0f, 1.0f};
        // Two passes a second: 15 frames are 0.25 s, half a pass, which puts x at half of 0.5, or
        // 0.25.
        w.speed = 2.0f;
        w.animationCurve = KitTest::Linear();
        w.useLoop = looping;
        w.disableScriptAfterAnimation = false;
    });
    int ends = 0;
    window->afterAnimaton.Add([&] { ++ends; });
    kit.Frames(15);
    EXPECT_NEAR(window->rawImage->uvRect.x, 0.25f, 0.02f);
    // Two more seconds cover several half-second passes, enough for a repeated end event to show
    // up in the count.
    kit.Frames(120);
    EXPECT_EQ(ends, looping ? 0 : 1);
    // The latch is set by the end of a pass, so a looping window never sets it.
    EXPECT_EQ(window->stop, !looping);
    // A latched window never plays again, whatever starts it.
    window->Animate();
    kit.Frames(120);
    EXPECT_EQ(ends, looping ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Passes, TextureWindow, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Looping" : "Once"); });

TEST(ColorLerpAnimation, BlinksOneAlphaOutRestsHiddenAndFadesBackIn) {
    Kit kit;
    auto* blink = kit.Add<ColorLerpAnimation>("Ring");
    auto* sprite = blink->gameObject()->AddComponent<Engine::SpriteRenderer>();
    sprite->material().setColor({1.0f, 0.8f, 0.2f, 1.0f});
    blink->sprite = sprite;
    // This frame has to run before StartAnimation, or the hiding would fall after the blink had
    // begun.
    kit.Frames(1);  // its first frame hides the sprite
    EXPECT_EQ(sprite->material().color().a, 0.0f);
    blink->StartAnimation();
    EXPECT_EQ(sprite->material().color().a, 1.0f);
    // Only alpha is changed; the material keeps its own tint.
    EXPECT_EQ(sprite->material().color().g, 0.8f);
    // Twenty steps of 0.05 s down to 0, the 0.5 s rest, then twenty steps back to 1.
    const double start = kit.RealNow();
    // Twenty waits of 0.05 s make 1.0 s. The next wait is measured from here, so it covers the 0.5
    // s rest plus 1.0 s of fading in: 1.5 s.
    const double hidden = kit.RealSecondsUntil([&] { return sprite->material().color().a == 0.0f; });
    EXPECT_NEAR(hidden, 1.0, 0.05);
    const double back = kit.RealSecondsUntil([&] { return sprite->material().color().a == 1.0f; });
    EXPECT_NEAR(kit.RealNow() - start, 2.5, 0.05);
    EXPECT_NEAR(back, 1.5, 0.05);
    blink->StopAnimation();
    // A third of a second spans several 0.05 s steps, so a blink still running would have lowered
    // the alpha.
    kit.Frames(20);
    EXPECT_EQ(sprite->material().color().a, 1.0f);
    EXPECT_FALSE(blink->_isAnimate);
}

// --- Grey scale, particle colour and turn ring ---------------------------------------------------

TEST(UIGrayScaleController, WritesItsStrengthIntoTheSharedMaterialOfItsImage) {
    Kit kit;
    // Two images hold this same material, so a strength written for one shows on the other.
    auto shared = std::make_shared<Engine::Material>("grey");
    auto* other = kit.Add<Engine::UI::Image>("OtherIcon");
    other->material = shared;
    auto* controller = kit.AddAuthored<UIEffects::UIGrayScaleController>("LockedIcon", [&](UIEffects::UIGrayScaleController& g) {
        g.gameObject()->AddComponent<Engine::UI::Image>()->material = shared;
        g.strength = 0.8f;
    });
    kit.Frames(1);
    // The controller works on the image's material itself, not on a copy.
    EXPECT_EQ(controller->mat, shared);
    EXPECT_FLOAT_EQ(other->material->GetFloat(UIEffects::UIGrayScaleController::PROPERTY), 0.8f);
    // Changing the field is enough; the next frame carries it into the material without a call.
    controller->strength = 0.0f;
    kit.Frames(1);
    EXPECT_FLOAT_EQ(shared->GetFloat(UIEffects::UIGrayScaleController::PROPERTY), 0.0f);
}

TEST(ParticleColorChange, TintsOnlyForTheEpicCardTemplate) {
    Kit kit;
    auto* hook = kit.Add<UIEffects::ParticleColorChange>("CardShine");
    auto* particles = hook->gameObject()->AddComponent<Engine::ParticleSystem>();
    particles->startColor = Color::white();
    hook->_particleSystem = particles;
    auto* epicTemplate = kit.Add<Engine::CanvasGroup>("EpicCardTemplate");
    auto* otherCard = kit.Add<Engine::CanvasGroup>("RareCard");

    // With no template set, no card is tinted.
    hook->ChangeColor(otherCard);
    EXPECT_EQ(particles->startColor, Color::white());
    UIEffects::ParticleColorChange::epicStrikerCardTemplate = epicTemplate;
    hook->ChangeColor(otherCard);
    EXPECT_EQ(particles->startColor, Color::white());
    // The match is on the very object set as template, and the tint is compared in 8-bit channels.
    hook->ChangeColor(epicTemplate);
    EXPECT_EQ(Engine::Color32::From(particles->startColor), (Engine::Color32{255, 134, 97, 255}));
    // Static state would carry over into later tests and still refer to an object of this Kit.
    UIEffects::ParticleColorChange::epicStrikerCardTemplate = {};
}

TEST(ProfileTimerFillGlow, AFullFillFillsTheRingAndTurnsTheGlowToTheCurvesEndAngle) {
    Kit kit;
    auto* ring = kit.AddAuthored<ProfileTimerFillGlow>("TurnRing", [](ProfileTimerFillGlow& r) {
        auto* fill = r.gameObject()->AddComponent<Engine::UI::Image>();
        fill->type = Engine::ImageType::Filled;
        r.fillImage = fill;
        auto* glow = Kit::Node("Glow", r.transform());
        // A starting angle that neither check expects, so Fill must set the angle rather than add
        // to it.
        glow->setLocalEulerAngles({0, 0, 12});
        r.glow = glow;
        r.rotationPoints = {-90.0f, 270.0f};
        r.animationCurve = KitTest::Linear();
    });
    // Euler angles read back in 0..360.
    const auto glowAngle = [&] { return std::fmod(ring->glow->localEulerAngles().z + 360.0f + 180.0f, 360.0f) - 180.0f; };
    ring->Fill(0.25f);
    EXPECT_FLOAT_EQ(ring->fillImage->fillAmount(), 0.25f);
    // A quarter of the way from -90 to 270 is -90 + 360 * 0.25 = 0.
    EXPECT_NEAR(glowAngle(), 0.0f, 1e-3f);
    ring->Fill(1.0f);
    EXPECT_FLOAT_EQ(ring->fillImage->fillAmount(), 1.0f);
    EXPECT_NEAR(glowAngle(), -90.0f, 1e-3f);
}

}  // namespace
