#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "hud/InGameBannerView.h"
#include "hud/PopupBoxView.h"
#include "menus/anim/PopUpAnimation.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Testing::OnePhoneMatch;

constexpr double kFrame = 1.0 / 60.0;

// The centre message of the real match scene, with a one-phone match running under it.
struct CentrePopup : ::testing::TestWithParam<float> {
    std::unique_ptr<Testing::TestApp> app;
    std::unique_ptr<OnePhoneMatch> match;
    PopupBoxView* box = nullptr;

    void SetUp() override {
        app = std::make_unique<Testing::TestApp>();
        match = std::make_unique<OnePhoneMatch>(*app);
        match->Launch();
        ASSERT_TRUE(match->WaitForAim());
        box = dynamic_cast<PopupBoxView*>(GameplayUIManager::Instance->gameplayView->objPopupBox.get());
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override {
        Engine::Time::setTimeScale(1.0f);
        match.reset();
        app.reset();
    }
    // Steps `seconds` of game time at the current time scale.
    void StepGame(double seconds) { app->StepSeconds(seconds / Engine::Time::timeScale()); }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }
};

TEST_P(CentrePopup, StaysThreeSecondsOfGameTimeFromTheLatestMessage) {
    Engine::Time::setTimeScale(GetParam());
    ASSERT_FALSE(box->IsOnScreen());
    app->StepWith([this] { box->ShowView("Clock is Ticking !"); });
    EXPECT_TRUE(box->IsOnScreen());
    EXPECT_EQ(box->textMassage->text, "Clock is Ticking !");
    StepGame(2.0);
    // A new message while it shows replaces the text and starts the 3 s again, without a new pop-in.
    const float scale = box->popUpAnimation->objectContent->transform()->localScale().x;
    app->StepWith([this] { box->ShowView("First pocket the Queen !"); });
    EXPECT_EQ(box->textMassage->text, "First pocket the Queen !");
    EXPECT_FLOAT_EQ(box->popUpAnimation->objectContent->transform()->localScale().x, scale);
    StepGame(PopupBoxView::SHOW_TIME - 3.0 * kFrame);
    EXPECT_TRUE(box->IsOnScreen());
    EXPECT_TRUE(box->isShown);
    // Then it pops out, in a quarter of a second of real time.
    StepGame(4.0 * kFrame);
    app->StepSeconds(0.25 + 2.0 * kFrame);
    EXPECT_FALSE(box->IsOnScreen());
    EXPECT_FALSE(box->isShown);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CentrePopup, ::testing::Values(1.0f, 0.5f));

// Which icons stand between the texts: the wicket puck for row 0, the four run pucks otherwise, none
// for a plain message; the queen's sparkles follow their switch alone.
TEST_F(CentrePopup, ShowsThePucksOfItsRowBetweenTheTwoTextsAndTheSparklesOnTheirSwitch) {
    const struct {
        const char* what;
        int row;  // -1: a plain message
        bool wicket, runs, after;
    } rows[] = {
        {"the bowling side's wicket puck", 0, true, false, true},
        {"the batting side's run pucks", 1, false, true, true},
        {"a plain message", -1, false, false, false},
        {"a run puck row again", 4, false, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        app->StepWith([&] {
            if (r.row < 0) box->ShowView("Red Covered Successfully!");
            else box->ShowView(r.row, "Pocket", "to score");
        });
        EXPECT_EQ(Shown(box->puckW), r.wicket);
        for (const auto* puck : {&box->puck1, &box->puck2, &box->puck4, &box->puck6}) EXPECT_EQ(Shown(*puck), r.runs);
        EXPECT_EQ(box->textAfterPucks->gameObject()->activeSelf(), r.after);
        EXPECT_EQ(box->textMassage->text, r.row < 0 ? "Red Covered Successfully!" : "Pocket");
        if (r.after) {
            EXPECT_EQ(box->textAfterPucks->text, "to score");
        }
    }
    app->StepWith([this] { box->KingCoverEffect(true); });
    EXPECT_TRUE(Shown(box->kingCoverLeftPS));
    EXPECT_TRUE(Shown(box->kingCoverRightPS));
    app->StepWith([this] { box->KingCoverEffect(false); });
    EXPECT_FALSE(Shown(box->kingCoverLeftPS));
    EXPECT_FALSE(Shown(box->kingCoverRightPS));
    // Taken away at once, it pops out and its timer is gone.
    app->StepWith([this] { box->HideView(); });
    EXPECT_FALSE(box->popUpCo.IsRunning());
    app->StepSeconds(0.25 + 2.0 * kFrame);
    EXPECT_FALSE(box->IsOnScreen());
}

}  // namespace

namespace {

// The in-match banner: 2 s of real time from each call, whatever the time scale, and a second call
// inside them replaces the texts while the first call's time still ends the showing.
class Banner : public ::testing::TestWithParam<float> {};

TEST_P(Banner, ShowsTwoSecondsOfRealTimeAndTheFirstCallsTimeEndsIt) {
    Testing::TestApp app;
    Testing::OnePhoneMatch match(app);
    match.Launch();
    ASSERT_TRUE(match.WaitForAim());
    auto* banner = dynamic_cast<Kovra::Verivi::InGameBannerView*>(
        Kovra::Verivi::GameplayUIManager::Instance->gameplayView->panelInGameMessageView.get());
    ASSERT_NE(banner, nullptr);
    Engine::Time::setTimeScale(GetParam());
    const auto shown = [banner] { return banner->bodyText->gameObject()->activeSelf(); };
    app.StepWith([banner] { banner->Show("Foul!", "The striker went in"); });
    app.StepSeconds(1.0);
    app.StepWith([banner] { banner->Show("", "Due: one puck back"); });
    EXPECT_EQ(banner->bodyText->text, "Due: one puck back");
    EXPECT_FALSE(banner->titleText->gameObject()->activeSelf());
    app.StepSeconds(1.0 - 3.0 * kFrame);
    EXPECT_TRUE(shown());
    app.StepSeconds(4.0 * kFrame);
    EXPECT_FALSE(shown()) << "the first call's 2 s end the showing";
    Engine::Time::setTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, Banner, ::testing::Values(1.0f, 0.5f));

}  // namespace
