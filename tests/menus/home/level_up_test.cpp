/*
 * Checks the popup that offers gems for each level reached but not yet shown. The two level
 * numbers in the player's records drive it: showing the home screen queues a check, the popup
 * opens for the next level, and a claim grants the gems and moves on to the following level or
 * closes. LevelUps sets the records before the screen is first shown, since that showing is what
 * starts the checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/AdMostManager.h"
#include "tests/menus/home/support/HomeFixture.h"

namespace {

using HomeTest::Home;

// The home screen of a player whose records hold levels not yet shown.
struct LevelUps : Home {
    ::LevelUpView* view = screen.levelUpView;
    // The gap between the two numbers is the work to do: 5 and 7 leave levels 6 and 7 to show.
    // Gems start at 0, so the later totals are exactly what was granted.
    LevelUps(int shown, int reached) {
        data->revaroPlayerData.previousXpLevel = shown;
        data->revaroPlayerData.xpLevel = reached;
        data->revaroPlayerData.gems = 0;
    }
    bool Open() const { return view->gameObject()->activeSelf(); }
    bool ButtonsShown() const { return view->claimButton->activeSelf() && view->adButton->activeSelf(); }
    // Runs until the popup is open with its buttons, or fails after a few seconds.
    bool UntilOffered() {
        // A negative result means the time ran out.
        return kit.RealSecondsUntil([&] { return Open() && ButtonsShown(); }, 5.0) >= 0;
    }
};

TEST(LevelUp, TwoLevelsShowOneAfterTheOtherThenThePopupCloses) {
    LevelUps home(5, 7);
    home.ShowAndSettle();
    ASSERT_TRUE(home.UntilOffered());
    EXPECT_EQ(home.view->levelIndex->text, "6");
    EXPECT_EQ(home.view->gemsText->text, "+10 Gems");
    EXPECT_EQ(home.view->adGemsText->text, "+15 Gems");
    home.view->OnClaimButtonClicked();
    // Granted at once, before the gems have flown; the buttons are gone, so a second tap is impossible.
    EXPECT_EQ(home.data->revaroPlayerData.gems, 10);
    EXPECT_FALSE(home.view->claimButton->activeSelf());
    bool closedBetween = false;
    // Ends as soon as the second level is on show, and watches each frame on the way for a popup
    // that closes in between.
    for (int frame = 0; frame < 90 && home.view->levelIndex->text != "7"; ++frame) {
        home.kit.Frames(1);
        closedBetween = closedBetween || !home.Open();
    }
    EXPECT_FALSE(closedBetween);
    EXPECT_EQ(home.view->levelIndex->text, "7");
    ASSERT_TRUE(home.ButtonsShown());
    home.view->OnClaimButtonClicked();
    EXPECT_EQ(home.data->revaroPlayerData.gems, 20);
    EXPECT_GE(home.kit.RealSecondsUntil([&] { return !home.Open(); }, 5.0), 0.0);
    EXPECT_EQ(home.data->revaroPlayerData.previousXpLevel, 7);
    EXPECT_EQ(home.data->revaroPlayerData.gems, 20);
}

TEST(LevelUp, AHomeRefreshWhileTheLevelIsOpenKeepsItsGems) {
    LevelUps home(5, 7);
    home.ShowAndSettle();
    ASSERT_TRUE(home.UntilOffered());
    Kovra::Verivi::EventManager::RaiseOnHomePanelUpdate();
    home.kit.Frames(60);
    // Level 6 is already recorded as shown while its popup waits for a claim. The refresh must not
    // move on to 7, which would lose the gems of 6.
    EXPECT_EQ(home.data->revaroPlayerData.previousXpLevel, 6);
    EXPECT_EQ(home.view->levelIndex->text, "6");
    home.view->OnClaimButtonClicked();
    EXPECT_EQ(home.data->revaroPlayerData.gems, 10);
}

TEST(LevelUp, AnUnwatchedAdvertGivesNothingAndOffersBothAgain) {
    LevelUps home(1, 2);
    Engine::GameObject::Create("Ads")->AddComponent<Kovra::AdMostManager>();
    home.ShowAndSettle();
    ASSERT_TRUE(home.UntilOffered());
    home.view->OnAdButtonClicked();
    // Checked with no frame in between: both buttons must be usable again straight after the
    // failed advert.
    EXPECT_TRUE(home.ButtonsShown());
    EXPECT_EQ(home.data->revaroPlayerData.gems, 0);
    EXPECT_TRUE(home.Open());
}

TEST(LevelUp, ThreeTopBarShowingsQueueThreeChecksButOneLevelShowsOnce) {
    LevelUps home(3, 4);
    int shows = 0;
    home.screen.mainView->ShowView();
    home.kit.Frames(2);
    for (int i = 0; i < 2; ++i) {
        home.screen.topbar->HideView();
        home.screen.topbar->ShowView();
    }
    // One check from the first showing and one from each of the two repeats.
    EXPECT_EQ(home.popups->popUpsToActive.size(), 3u);
    while (home.kit.RealNow() < 8.0 && (!home.popups->popUpsToActive.empty() || home.popups->IsRunning())) {
        const bool wasOpen = home.Open();
        home.kit.Frames(1);
        // Counts changes from closed to open, so a popup that stays open over many frames counts
        // once.
        if (!wasOpen && home.Open()) ++shows;
        if (home.Open() && home.ButtonsShown()) home.view->OnClaimButtonClicked();
    }
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(home.data->revaroPlayerData.gems, 10);
    EXPECT_TRUE(home.popups->popUpsToActive.empty());
}

}  // namespace
