/*
 * Checks the row of five pages, the tab bar under it and the selector that marks the active tab,
 * which have to agree however a page is turned. Drags go through the pointer input, while tab
 * changes call the bar directly; both set the row gliding, and Settle waits for it to come to rest
 * before pages and tabs are compared. Other views reach the bar through the shared ScrollSnap
 * instance, so its lifetime is tested as well. The last test builds a bar by hand to check the
 * width arithmetic without the home screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "menus/BottomBar.h"
#include "tests/menus/home/support/HomeFixture.h"

namespace {

using HomeTest::Home;

// A drag across the page row made of pointer moves through the event system, one move a frame.
void Drag(Home& home, float fromX, float byX, int frames, int holdFrames = 0) {
    const float y = 900.0f;
    home.kit.input.Press({fromX, y});
    home.kit.Frames(1);
    for (int f = 1; f <= frames; ++f) {
        // Equal steps measured from the start, so rounding does not add up: -150 over 20 frames
        // moves 7.5 units a frame and ends exactly at the full distance.
        home.kit.input.MoveTo({fromX + byX * static_cast<float>(f) / static_cast<float>(frames), y});
        home.kit.Frames(1);
    }
    // The finger rests at the end point while still down, which lengthens the drag in frames
    // without adding distance.
    home.kit.Frames(holdFrames);
    home.kit.input.Release({fromX + byX, y});
    home.kit.Frames(1);
}

struct DragCase {
    const char* name;
    int startPage;
    float byX;  // negative: the finger moves left, towards the next page
    int frames;
    int holdFrames;
    int endPage;
};

class PageDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(PageDrag, EndsOnThePageOfTheTable) {
    const DragCase& c = GetParam();
    Home home;
    home.ShowAndSettle();
    // The screen settles on page 2, and a tap on the tab of the shown page does nothing, so only
    // other start pages need one.
    if (c.startPage != 2) {
        home.screen.bottomBar->OnTabClick(c.startPage);
        home.Settle();
    }
    ASSERT_EQ(home.Page(), c.startPage);
    Drag(home, 700, c.byX, c.frames, c.holdFrames);
    home.Settle();
    EXPECT_EQ(home.Page(), c.endPage);
    EXPECT_EQ(home.Tab(), c.endPage);
    // Settled exactly on the page's anchor.
    EXPECT_FLOAT_EQ(home.screen.scrollSnap->GetScrollRectContent()->anchoredPosition().x,
                    home.screen.scrollSnap->_pageAnchorPositions[static_cast<std::size_t>(c.endPage)].x);
}

// Shares are of the 1080-unit page: 432 is 40 percent, 648 is 60. A slow drag has to pass half a
// page to turn it, while a quick one turns at 150 units, about 14 percent. The held case covers
// its distance as fast as a flick but is released too late, and the 90-unit case is fast but too
// short.
INSTANTIATE_TEST_SUITE_P(
    At60Fps, PageDrag,
    ::testing::Values(DragCase{"FlickLeftTurnsToTheNextPage", 2, -150, 20, 0, 3},
                      DragCase{"FlickRightTurnsToThePreviousPage", 2, 150, 20, 0, 1},
                      DragCase{"SlowFortyPercentDragGlidesBack", 2, -432, 60, 0, 2},
                      DragCase{"FortyPercentHeldPastTheFlickFramesGlidesBack", 2, -432, 20, 40, 2},
                      DragCase{"SixtyPercentDragLandsOnTheNextPage", 2, -648, 60, 0, 3},
                      DragCase{"ShortFastDragIsNoFlick", 2, -90, 5, 0, 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PageDrag, AFlickPastTheLastPageStartsNoGlide) {
    Home home;
    home.ShowAndSettle();
    home.screen.bottomBar->OnTabClick(4);
    home.Settle();
    Drag(home, 700, -150, 20);
    // Checked straight after the release, before any settling, since page and tab alone could not
    // tell a glide that came back from none at all.
    EXPECT_FALSE(home.Gliding());
    EXPECT_EQ(home.Tab(), 4);
    EXPECT_EQ(home.Page(), 4);
}

TEST(PageDrag, HalfAScreenDraggedMovesTheSelectorHalfAnInactiveTabTheOtherWay) {
    Home home;
    home.ShowAndSettle();
    const float before = home.SelectorX();
    const float contentBefore = home.screen.scrollSnap->GetScrollRectContent()->anchoredPosition().x;
    home.kit.input.Press({800, 900});
    home.kit.Frames(1);
    for (int f = 1; f <= 30; ++f) {
        home.kit.input.MoveTo({800.0f - 540.0f * static_cast<float>(f) / 30.0f, 900});
        home.kit.Frames(1);
    }
    const float moved = contentBefore - home.screen.scrollSnap->GetScrollRectContent()->anchoredPosition().x;
    // The finger's 540 units need not reach the row in full, hence the slack. The selector check
    // below uses the distance the row really moved, so this slack does not loosen it.
    ASSERT_NEAR(moved, 540.0f, 12.0f);
    // The row moves left as the selector moves right, by the same share of their own widths: with
    // inactive tabs 190 units wide, a row moved by 540 of 1080 shifts the selector by 95.
    EXPECT_NEAR(home.SelectorX() - before, home.screen.bottomBar->_defaultTabSize * moved / 1080.0f, 1e-3);
    home.kit.input.Release({260, 900});
    home.kit.Frames(1);
}

TEST(TabTap, FromTheShopToEventsTheSelectorJumpsFastAndTheBarFollowsTheRow) {
    Home home;
    home.ShowAndSettle();
    home.screen.bottomBar->OnTabClick(4);
    home.Settle();
    // Lets the selector's own slide finish too, so that start is a resting position.
    home.kit.Frames(120);
    const float start = home.SelectorX();
    home.screen.bottomBar->OnTabClick(0);
    EXPECT_EQ(home.Tab(), 0);
    // The slide takes its first step as it starts.
    EXPECT_NEAR(start - home.SelectorX(), Kovra::Verivi::BottomBar::kJumpSlideSpeed * KitTest::kFrame, 0.01);
    std::vector<int> tabs;
    while (home.Gliding()) {
        home.kit.Frames(1);
        // Keeps changes only. The tap makes tab 0 active at once, but during the glide the bar
        // follows the page the row is passing, so the list begins at 4 again and counts down.
        if (tabs.empty() || tabs.back() != home.Tab()) tabs.push_back(home.Tab());
    }
    EXPECT_EQ(tabs, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(home.Page(), 0);
}

TEST(TabTap, TheTabOfTheShownPageDoesNothing) {
    Home home;
    home.ShowAndSettle();
    home.screen.bottomBar->OnTabClick(2);
    home.kit.Frames(1);
    EXPECT_FALSE(home.Gliding());
}

TEST(TabTap, TheRedirectOfAnotherViewReachesTheLiveScroller) {
    Home home;
    home.ShowAndSettle();
    ASSERT_EQ(Kovra::Verivi::ScrollSnap::instance.get(), home.screen.scrollSnap);
    Kovra::Verivi::ScrollSnap::instance->bottomBar->RedirectTo(0);
    home.Settle();
    EXPECT_EQ(home.Page(), 0);
}

TEST(TabTap, AfterTheHomeScreenIsMadeAgainTheSharedScrollerIsTheNewOne) {
    Home home;
    home.ShowAndSettle();
    Engine::Object::Destroy(home.screen.mainView->gameObject());
    // The shared instance is checked after a frame, once the destruction has been carried out.
    home.kit.Frames(1);
    EXPECT_FALSE(Kovra::Verivi::ScrollSnap::instance);
    // The fixture's screen still points at the destroyed views, so everything from here on, the
    // wait included, goes through the new set.
    const auto again = Kovra::Verivi::Prefabs::CreateHomeScreen(nullptr);
    again.mainView->ShowView();
    home.kit.Frames(90);
    ASSERT_EQ(Kovra::Verivi::ScrollSnap::instance.get(), again.scrollSnap);
    Kovra::Verivi::ScrollSnap::instance->bottomBar->RedirectTo(0);
    home.kit.RealSecondsUntil([&] { return !again.scrollSnap->_lerp; }, 5.0);
    EXPECT_EQ(again.scrollSnap->CurrentPage(), 0);
    EXPECT_EQ(again.bottomBar->ActiveTabIndex(), 0);
}

// The bar's arithmetic on a bar of its own: five tabs on a 1,000-unit bar.
TEST(TabWidths, TheActiveTabIsOneAndAHalfSharesAndTheOthersSplitTheRest) {
    KitTest::Kit kit;
    auto* bar = KitTest::Kit::Node("Bar", nullptr, {1000, 200});
    auto* row = KitTest::Kit::Node("Row", bar, {1000, 200});
    // With forced expansion the row would hand out spare width itself, and the tabs would not keep
    // the widths the bar gives them.
    row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>()->childForceExpandWidth = false;
    auto* view = bar->gameObject()->AddComponent<Kovra::Verivi::BottomBar>();
    view->_canvasRectTransform = Engine::Ref<Engine::RectTransform>(bar);
    view->_tabSelectorRectTransform = Engine::Ref<Engine::RectTransform>(KitTest::Kit::Node("Selector", bar));
    view->_activeTabIndex = 1;
    for (int i = 0; i < 5; ++i) {
        auto* tab = KitTest::Kit::Node("Tab" + std::to_string(i), row);
        Kovra::Verivi::BottomTabDetails details;
        details.tabRectTransform = Engine::Ref<Engine::RectTransform>(tab);
        details.tabLayoutElement = Engine::Ref<Engine::LayoutElement>(tab->gameObject()->AddComponent<Engine::LayoutElement>());
        view->_bottomTabsList.push_back(details);
    }
    kit.Frames(2);
    // An even share is 1000 / 5 = 200, so the active tab gets 1.5 × 200 = 300 and the other four
    // (1000 - 300) / 4 = 175 each, which adds up to the full 1000.
    EXPECT_FLOAT_EQ(view->_activeTabSize, 300.0f);
    EXPECT_FLOAT_EQ(view->_defaultTabSize, 175.0f);
    float total = 0;
    for (const auto& tab : view->_bottomTabsList) total += tab.tabRectTransform->rect().width;
    EXPECT_FLOAT_EQ(total, 1000.0f);
    EXPECT_FLOAT_EQ(view->_bottomTabsList[1].tabRectTransform->rect().width, 300.0f);
    EXPECT_FLOAT_EQ(view->_tabSelectorRectTransform->sizeDelta().x, 300.0f);
    // A one-tab step slides at the plain speed.
    const float before = view->_tabSelectorRectTransform->anchoredPosition().x;
    view->SetActiveTab(2);
    EXPECT_NEAR(view->_tabSelectorRectTransform->anchoredPosition().x - before, Kovra::Verivi::BottomBar::kSlideSpeed * KitTest::kFrame, 0.01);
}

}  // namespace
