/*
 * Drives a slider by calling its press, drag and release handlers directly with made-up pointer
 * positions, then checks its value, its handle and the events it raised. SliderRig builds the
 * canvas, track, handle and settings a slider needs and records what its listeners receive. A
 * position becomes a value by its place along the track, so on a 600-wide track x = -150 gives
 * (-150 + 300) / 600 = 0.25. Tests that need clean counts for a case build a fresh rig for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/views/SliderCustom.h"
#include "core/DataManager.h"
#include "engine/input/Input.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestApp.h"

namespace {

using Kovra::Verivi::DataManager;
using Kovra::Verivi::SliderCustom;

constexpr float kScreenW = 1080.0f, kScreenH = 1920.0f;

// A slider in the middle of a full-screen canvas, its track `width` wide, with every event and
// action list counted.
struct SliderRig {
    // Declared first, so it is built before the constructor body creates objects and is destroyed
    // after the other members.
    Testing::TestApp app;
    SliderCustom* slider = nullptr;
    Engine::RectTransform* handle = nullptr;
    Engine::GameObject* pulse = nullptr;
    int downs = 0, ups = 0, pointerDowns = 0;
    // Values in the order they were raised, so a test can match them to the gestures that caused
    // them.
    std::vector<float> changed, completed;

    explicit SliderRig(float width, bool tapToPlace = true) {
        // Settings are kept in memory for the life of the rig; the destructor closes them so the
        // next rig can open its own.
        Engine::PlayerPrefs::OpenInMemory();
        Engine::InstallInterface(app.app());
        Engine::Input::SetScreenSize({kScreenW, kScreenH});
        auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        DataManager* data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        DataManager::Instance = data;
        data->TapToPlaceStriker(tapToPlace);
        auto* track = static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>("Track", canvas->transform())->transform());
        track->setSizeDelta({width, 100});
        handle = static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>("Handle", track)->transform());
        handle->setSizeDelta({80, 80});
        // The animated object is the handle itself, so the press animation can be read from the
        // handle's scale.
        pulse = handle->gameObject();
        // Built hidden so the range is taken from the track once it is set, as the scene does.
        track->gameObject()->SetActive(false);
        slider = track->gameObject()->AddComponent<SliderCustom>();
        slider->rtSlider = track;
        slider->rtHandle = handle;
        slider->targetAnim = pulse;
        slider->maxScale = {1.2f, 1.2f, 1.2f};
        // Both curves rise from 0 to 1, so the scale runs between 1 and maxScale without
        // overshooting.
        slider->scaleUpCurve = Engine::AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
        slider->scaleDownCurve = Engine::AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
        // About 6 frames at 60 a second, so 3 steps land partway through the animation and 10
        // steps pass its end.
        slider->animTime = 0.1f;
        // The listeners capture `this`, so a rig has to stay where it was built and must not be
        // copied or moved.
        slider->actionsToCallOnDown.Add([this] { ++downs; });
        slider->actionsToCallOnUp.Add([this] { ++ups; });
        slider->onPointerDown.Add([this] { ++pointerDowns; });
        slider->onValueChanged.Add([this](float v) { changed.push_back(v); });
        slider->onValueChangedComplete.Add([this](float v) { completed.push_back(v); });
        track->gameObject()->SetActive(true);
        app.Step();
    }
    ~SliderRig() {
        // The destructor body runs before the members go, so the shared instance is dropped while
        // the app still exists.
        DataManager::Instance.reset();
        Engine::PlayerPrefs::Close();
    }
    // A release with its pointer event at x.
    void Up(float x) {
        const Engine::PointerEventData e = At(x);
        slider->OnUp(&e);
    }
    // A pointer at `x` canvas pixels from the track's centre.
    static Engine::PointerEventData At(float x) {
        Engine::PointerEventData e;
        // The canvas fills the screen, so the track's centre is at half its width and height: x =
        // -150 becomes screen position (390, 960).
        e.position = {kScreenW / 2 + x, kScreenH / 2};
        return e;
    }
};

TEST(SliderCustom, TakesItsRangeFromTheTrack) {
    SliderRig rig(600);
    EXPECT_FLOAT_EQ(rig.slider->minMaxAnchoredPositionX.x, -300.0f);
    EXPECT_FLOAT_EQ(rig.slider->minMaxAnchoredPositionX.y, 300.0f);
}

// SetValue keeps what it is given but places the handle within the track, and raises nothing.
TEST(SliderCustom, SetValuePlacesTheHandleClampedAndKeepsTheValue) {
    const struct {
        // The handle's place is (value - 0.5) * 600 held within -300 and 300, so 0.25 gives -150,
        // while 1.3 would give 480 and stops at 300.
        float set, handleX;
    } cases[] = {{1.3f, 300}, {0.5f, 0}, {0.25f, -150}, {-0.4f, -300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // A new rig for each row keeps the empty-list checks about this SetValue alone.
        SliderRig rig(600);
        rig.slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(rig.slider->value, c.set);
        EXPECT_FLOAT_EQ(rig.handle->anchoredPosition().x, c.handleX);
        EXPECT_TRUE(rig.changed.empty());
        EXPECT_TRUE(rig.completed.empty());
    }
}

TEST(SliderCustom, PressDragAndReleaseReportTheFingersPlaceWithinTheTrack) {
    SliderRig rig(600);
    rig.slider->OnDown(SliderRig::At(-150));
    rig.slider->OnDrag(SliderRig::At(150));
    rig.slider->OnDrag(SliderRig::At(900));  // past the end
    rig.Up(900);
    // The press, the two drags and the release report one change each, so the release reports
    // again even though the finger has not moved since the last drag.
    ASSERT_EQ(rig.changed.size(), 4u);
    EXPECT_NEAR(rig.changed[0], 0.25f, 1e-4);
    EXPECT_NEAR(rig.changed[1], 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(rig.changed[2], 1.0f);
    ASSERT_EQ(rig.completed.size(), 1u);
    EXPECT_FLOAT_EQ(rig.completed[0], 1.0f);
    EXPECT_FLOAT_EQ(rig.handle->anchoredPosition().x, 300.0f);
    EXPECT_EQ(rig.downs, 1);
    EXPECT_EQ(rig.ups, 1);
    EXPECT_FALSE(rig.slider->isPointerDown);
}

TEST(SliderCustom, AZeroWidthTrackGivesNoughtWhereverThePointerIs) {
    // With no width both ends of the range are 0, and a plain division by the width would not give
    // a usable value.
    SliderRig rig(0);
    for (float x : {-200.0f, 0.0f, 200.0f}) {
        SCOPED_TRACE(x);
        rig.slider->OnDown(SliderRig::At(x));
        rig.Up(x);
        // Must hold before back() is called, which is undefined on an empty vector.
        ASSERT_FALSE(rig.completed.empty());
        EXPECT_FLOAT_EQ(rig.completed.back(), 0.0f);
        EXPECT_FLOAT_EQ(rig.slider->value, 0.0f);
    }
}

// A release with no press runs the up-actions but completes nothing; a second press while one is
// held reruns the press actions without restarting the press animation.
TEST(SliderCustom, AReleaseWithoutPressAndASecondPress) {
    SliderRig rig(600);
    // A null event is accepted, here and for the release further down that ends a real press.
    rig.slider->OnUp(nullptr);
    EXPECT_EQ(rig.ups, 1);
    EXPECT_TRUE(rig.completed.empty());

    rig.slider->OnDown(SliderRig::At(0));
    rig.app.Step(3);
    const float grown = rig.pulse->transform()->localScale().x;
    EXPECT_GT(grown, 1.0f);
    rig.slider->OnDown(SliderRig::At(200));
    EXPECT_EQ(rig.downs, 2);
    EXPECT_EQ(rig.pointerDowns, 2);
    EXPECT_EQ(rig.changed.size(), 1u) << "the second press took a value";
    // One routine means the first press's animation is still the one running; a restart would add
    // another or begin the growth again.
    EXPECT_EQ(rig.slider->RunningRoutineCount(), 1u) << "the press animation restarted";
    rig.app.Step(10);
    EXPECT_FLOAT_EQ(rig.pulse->transform()->localScale().x, 1.2f);
    rig.slider->OnUp(nullptr);
    EXPECT_EQ(rig.completed.size(), 1u);
    rig.app.Step(10);
    EXPECT_FLOAT_EQ(rig.pulse->transform()->localScale().x, 1.0f);
}

TEST(SliderCustom, IgnoresEverythingWhileNotInteractable) {
    SliderRig rig(600);
    // Set while the slider still responds, so the final check can tell an untouched 0.5 from the
    // 0.17 that a press at -200 would give.
    rig.slider->SetValue(0.5f);
    rig.slider->isInteractable = false;
    rig.slider->OnDown(SliderRig::At(-200));
    rig.slider->OnDrag(SliderRig::At(-250));
    rig.Up(-250);
    // The counters only go up, so a sum of zero means that none of them moved.
    EXPECT_EQ(rig.downs + rig.ups + rig.pointerDowns, 0);
    EXPECT_TRUE(rig.changed.empty());
    EXPECT_TRUE(rig.completed.empty());
    EXPECT_FLOAT_EQ(rig.slider->value, 0.5f);
    EXPECT_FALSE(rig.slider->isPointerDown);
}

TEST(SliderCustom, TheTrackTakesTouchesOnlyWithTapToPlaceOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        SliderRig rig(600, on);
        rig.slider->OnDownSlider(SliderRig::At(-150));
        rig.slider->OnDragSlider(SliderRig::At(-120));
        rig.slider->OnUpSlider(SliderRig::At(-120));
        // Counted before the handle is pressed below, so these numbers come from the track's
        // touches alone.
        EXPECT_EQ(rig.downs, on ? 1 : 0);
        EXPECT_EQ(rig.ups, on ? 1 : 0);
        EXPECT_EQ(rig.completed.size(), on ? 1u : 0u);
        // The handle's own handlers take no notice of the setting.
        rig.slider->OnDown(SliderRig::At(150));
        rig.Up(150);
        EXPECT_NEAR(rig.slider->value, 0.75f, 1e-4);
    }
}

}  // namespace
