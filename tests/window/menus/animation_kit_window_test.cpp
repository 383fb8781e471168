/*
 * Loads the animation kit scene into a real window and judges it by the colours of single
 * screenshot pixels. The fixture opens the window, adds the interface and animation systems, then
 * registers and loads the scene. The test steps time forward, takes a shot before the popups, one
 * with both open and one after a real Escape key press, and compares the same canvas points
 * between them. The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InterfaceSystems.h"
#include "menus/showcase/AnimationKitScene.h"
#include "tests/support/TestApp.h"
#include "tests/support/WindowRun.h"
#include "tests/support/Xdotool.h"

namespace {

namespace Kit = Kovra::Verivi::Showcase;
using Engine::Color32;
using Engine::Vector2;

// xdotool finds the window by this title, so opening and searching must share it.
constexpr const char* kTitle = "verivi animation kit window test";

std::string Describe(Color32 c) {
    std::ostringstream s;
    // int{} makes each channel stream as a number; a byte-sized channel would print as a
    // character.
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

// The weights add up to 256, so the shift keeps the result within 0 to 255; pure green gives 150 *
// 255 >> 8 = 149.
int Luma(Color32 c) { return (c.r * 77 + c.g * 150 + c.b * 29) >> 8; }
bool IsCream(Color32 c) { return c.r > 200 && c.g > 190 && c.b > 150; }
// Green must lead both other channels, so cream, bright in all three, cannot pass as a filled bar.
bool IsBarGreen(Color32 c) { return c.g > 160 && c.g > c.r + 60 && c.g > c.b + 60; }
bool IsPanelTeal(Color32 c) { return c.g > c.r + 40 && c.b > c.r + 40 && c.g > 70; }

class AnimationKitInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Open returns an error text, empty on success; a failed assert here keeps the test body
        // from running.
        ASSERT_EQ(window.Open(kTitle), "");
        app = window.app.get();
        Engine::InstallInterface(app->app());
        app->app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        Engine::SceneManager::Register(Kit::SCENE_NAME, Kit::BUILD_INDEX, Kit::BuildAnimationKitScene);
        Engine::SceneManager::LoadSceneAsync(Kit::SCENE_NAME);
    }

    Engine::Image Shot(const char* file) {
        Engine::Image image = window.Shot(file);
        EXPECT_FALSE(image.empty()) << "no screenshot for " << file;
        return image;
    }
    // The screenshot's pixel under a canvas point (1080 × 1920, from its centre, y up).
    static Color32 At(const Engine::Image& image, Vector2 canvas) {
        // Moves the origin from the centre to the bottom-left corner: (-480, 830) becomes (60,
        // 1790).
        return Testing::WindowRun::At(image, {540.0f + canvas.x, 960.0f + canvas.y});
    }
    void StepSeconds(double seconds) { app->StepSeconds(seconds); }

    Testing::WindowRun window;
    // Borrowed from window.app, which owns it; null until SetUp has run.
    Testing::TestApp* app = nullptr;
};

TEST_F(AnimationKitInWindow, BothPopupsOverTheDimmedCardsAndTheBackKeyClosesTheSlidingPanel) {
    // Before any popup: the backdrop between the title and the first cards, undimmed.
    StepSeconds(0.3);
    const Vector2 backdrop{-480, 830};
    const Color32 bright = At(Shot("animation_kit_before_popups.png"), backdrop);

    // 0.3 s have already been stepped, so this lands on POPUPS_SHOWN_AT in total.
    StepSeconds(Kit::POPUPS_SHOWN_AT - 0.3);
    const Engine::Image shown = Shot("animation_kit_window.png");
    ASSERT_EQ(shown.width, 540);
    ASSERT_EQ(shown.height, 960);
    const Color32 dimmed = At(shown, backdrop);
    EXPECT_GT(Luma(bright), 25) << Describe(bright);
    EXPECT_LT(Luma(dimmed), Luma(bright) / 2) << "the backdrop should be dimmed: " << Describe(dimmed) << " was " << Describe(bright);

    // The reward popup's body at full size: its cream reaches its edges.
    const float halfWidth = Kit::REWARD_BODY_SIZE.x * 0.5f - 24.0f;
    // The points lie 24 units inside each edge, so a body still scaling up would miss them.
    for (float x : {-halfWidth, halfWidth}) {
        const Color32 c = At(shown, {Kit::REWARD_BODY_AT.x + x, Kit::REWARD_BODY_AT.y + 60});
        EXPECT_TRUE(IsCream(c)) << "reward body at x " << x << ": " << Describe(c);
    }
    // Its bar half filled: green over the left half, not over the right.
    const Color32 filled = At(shown, {-Kit::REWARD_BAR_WIDTH * 0.25f, Kit::REWARD_BAR_Y});
    // The two reads sit mid-half, so together they only pin the fill between a quarter and three
    // quarters.
    const Color32 empty = At(shown, {Kit::REWARD_BAR_WIDTH * 0.25f, Kit::REWARD_BAR_Y});
    EXPECT_TRUE(IsBarGreen(filled)) << Describe(filled);
    EXPECT_FALSE(IsBarGreen(empty)) << Describe(empty);

    // The sliding panel rests at its centre, at full size.
    const float panelTop = Kit::PAUSE_PANEL_AT.y + Kit::PAUSE_PANEL_SIZE.y * 0.5f;
    const float panelHalf = Kit::PAUSE_PANEL_SIZE.x * 0.5f - 24.0f;
    const Vector2 panelPoints[] = {{-panelHalf, panelTop - 30}, {panelHalf, panelTop - 30}, {0, panelTop - 30},
                                   {-panelHalf, Kit::PAUSE_PANEL_AT.y - 120}};
    for (Vector2 p : panelPoints) {
        const Color32 c = At(shown, p);
        EXPECT_TRUE(IsPanelTeal(c)) << "pause panel at (" << p.x << ", " << p.y << "): " << Describe(c);
    }
    // Bounds the panel from above: one resting too high or drawn too large would still cover all
    // the points checked before.
    const Color32 above = At(shown, {0, panelTop + 30});
    EXPECT_FALSE(IsPanelTeal(above)) << "above the pause panel: " << Describe(above);

    // The back key, sent to the window.
    const pid_t back = Testing::Xdotool::Start({"search", "--sync", "--name", kTitle, "windowfocus", "--sync", "%1", "key", "Escape"});
    ASSERT_GT(back, 0) << "xdotool could not be started";
    // The app keeps stepping while xdotool runs, so the window can take the key; 0 is its success
    // exit code.
    EXPECT_EQ(Testing::Xdotool::RunWhile(*app, back), 0);
    StepSeconds(0.6);
    const Engine::Image closed = Shot("animation_kit_after_back.png");
    // Reuses the points that showed teal earlier, so a miss means the panel left.
    for (Vector2 p : panelPoints) {
        const Color32 c = At(closed, p);
        EXPECT_FALSE(IsPanelTeal(c)) << "the pause panel should be gone at (" << p.x << ", " << p.y << "): " << Describe(c);
    }
    // The reward popup has no back key of its own: it stays.
    EXPECT_TRUE(IsCream(At(closed, {Kit::REWARD_BODY_AT.x + halfWidth, Kit::REWARD_BODY_AT.y + 60})));
}

}  // namespace
