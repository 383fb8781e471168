/*
 * Runs the whole home screen through the Home fixture and checks how its parts answer events, keys
 * and presses over time. Most tests bring the screen to rest with ShowAndSettle, act on a view or
 * raise an event, let frames pass, then read views and player records back. Game data travels in
 * one direction here: a test writes the records, raises the matching event, and the views catch up
 * during later frames. The events are reached through EventManager itself and not through the
 * fixture, so a test that adds a handler keeps its token and removes the handler before its own
 * locals go away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menus/anim/PopUpAnimation.h"
#include "tests/menus/home/support/HomeFixture.h"

namespace {

using HomeTest::Home;
using Kovra::Verivi::EventManager;

// The first showing raises the home refresh half a second after the page's first frame, and the
// popup queue starts half a second after that; hiding the home screen in between starts nothing.
struct RefreshCase {
    const char* name;
    double hideAt;  // seconds after the show; negative: never
    int refreshes;
    bool queueStarts;
};

// Each case hides the screen at a different point of the timeline. Hiding at 0.7 falls between the
// refresh at about 0.5 and the queue at about 1.0, so one refresh is seen and no queue; hiding at
// 0.3 comes before both.
class HomeRefresh : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(HomeRefresh, FirstShowRaisesOneRefreshAndTheQueueFollowsHalfASecondLater) {
    Home home;
    int refreshes = 0;
    // Minus one means "has not happened"; the queue check further down reads the sign, so a real
    // time must be zero or more.
    double refreshAt = -1, queueAt = -1;
    const int token = EventManager::onHomePanelUpdate.Add([&] {
        ++refreshes;
        refreshAt = home.kit.GameNow();
    });
    Engine::GameObject* offer = home.kit.UiNode("Offer")->gameObject();
    offer->SetActive(false);
    // The popup's callback does nothing but note the time, which makes the start of the queue
    // visible as queueAt turning non-negative.
    home.popups->AddPopup([&] { queueAt = home.kit.GameNow(); }, Engine::Ref<Engine::GameObject>(offer));
    const double shownAt = home.kit.GameNow();
    home.screen.mainView->ShowView();
    for (int frame = 0; frame < 180; ++frame) {
        // The IsShown test makes the hide happen once, on the first frame at or past hideAt, and
        // not again on each later frame.
        if (GetParam().hideAt >= 0 && home.kit.GameNow() - shownAt >= GetParam().hideAt && home.screen.mainView->IsShown()) {
            home.screen.mainView->HideView();
        }
        home.kit.Frames(1);
    }
    // The handler refers to locals of this test, so it has to be gone before they are.
    EventManager::onHomePanelUpdate.Remove(token);
    EXPECT_EQ(refreshes, GetParam().refreshes);
    if (GetParam().refreshes > 0) {
        // The page's first frame comes one frame after the show; each wait ends on a frame.
        EXPECT_GE(refreshAt - shownAt, 0.5 - 1e-6);
        EXPECT_LE(refreshAt - shownAt, 0.5 + 2 * KitTest::kFrame + 1e-6);
    }
    EXPECT_EQ(queueAt >= 0, GetParam().queueStarts);
    if (GetParam().queueStarts) {
        EXPECT_GE(queueAt - shownAt, 1.0 - 1e-6);
        // The queue's wait begins when the refresh is raised, so the slack of both waits adds up:
        // two frames for the refresh and one more for the second wait.
        EXPECT_LE(queueAt - shownAt, 1.0 + 3 * KitTest::kFrame + 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Timeline, HomeRefresh,
                         ::testing::Values(RefreshCase{"StaysShown", -1, 1, true}, RefreshCase{"HiddenAt0_7", 0.7, 1, false},
                                           RefreshCase{"HiddenAt0_3", 0.3, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(HomeRefresh, EachReturnToTheHomePageRaisesOneMore) {
    Home home;
    home.ShowAndSettle();
    int refreshes = 0;
    // Added after the screen has settled, so the refresh of the first showing is not counted and
    // two visits give exactly 2.
    const int token = EventManager::onHomePanelUpdate.Add([&] { ++refreshes; });
    for (int visit = 0; visit < 2; ++visit) {
        home.screen.mainView->HideView();
        home.kit.Frames(10);
        home.screen.mainView->ShowView();
        // Long enough for the half-second wait to end before the next hide; a shorter visit would
        // be cut off like the 0.3 case above.
        home.kit.Frames(60);
    }
    EventManager::onHomePanelUpdate.Remove(token);
    EXPECT_EQ(refreshes, 2);
}

TEST(BackKey, FromTheShopToHomeThenTheQuitPopupOpensAndCloses) {
    Home home;
    home.ShowAndSettle();
    home.screen.bottomBar->OnTabClick(4);
    home.Settle();
    ASSERT_EQ(home.Tab(), 4);
    auto* quit = home.screen.quitView;

    // On a page other than home, back turns to page 2 and leaves the quit popup closed; a second
    // back, now from page 2, opens the popup, and a third closes it.
    home.Back();
    home.Settle();
    EXPECT_EQ(home.Page(), 2);
    EXPECT_EQ(home.Tab(), 2);
    EXPECT_FALSE(quit->IsShown());

    home.Back();
    EXPECT_TRUE(quit->IsShown());
    home.kit.Frames(60);

    home.Back();
    home.kit.Frames(60);
    EXPECT_FALSE(quit->IsShown());
}

TEST(BackKey, IsLeftToAnOpenAnimatedPopup) {
    Home home;
    home.ShowAndSettle();
    home.screen.bottomBar->OnTabClick(4);
    home.Settle();
    // Set by hand, with no popup built, because the flag alone decides whether back is handled
    // here. It stays set for both halves: back must neither leave tab 4 nor open the quit popup on
    // tab 2.
    Kovra::Verivi::PopUpAnimation::isPanelOn = true;
    home.Back();
    home.Settle();
    EXPECT_EQ(home.Tab(), 4);
    home.screen.bottomBar->OnTabClick(2);
    home.Settle();
    home.Back();
    EXPECT_FALSE(home.screen.quitView->IsShown());
}

TEST(TopBar, OverlappingCountsEndOnTheNewestValues) {
    Home home;
    home.data->revaroPlayerData.coins = 100;
    home.data->revaroPlayerData.gems = 5;
    home.ShowAndSettle();
    // A reference to the label's own string, so every later read sees what the running count has
    // written.
    auto& coins = home.screen.topbar->textCoins->text;
    ASSERT_EQ(coins, "100");
    home.data->revaroPlayerData.coins = 500;
    home.data->revaroPlayerData.gems = 25;
    EventManager::RaiseOnUpdatePlayerData();
    // Stops part way through the count from 100 to 500, so that the next update starts a second
    // count while the first is unfinished.
    home.kit.Frames(24);
    const int midway = std::stoi(coins);
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 500);
    home.data->revaroPlayerData.coins = 900;
    home.data->revaroPlayerData.gems = 45;
    EventManager::RaiseOnUpdatePlayerData();
    // Both start outside the range of 100 to 900 the label can show, so the first frame replaces
    // them.
    int lowest = 100000, highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        home.kit.Frames(1);
        lowest = std::min(lowest, std::stoi(coins));
        highest = std::max(highest, std::stoi(coins));
    }
    EXPECT_EQ(coins, "900");
    EXPECT_EQ(home.screen.topbar->textGems->text, "45");
    // A first count still writing beside the second would pull the label back below midway or
    // leave it at 500. The bounds catch both a step back and an overshoot on every frame, not just
    // at the end.
    EXPECT_GE(lowest, midway);
    EXPECT_LE(highest, 900);
}

TEST(TopBar, AddCoinsFromTheRoomSelectionLandsOnTheCoinPacks) {
    Home home;
    home.ShowAndSettle();
    Engine::GameObject* rooms = home.kit.UiNode("RoomSelection")->gameObject();
    home.screen.topbar->roomSelection = Engine::Ref<Engine::GameObject>(rooms);
    // The room selection takes the place of the home screen, so the main view is hidden before the
    // button is used; OnAddCoins has to bring it back.
    home.screen.mainView->HideView();
    home.kit.Frames(2);
    home.screen.topbar->OnAddCoins();
    EXPECT_FALSE(rooms->activeSelf());
    EXPECT_TRUE(home.screen.mainView->IsShown());
    home.Settle();
    EXPECT_EQ(home.Page(), 4);
    EXPECT_EQ(home.Tab(), 4);
    // The coin section's top sits a fixed 100 units under the top of the shop's column.
    const auto* column = home.screen.shopView->content.get();
    const auto* section = home.screen.shopView->coinsSection.get();
    // The section's position is that of its centre, so half its height is added to reach its top
    // edge. A column scrolled to 700 with a 200-high section at -900 gives 700 - 900 + 100 = -100.
    const float top = column->anchoredPosition().y + section->anchoredPosition().y + section->rect().height * 0.5f;
    EXPECT_NEAR(top, -Kovra::Verivi::ShopView::kSectionOffset, 1e-3);
}

// A press on a widget of the home screen, found by its name, through the event system.
void Tap(Home& home, const std::string& path) {
    auto* node = dynamic_cast<Engine::RectTransform*>(home.screen.mainView->transform()->Find(path));
    // A fatal check in a helper leaves the helper only; the calling test goes on and its own
    // expectations fail after this message.
    ASSERT_NE(node, nullptr) << path;
    const Engine::UIRect r = node->ScreenRect();
    const Engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Press and release get a frame each, so that the event system handles them as two separate
    // steps.
    home.kit.input.Press(at);
    home.kit.Frames(1);
    home.kit.input.Release(at);
    home.kit.Frames(1);
}

TEST(HomePage, AVariantButtonOpensTheRoomSelectionInPlaceOfTheHomeScreen) {
    Home home;
    Engine::GameObject* rooms = home.kit.UiNode("RoomSelection")->gameObject();
    rooms->SetActive(false);
    Engine::GameObject* offline = home.kit.UiNode("OfflineModes")->gameObject();
    offline->SetActive(false);
    home.screen.homeView->roomSelection = Engine::Ref<Engine::GameObject>(rooms);
    home.screen.homeView->offlineModes = Engine::Ref<Engine::GameObject>(offline);
    home.ShowAndSettle();
    // The offline modes open over the home screen, which stays shown, whereas the variant button
    // below swaps the screen for the room selection.
    Tap(home, "Pages/Content/HomePage/PlayOffline");
    EXPECT_TRUE(offline->activeSelf());
    EXPECT_TRUE(home.screen.mainView->IsShown());
    Tap(home, "Pages/Content/HomePage/Disc Pool");
    EXPECT_TRUE(rooms->activeSelf());
    EXPECT_FALSE(home.screen.mainView->IsShown());
    EXPECT_FALSE(home.screen.homeView->IsShown());
}

TEST(TabPrompt, ADotShowsOnAnotherTabAndNotOnTheActiveOne) {
    Home home;
    home.ShowAndSettle();
    auto& tabs = home.screen.bottomBar->_bottomTabsList;
    // Page 2 is the one on show, so the check uses up the request without a dot; the request for
    // page 3 below leaves a dot because that page is out of sight.
    Kovra::Verivi::MainView::SetPanelPrompt(2);
    home.screen.mainView->CheckForPanelPrompt();
    EXPECT_FALSE(tabs[2].notificationIcon->activeSelf());
    EXPECT_FALSE(Kovra::Verivi::MainView::isPanelToPrompt);
    Kovra::Verivi::MainView::SetPanelPrompt(3);
    // Goes through the event instead of calling CheckForPanelPrompt, which also proves that the
    // main view listens to it.
    EventManager::RaiseOnHomePanelUpdate();
    EXPECT_TRUE(tabs[3].notificationIcon->activeSelf());
    // Turning to the page clears its dot.
    home.screen.bottomBar->OnTabClick(3);
    home.Settle();
    EXPECT_FALSE(tabs[3].notificationIcon->activeSelf());
}

// A page another screen draws as a canvas of its own (the equipment page) follows the tabs through
// the game's page event, and the bars stay pressable over it.
TEST(PageRow, AScreenOverAPageFollowsTheTabsAndTheBarsStayOnTop) {
    Home home;
    home.ShowAndSettle();
    std::vector<int> pages;
    const int token = EventManager::onHomePageUpdate.Add([&pages](int page) { pages.push_back(page); });
    auto* cover = HomeTest::Home::Cover(5);

    // Presses at the tab's centre on the screen instead of calling OnTabClick. If the cover took
    // the press, the page would not turn and the checks below would fail.
    const auto tapTab = [&](int index) {
        const Engine::UIRect r = home.screen.bottomBar->_bottomTabsList[static_cast<std::size_t>(index)].tabRectTransform->ScreenRect();
        const Engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        home.kit.input.Press(at);
        home.kit.Frames(1);
        home.kit.input.Release(at);
        home.kit.Frames(1);
        home.Settle();
    };
    tapTab(3);
    EXPECT_EQ(home.Page(), 3);
    tapTab(2);
    EXPECT_EQ(home.Page(), 2);
    // One event for each turn, carrying the page arrived at; a repeated event or one for a page
    // passed on the way would show up as an extra entry.
    EXPECT_EQ(pages, (std::vector<int>{3, 2}));
    EXPECT_TRUE(cover->activeSelf());
    EventManager::onHomePageUpdate.Remove(token);
}

}  // namespace
