#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "board/player/AimAssistManager.h"
#include "board/player/Striker.h"
#include "core/DataManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/AimAssistView.h"
#include "hud/MatchScreenView.h"
#include "hud/PlacementSliderView.h"
#include "hud/TeamPanelView.h"
#include "hud/TurnIndicator.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/hud/window/support/MatchScreenShot.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TallDisplay.h"
#include "tests/support/WindowRun.h"
#include "tests/support/Xdotool.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;
using Testing::OnePhoneMatch;

constexpr const char* kTitle = "verivi match at full size";
constexpr float kSliderY = -720.0f;  // the slider's row, from the canvas centre
using namespace HudWindow;

MatchScreenView* Screen() { return static_cast<MatchScreenView*>(GameplayUIManager::Instance->gameplayView.get()); }
PlacementSliderView* Slider() { return static_cast<PlacementSliderView*>(Screen()->strikerPowerView.get()); }

// A point given from the canvas centre, as xdotool's window coordinates (origin top-left): the
// window is the canvas, pixel for pixel.
std::string X(float canvasX) { return std::to_string(static_cast<int>(std::lround(540.0f + canvasX))); }
std::string Y(float canvasY) { return std::to_string(static_cast<int>(std::lround(960.0f - canvasY))); }
std::string WindowX(Engine::Vector2 screen) { return std::to_string(static_cast<int>(std::lround(screen.x))); }
std::string WindowY(Engine::Vector2 screen) { return std::to_string(static_cast<int>(std::lround(1920.0f - screen.y))); }

// The person's window at the phone's own size, on a screen that holds all of it.
struct FullSizeWindow : ::testing::Test {
    Testing::TallDisplay display;
    Testing::WindowRun window;

    void SetUp() override {
        ASSERT_EQ(display.error(), "");
        ASSERT_EQ(window.Open(kTitle, {}, 1080, 1920), "");
    }
    void TearDown() override { window.app.reset(); }
    int Run(const std::vector<std::string>& args) { return Testing::Xdotool::RunWhile(*window.app, Testing::Xdotool::Start(args)); }
};

