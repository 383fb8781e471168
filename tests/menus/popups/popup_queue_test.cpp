#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/popups/PopupManager.h"
#include "menus/popups/PopupSingleButton.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using Kovra::Verivi::PopupManager;
using Kovra::Verivi::PopupSingleButton;
using KitTest::Kit;

// The queue with its message box, as the start-up objects make it, and popups to queue: each a
// hidden object that an entry's action shows.
struct Queue {
    Kit kit;
    PopupManager* manager = PopupManager::Create();

    Engine::GameObject* Holder(const std::string& name) {
        Engine::GameObject* holder = kit.UiNode(name)->gameObject();
        holder->SetActive(false);
        return holder;
    }
    // An entry whose action shows `holder` and counts its runs.
    void AddOpening(Engine::GameObject* holder, int& runs) {
        manager->AddPopup(
            [&runs, h = Engine::Ref<Engine::GameObject>(holder)] {
                ++runs;
                if (h) h->SetActive(true);
            },
            Engine::Ref<Engine::GameObject>(holder));
    }
    double SecondsUntilEmpty() {
        return kit.RealSecondsUntil([&] { return manager->popUpsToActive.empty() && !manager->IsRunning(); }, 5.0);
    }
};

TEST(PopupQueue, SevenEntriesWithNothingDuePassInAboutATenthOfASecondEach) {
    Queue q;
    Engine::GameObject* holder = q.Holder("Offer");
    int runs = 0;
    for (int i = 0; i < 7; ++i) q.manager->AddPopup([&runs] { ++runs; }, Engine::Ref<Engine::GameObject>(holder));
    // Nothing opens before the queue is started.
    q.kit.Frames(30);
    EXPECT_EQ(runs, 0);
    q.manager->ShowPopups();
    const double seconds = q.SecondsUntilEmpty();
    EXPECT_EQ(runs, 7);
    // Each 0.1 s wait ends on the first frame at or after it.
    EXPECT_GE(seconds, 0.7 - 1e-6);
    EXPECT_LE(seconds, 0.7 + 7 * KitTest::kFrame + 1e-6);
}

TEST(PopupQueue, AnOpenHolderHoldsTheQueueUntilItCloses) {
    Queue q;
    Engine::GameObject* welcome = q.Holder("Welcome");
    Engine::GameObject* noAds = q.Holder("NoAds");
    // The player opened the welcome offer by hand before its entry came.
    welcome->SetActive(true);
    int welcomeRuns = 0, noAdsRuns = 0;
    q.manager->AddPopup([&welcomeRuns] { ++welcomeRuns; }, Engine::Ref<Engine::GameObject>(welcome));
    q.AddOpening(noAds, noAdsRuns);
    q.manager->ShowPopups();
    q.kit.Frames(120);
    EXPECT_EQ(welcomeRuns, 1);
    EXPECT_EQ(noAdsRuns, 0);
    welcome->SetActive(false);
    q.kit.Frames(2);
    EXPECT_EQ(noAdsRuns, 1);
    EXPECT_TRUE(noAds->activeSelf());
}

TEST(PopupQueue, AHolderDestroyedWhileWaitingIsDroppedAndOneDestroyedWhileOpenFreesTheQueueNextFrame) {
    Queue q;
    Engine::GameObject* open = q.Holder("Open");
    Engine::GameObject* gone = q.Holder("Gone");
    Engine::GameObject* last = q.Holder("Last");
    int openRuns = 0, goneRuns = 0, lastRuns = 0;
    q.AddOpening(open, openRuns);
    q.AddOpening(gone, goneRuns);
    q.AddOpening(last, lastRuns);
    q.manager->ShowPopups();
    q.kit.Frames(30);
    ASSERT_TRUE(open->activeSelf());
    Engine::Object::Destroy(gone);
    q.kit.Frames(1);
    // The entry waiting behind the open popup has lost its holder; the next refresh drops it.
    q.manager->ShowPopups();
    EXPECT_EQ(q.manager->popUpsToActive.size(), 1u);
    Engine::Object::Destroy(open);
    q.kit.Frames(2);
    EXPECT_EQ(lastRuns, 1);
    EXPECT_EQ(goneRuns, 0);
    EXPECT_EQ(openRuns, 1);
}

TEST(PopupQueue, ARefreshWhileAnEntryIsOpenDoesNotRunItAgain) {
    Queue q;
    Engine::GameObject* levelUp = q.Holder("LevelUp");
    int runs = 0;
    q.AddOpening(levelUp, runs);
    q.manager->ShowPopups();
    q.kit.Frames(30);
    ASSERT_EQ(runs, 1);
    // The home refresh comes again while the level-up popup is open.
    q.manager->ShowPopups();
    q.kit.Frames(30);
    EXPECT_EQ(runs, 1);
    levelUp->SetActive(false);
    EXPECT_GE(q.SecondsUntilEmpty(), 0.0);
    EXPECT_EQ(runs, 1);
}

TEST(PopupQueue, EntriesAddedAfterTheQueueRanWaitForTheNextStart) {
    Queue q;
    Engine::GameObject* holder = q.Holder("Cancelled");
    int runs = 0;
    q.AddOpening(holder, runs);
    q.kit.Frames(60);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(q.manager->IsRunning());
    q.manager->ShowPopups();
    q.kit.Frames(1);
    EXPECT_EQ(runs, 1);
}

// The message box hides with its animation; what OK runs starts while that plays.
TEST(MessageBox, OkRunsItsActionWhileTheBoxStillPlaysItsHide) {
    Queue q;
    PopupSingleButton* box = q.manager->popupSingleButton.get();
    bool shownDuringAction = false;
    box->ShowView("Oops", "Try again", [&] { shownDuringAction = box->IsShown(); });
    q.kit.Frames(60);
    ASSERT_TRUE(box->IsShown());
    EXPECT_EQ(box->textTitle->text, "Oops");
    EXPECT_EQ(box->textMessage->text, "Try again");
    box->OnOK();
    EXPECT_TRUE(shownDuringAction);
    q.kit.Frames(60);
    EXPECT_FALSE(box->IsShown());
    // The action ran once and is gone: a second OK on a shown box runs nothing.
    box->ShowView();
    q.kit.Frames(60);
    shownDuringAction = false;
    box->OnOK();
    EXPECT_FALSE(shownDuringAction);
}

TEST(MessageBox, AMessageRaisedByTheOkActionShowsOnceTheHideEnds) {
    Queue q;
    PopupSingleButton* box = q.manager->popupSingleButton.get();
    box->ShowView("Login Failed!", "First try", [box] { box->ShowView("Login Failed!", "Second try", nullptr); });
    q.kit.Frames(60);
    box->OnOK();
    ASSERT_TRUE(box->IsHiding());
    bool wentOff = false;
    for (int frame = 0; frame < 120; ++frame) {
        q.kit.Frames(1);
        wentOff = wentOff || !box->IsShown();
    }
    EXPECT_TRUE(wentOff);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->textMessage->text, "Second try");
}

}  // namespace
