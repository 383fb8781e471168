/*
 * Checks how views show and hide: the shared base, the waiting overlays and the popups built by
 * their own factories. A view's shown state follows its whole object, so the tests read both
 * IsShown and the object's active flags. Several shows go through a BaseView reference or pointer,
 * since callers that know just the base must still get the derived view's behaviour. Views made by
 * factories are created inside a construction scope, which has to close before their state is
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/routine/Waits.h"
#include "menus/view/BaseView.h"
#include "menus/view/BufferingView.h"
#include "menus/NoMoreAdsView.h"
#include "menus/OfflineView.h"
#include "menus/view/ProcessView.h"
#include "menus/SharedOverlays.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using namespace Kovra::Verivi;

// A popup that shows by a way of its own, as an animated popup does.
class OwnShowView : public BaseView {
public:
    // Shows that the override ran, which the shown state alone could not tell from the base's own
    // show.
    std::vector<std::string> calls;
    void ShowView() override {
        calls.push_back("own show");
        BaseView::ShowView();
    }
};

// Takes the base type on purpose, so the call reaches the override through virtual dispatch alone.
void ShowThroughTheBase(BaseView& view) { view.ShowView(); }

TEST(BaseView, AnOverriddenShowIsHonouredThroughTheBase) {
    KitTest::Kit kit;
    auto* view = kit.Add<OwnShowView>("Popup");
    // An added view starts on an active object; without this the checks after the show would pass
    // even if it did nothing.
    view->gameObject()->SetActive(false);
    ShowThroughTheBase(*view);
    EXPECT_EQ(view->calls, std::vector<std::string>{"own show"});
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

TEST(BaseView, AHideEndsTheViewsRoutinesForGood) {
    KitTest::Kit kit;
    auto* view = kit.Add<BufferingView>("Buffering");
    int ticks = 0;
    // The counter is a parameter and not a capture: the closure is gone after this statement while
    // the routine runs on, and a capture would go with it. The reference stays good because ticks
    // lives to the end of the test.
    view->StartCoroutine([](int& n) -> Engine::Routine {
        for (;;) {
            ++n;
            co_await Engine::NextFrame{};
        }
    }(ticks));
    kit.Frames(3);
    view->HideView();
    const int atHide = ticks;
    // Showing the view again tells an ended routine from a paused one, which would go on counting
    // in the next three frames.
    view->ShowView();
    kit.Frames(3);
    EXPECT_EQ(view->RunningRoutineCount(), 0u);
    EXPECT_EQ(ticks, atHide);
}

TEST(BufferingView, AHideWithoutAShowLeavesItHidden) {
    KitTest::Kit kit;
    auto* view = kit.Add<BufferingView>("Buffering");
    view->gameObject()->SetActive(false);
    // Hiding a view that is already hidden must neither show it nor get in the way of the next
    // show.
    view->HideView();
    EXPECT_FALSE(view->IsShown());
    view->ShowView();
    EXPECT_TRUE(view->IsShown());
}

struct ProcessCase {
    const char* name;
    bool withMessage;
    const char* shown;
};

class ProcessViewShows : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(ProcessViewShows, ItsDefaultOrTheGivenMessage) {
    KitTest::Kit kit;
    auto* view = kit.Add<ProcessView>("Process");
    // The text is wired by hand because the view is added bare, without the objects its factory
    // would make.
    view->textMessage = KitTest::Kit::Node("Text", view->transform())->gameObject()->AddComponent<Engine::Text>();
    view->gameObject()->SetActive(false);
    // The show without a message goes through the base, so the default text must appear for a
    // caller that knows nothing of messages.
    BaseView& base = *view;
    if (GetParam().withMessage) {
        view->ShowView("Joining the room...");
    } else {
        base.ShowView();
    }
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->textMessage->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ProcessViewShows,
                         ::testing::Values(ProcessCase{"Default", false, "Processing..."},
                                           ProcessCase{"Given", true, "Joining the room..."}),
                         [](const auto& p) { return std::string(p.param.name); });

// The menus' popups are views of their own object: built awake and hidden, shown and hidden whole.
TEST(MenuPopups, WakeWithTheirSceneHiddenAndShowTheirWholeObject) {
    KitTest::Kit kit;
    OfflineView* offline = nullptr;
    NoMoreAdsView* noAds = nullptr;
    {
        // Built as a scene builds them: every object gets its creation pass once the tree is done.
        Engine::ConstructionScope scene;
        offline = OfflineView::Create();
        noAds = NoMoreAdsView::Create();
    }
    EXPECT_EQ(OfflineView::Instance.get(), offline);
    // The casts give the list one element type, which the loop needs to treat both popups alike.
    for (BaseView* view : {static_cast<BaseView*>(offline), static_cast<BaseView*>(noAds)}) {
        EXPECT_FALSE(view->IsShown());
        view->ShowView();
        EXPECT_TRUE(view->gameObject()->activeSelf());
        // Being active in the hierarchy also needs each parent to be active, so this covers the
        // object and the panel on it together.
        EXPECT_TRUE(view->transform()->Find("Panel")->gameObject()->activeInHierarchy());
        view->HideView();
        EXPECT_FALSE(view->IsShown());
    }
    // The connect button hides the view with everything on it.
    offline->ShowView();
    offline->OnConnectButtonClicked();
    EXPECT_FALSE(offline->gameObject()->activeSelf());
}

// The overlays every scene shares: built awake and hidden, over every popup when shown.
TEST(SharedOverlays, StayHiddenUntilShownAndThenCoverThePopups) {
    KitTest::Kit kit;
    BufferingView* busy = nullptr;
    ProcessView* process = nullptr;
    {
        Engine::ConstructionScope scene;
        busy = SharedOverlays::CreateBufferingView();
        process = SharedOverlays::CreateProcessView();
    }
    // Frames pass first, so an overlay that showed itself on waking or in its first updates would
    // be caught.
    kit.Frames(2);
    EXPECT_FALSE(busy->IsShown());
    EXPECT_FALSE(process->IsShown());

    busy->ShowView();
    Engine::Transform* spinner = busy->transform()->Find("Spinner");
    // Stops the test here, because the next line reads through the pointer.
    ASSERT_NE(spinner, nullptr);
    const float before = spinner->localEulerAngles().z;
    kit.Frames(10);
    // The spinner has to turn by itself while the overlay is shown; the test does nothing but let
    // ten frames pass.
    EXPECT_NE(spinner->localEulerAngles().z, before);
    EXPECT_GT(busy->GetComponent<Engine::Canvas>()->sortingOrder, 90);
    busy->HideView();
    EXPECT_FALSE(busy->IsShown());

    static_cast<BaseView*>(process)->ShowView();
    EXPECT_TRUE(process->IsShown());
    EXPECT_EQ(process->textMessage->text, "Processing...");
    EXPECT_GT(process->GetComponent<Engine::Canvas>()->sortingOrder, 90);
}

}  // namespace