// A black-and-white match of two people on one phone, seen and played in the window.
TEST_F(FullSizeWindow, BothPanelsTheSliderAndItsStrikerAndAPullPassesTheTurn) {
    OnePhoneMatch match(*window.app);
    match.Launch();
    ASSERT_TRUE(match.WaitForAim());
    window.app->StepSeconds(1.0);
    const Engine::Image shot = window.Shot("hud_match_1080x1920.png");
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);
    const auto at = [&](float x, float y) { return Testing::WindowRun::At(shot, OnePhoneMatch::CanvasPoint(x, y)); };

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Panel(k)->players[0].textPlayerNameSide->text, k == 0 ? "Player 1" : "Player 2");
        EXPECT_EQ(Panel(k)->textPoints->text, "0");
        int lettering = 0;
        for (float x = -70; x < 100; x += 2) lettering += Brightness(at(kPanelX[k] + x, kPanelY + 45)) > 110;
        EXPECT_GE(lettering, 8) << "the name is drawn";
        EXPECT_NE(Panel(k)->players[0].imageProfilePic->sprite, nullptr);
    }
    // The shooter's ring full and green; the other panel dimmed.
    const Color32 ring = at(kPanelX[0] + kAvatarX - kRingRadius, kPanelY);
    EXPECT_GT(ring.g, ring.r + 30) << Describe(ring);
    EXPECT_GT(Panel(0)->players[0].imageTimerFill->turnIndicatorImage->fillAmount(), 0.9f);
    EXPECT_LT(Brightness(at(kPanelX[1] + kAvatarX, kPanelY)) + 25, Brightness(at(kPanelX[0] + kAvatarX, kPanelY)));
    // The slider, its handle in the middle wearing the shooter's striker.
    Striker* striker = match.current()->striker;
    ASSERT_NE(striker, nullptr);
    EXPECT_EQ(Slider()->imageStrikerHandle->sprite, striker->mySpriteRenderer->sprite());
    // The handle's light face, in a corner the round striker leaves free, stands out from the groove.
    const Color32 handle = at(-52, kSliderY - 52);
    const Color32 groove = at(-300, kSliderY);
    EXPECT_GT(Brightness(handle), Brightness(groove) + 60) << Describe(handle) << " on " << Describe(groove);

    // A drag of the handle to a quarter of the track: the striker follows, once, on release.
    int overs = 0;
    Slider()->onSliderChangeOver.Add([&] { ++overs; });
    const float startX = striker->transform()->position().x;
    EXPECT_EQ(Run({"search", "--sync", "--name", kTitle, "mousemove", "--window", "%1", X(0), Y(kSliderY), "mousedown", "1",
                   "sleep", "0.1", "mousemove", "--window", "%1", X(-100), Y(kSliderY), "sleep", "0.1", "mousemove", "--window",
                   "%1", X(-205), Y(kSliderY), "sleep", "0.1", "mouseup", "1"}),
              0);
    EXPECT_EQ(overs, 1);
    EXPECT_NEAR(Slider()->value, 0.25f, 0.02f);
    EXPECT_LT(striker->transform()->position().x, startX - 0.5f);
    EXPECT_NEAR(Slider()->sliderPower->rtHandle->anchoredPosition().x, -205.0f, 4.0f);

    // A pull back from the striker shoots it; the turn passes to the other panel's ring.
    BasePlayer* first = match.current();
    const Engine::Vector3 from = striker->transform()->position();
    const Engine::Vector2 press = OnePhoneMatch::Screen(from);
    const Engine::Vector2 pull = OnePhoneMatch::Screen(from + Engine::Vector3{0.2f, -1.9f, 0});
    const Engine::Vector2 half = OnePhoneMatch::Screen(from + Engine::Vector3{0.1f, -0.9f, 0});
    EXPECT_EQ(Run({"search", "--sync", "--name", kTitle, "mousemove", "--window", "%1", WindowX(press), WindowY(press), "mousedown",
                   "1", "sleep", "0.1", "mousemove", "--window", "%1", WindowX(half), WindowY(half), "sleep",
                   "0.1", "mousemove", "--window", "%1", WindowX(pull), WindowY(pull), "sleep", "0.1", "mouseup", "1"}),
              0);
    ASSERT_TRUE(window.app->StepUntil([&] { return match.current() != first && match.WaitForAim(0.1); }, 60 * 20));
    window.app->StepSeconds(0.5);
    window.Shot("hud_match_1080x1920_second_turn.png");
    EXPECT_TRUE(Panel(1)->players[0].imageTimerFill->fillGlow->gameObject()->activeSelf());
    EXPECT_FALSE(Panel(0)->players[0].imageTimerFill->fillGlow->gameObject()->activeSelf());
}

// A match against the computer presented as online: the aim-assist button shows with its cost.
TEST_F(FullSizeWindow, AMatchPresentedAsOnlineShowsTheAimAssistButtonWithItsCost) {
    AiTesting::ComputerMatch match(*window.app);
    DataManager::Instance->revaroPlayerData.aimAssists = 3;
    match.Launch();
    ASSERT_TRUE(window.app->StepUntil([&] { return match.current() == match.person() && match.WaitForAim(0.1); }, 60 * 30));
    // The online-looking launch is not there yet: the running match is switched and its screen set
    // up again as a match start sets it up.
    match.LookOnline();
    Screen()->Init();
    AimAssistManager::RaiseOnAimAssistUpdate();
    window.app->StepSeconds(0.5);
    const Engine::Image shot = window.Shot("hud_match_1080x1920_aim_assist.png");
    ASSERT_FALSE(shot.empty());
    AimAssistView* view = Screen()->aimAssistView.get();
    ASSERT_TRUE(view->IsShown());
    EXPECT_EQ(view->aimAssistCost->text, "Free: 3");
    EXPECT_FALSE(view->gemsImage->gameObject()->activeSelf());
    EXPECT_TRUE(view->aimAssistButton->interactable);
    // The cost is drawn on the button: light strokes on its dark face.
    int lettering = 0;
    for (float x = -50; x < 110; x += 2) lettering += Brightness(Testing::WindowRun::At(shot, OnePhoneMatch::CanvasPoint(370 + x, -880))) > 150;
    EXPECT_GE(lettering, 6) << "the cost is drawn";
}

}  // namespace
