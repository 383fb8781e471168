#include <gtest/gtest.h>

#include <memory>

#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/assets/AssetManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/PlacementSliderView.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Testing::OnePhoneMatch;

constexpr float kSliderY = -720.0f;  // the slider's row, from the canvas centre
constexpr float kHalfTrack = PlacementSliderView::TRACK_WIDTH / 2.0f;

PlacementSliderView* Slider() {
    return static_cast<PlacementSliderView*>(GameplayUIManager::Instance->gameplayView->strikerPowerView.get());
}

// The slider of the real match scene, a one-phone match at its first aim, touched through the
// input and the scene's event system as a finger touches it.
struct SliderScene : ::testing::Test {
    std::unique_ptr<Testing::TestApp> app;
    std::unique_ptr<OnePhoneMatch> match;
    std::unique_ptr<Testing::ScriptedInput> input;
    int overs = 0;

    void SetUp() override {
        app = std::make_unique<Testing::TestApp>();
        match = std::make_unique<OnePhoneMatch>(*app);
        input = std::make_unique<Testing::ScriptedInput>();
        // The player's records, which hold the tap-to-place setting, as the start-up makes them.
        Engine::GameObject* records = Engine::GameObject::Create("DataManager");
        records->AddComponent<DDOL>();
        records->AddComponent<DataManager>();
        match->Launch();
        ASSERT_TRUE(match->WaitForAim());
        Slider()->onSliderChangeOver.Add([this] { ++overs; });
    }
    void TearDown() override {
        input.reset();
        match.reset();
        app.reset();
    }
    float StrikerX() const { return match->current()->striker->transform()->position().x; }
    float HandleX() const { return Slider()->sliderPower->rtHandle->anchoredPosition().x; }
    // Presses at `from`, drags through `to` in two moves and lets go there, a frame each.
    void Slide(float from, float to) {
        input->Press(OnePhoneMatch::CanvasPoint(from, kSliderY));
        app->Step();
        input->MoveTo(OnePhoneMatch::CanvasPoint((from + to) / 2.0f, kSliderY));
        app->Step();
        input->MoveTo(OnePhoneMatch::CanvasPoint(to, kSliderY));
        app->Step();
        input->Release(OnePhoneMatch::CanvasPoint(to, kSliderY));
        app->Step(2);
    }
};

TEST_F(SliderScene, DraggingTheHandleMovesTheStrikerWithItAndEndsOnceOnRelease) {
    const float start = StrikerX();
    std::vector<float> seen;
    input->Press(OnePhoneMatch::CanvasPoint(0, kSliderY));
    app->Step();
    EXPECT_TRUE(Slider()->sliderPower->isPointerDown);
    for (const float x : {100.0f, 200.0f, 300.0f}) {
        input->MoveTo(OnePhoneMatch::CanvasPoint(x, kSliderY));
        app->Step();
        seen.push_back(StrikerX());
        EXPECT_NEAR(HandleX(), x, 2.0f);
    }
    // The striker follows the finger step by step, not only at the end.
    EXPECT_GT(seen[0], start);
    EXPECT_GT(seen[1], seen[0]);
    EXPECT_GT(seen[2], seen[1]);
    EXPECT_EQ(overs, 0);
    // Past the track's end the handle stops at it.
    input->MoveTo(OnePhoneMatch::CanvasPoint(kHalfTrack + 200.0f, kSliderY));
    app->Step();
    input->Release(OnePhoneMatch::CanvasPoint(kHalfTrack + 200.0f, kSliderY));
    app->Step(2);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(Slider()->sliderPower->isPointerDown);
    EXPECT_NEAR(HandleX(), kHalfTrack, 1.0f);
    EXPECT_FLOAT_EQ(Slider()->value, 1.0f);
}

TEST_F(SliderScene, TheTrackPlacesTheStrikerOnlyWhileTapToPlaceIsOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        ASSERT_TRUE(DataManager::Instance);
        DataManager::Instance->TapToPlaceStriker(on);
        Slider()->SetSliderPosAt(0.5f);
        const int oversBefore = overs;
        const float before = StrikerX();
        // A touch on the track well left of the handle.
        Slide(-300.0f, -300.0f);
        EXPECT_EQ(overs - oversBefore, on ? 1 : 0);
        if (on) {
            EXPECT_NEAR(HandleX(), -300.0f, 2.0f);
            EXPECT_LT(StrikerX(), before - 0.5f);
        } else {
            EXPECT_NEAR(HandleX(), 0.0f, 1.0f);
            EXPECT_FLOAT_EQ(StrikerX(), before);
        }
    }
}

// A finger still down on the handle when the turn runs out is let go by the turn's end, so the
// next turn's first touch is a fresh press again.
TEST_F(SliderScene, TheTurnsEndLetsGoOfAPressStillHeld) {
    BasePlayer* first = match->current();
    input->Press(OnePhoneMatch::CanvasPoint(0, kSliderY));
    app->Step();
    ASSERT_TRUE(Slider()->sliderPower->isPointerDown);
    app->StepWith([this] { match->mode()->AddTime(-1000.0f); });
    ASSERT_TRUE(app->StepUntil([&] { return match->current() != first; }, 60 * 10));
    EXPECT_FALSE(Slider()->sliderPower->isPointerDown);
    input->Release(OnePhoneMatch::CanvasPoint(0, kSliderY));
    app->Step();
    ASSERT_TRUE(match->WaitForAim());
    const int oversBefore = overs;
    Slide(0.0f, -200.0f);
    EXPECT_EQ(overs - oversBefore, 1);
    EXPECT_NEAR(HandleX(), -200.0f, 2.0f);
}

}  // namespace

namespace {

// The track wears the room's authored picture, refreshed by each sprite update while the slider is
// shown; without one the drawn groove stays.
TEST_F(SliderScene, TheTrackTakesTheAuthoredPictureOnEachSpriteUpdateWhileShown) {
    Engine::UI::Image* groove = Slider()->sliderPower->sliderBg.get();
    ASSERT_NE(groove, nullptr);
    const Engine::SpritePtr drawn = groove->sprite;
    auto* assets = Engine::GameObject::Create("AssetManager")->AddComponent<AssetManager>();
    app->StepWith([] { EventManager::RaiseOnGameplaySpriteUpdate(); });
    EXPECT_EQ(groove->sprite, drawn);

    const Engine::SpritePtr first = Engine::Sprite::Create(nullptr);
    const Engine::SpritePtr second = Engine::Sprite::Create(nullptr);
    assets->powerSliderBgSprites = {first};
    app->StepWith([] { EventManager::RaiseOnGameplaySpriteUpdate(); });
    EXPECT_EQ(groove->sprite, first);
    // Hidden, the slider leaves its picture alone until it is shown for a turn again.
    app->StepWith([] { Slider()->HideView(); });
    assets->powerSliderBgSprites = {second};
    app->StepWith([] { EventManager::RaiseOnGameplaySpriteUpdate(); });
    EXPECT_EQ(groove->sprite, first);
    app->StepWith([] { Slider()->ShowView(true, nullptr); });
    EXPECT_EQ(groove->sprite, second);
}

}  // namespace
