/*
 * Checks that the pages, bars and popups of the home screen fit their places, by running
 * ScreenAudit over them at the game's canvas size and printing each fault it returns. A page is
 * measured against its own rectangle, the bars and popups against the whole screen. Each thing is
 * shown and left to settle before it is audited, because an animation still under way would put
 * widgets in passing positions. The last test turns the audit on a screen with known faults, which
 * shows that an empty result from the others means something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/RewardData.h"
#include "engine/render/Renderer.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "menus/popups/ForceUpdateView.h"
#include "menus/popups/NoInternetConnectionView.h"
#include "menus/popups/PopupSingleButton.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "tests/menus/home/support/HomeFixture.h"
#include "tests/menus/support/ScreenAudit.h"

namespace {

using HomeTest::Home;

std::string PageName(const char* what, int page) {
    std::ostringstream s;
    s << what << page;
    return s.str();
}

// Phones of 540 × 960 and of 1080 × 1920 alike show the game's canvas laid out at 1080 × 1920 (the
// window scales it), so one audit of that canvas, with the text limit in proportion to its width,
// holds for both.
constexpr Engine::Vector2 kCanvas{1080, 1920};

class HomeAudit : public ::testing::Test {
protected:
    static Engine::UIRect Screen() { return {0, 0, kCanvas.x, kCanvas.y}; }
    // Puts all faults of one audit into a single message. The check is not fatal, so one bad page
    // does not keep the pages after it from being audited.
    void Expect(const std::vector<std::string>& faults, const std::string& where) {
        std::ostringstream all;
        for (const auto& f : faults) all << "  " << f << "\n";
        EXPECT_TRUE(faults.empty()) << where << ":\n" << all.str();
    }
    // A popup shown and settled, audited against the whole screen, then closed.
    template <class Show, class Hide>
    void AuditPopup(Home& home, Engine::GameObject* root, const std::string& name, Show show, Hide hide) {
        // The order matters: the root must be active when it is audited, and the frames after the
        // hide let it close so that the next popup is measured without this one. If the root is
        // not active, the fatal check leaves this helper before the audit and the hide.
        show();
        home.kit.Frames(90);
        ASSERT_TRUE(root->activeInHierarchy()) << name;
        Expect(ScreenAudit::Check(root, Screen(), kCanvas.x), name);
        hide();
        home.kit.Frames(90);
    }
};

TEST_F(HomeAudit, EveryPageAndBarFitsItsPlace) {
    Home home(kCanvas);
    home.ShowAndSettle();
    Engine::Image shot;
    ASSERT_TRUE(home.kit.render->renderer().ReadPixels(shot));
    Engine::SavePng(shot, "home_audited.png");
    const Engine::Transform* row = home.screen.scrollSnap->_listContainerRectTransform.get();
    // Guards the loop below, which takes a child of the row for each of the five tabs.
    ASSERT_EQ(row->childCount(), 5);
    for (int page = 0; page < 5; ++page) {
        home.screen.bottomBar->OnTabClick(page);
        home.Settle();
        ASSERT_EQ(home.Page(), page);
        const auto* pageRect = static_cast<const Engine::RectTransform*>(row->GetChild(page));
        // The page's rectangle is read after the row has come to rest on it; during a glide it
        // would still be moving across the screen.
        Expect(ScreenAudit::Check(pageRect->gameObject(), pageRect->ScreenRect(), kCanvas.x), PageName("page ", page));
        // The bars are audited again on every page, since their look can change with the active
        // tab.
        Expect(ScreenAudit::Check(home.screen.topbar->gameObject(), Screen(), kCanvas.x), PageName("top bar on page ", page));
        Expect(ScreenAudit::Check(home.screen.bottomBar->gameObject(), Screen(), kCanvas.x), PageName("bottom bar on page ", page));
    }
}

TEST_F(HomeAudit, EveryPopupOfTheHomeAndStartUpFitsTheScreen) {
    using namespace Kovra::Verivi;
    Home home(kCanvas);
    home.ShowAndSettle();
    AuditPopup(home, home.screen.quitView->gameObject(), "quit", [&] { home.screen.quitView->ShowView(); },
               [&] { home.screen.quitView->HideView(); });
    AuditPopup(home, home.screen.levelUpView->gameObject(), "level up", [&] { home.screen.levelUpView->ShowView(12, 10); },
               [&] { home.screen.levelUpView->HideView(); });
    RewardCollectView* reward = home.screen.rewardCollectView;
    AuditPopup(home, reward->gameObject(), "reward", [&] { reward->ShowView(RewardData(RewardType::COINS, 2500, 0, 0), nullptr, nullptr); },
               [&] { reward->HideView(); });
    PopupSingleButton* box = home.popups->popupSingleButton.get();
    AuditPopup(home, box->gameObject(), "message box",
               [&] { box->ShowView("Match Cancelled!", "Disconnected from server due to low network.", nullptr); }, [&] { box->HideView(); });
    // This popup and the two after it are not part of the home screen, so they are created here
    // before being shown.
    auto* connection = NoInternetConnectionView::Create();
    AuditPopup(home, connection->gameObject(), "connection lost", [&] { connection->ShowView([] {}, [] {}); },
               [&] { connection->HideView(); });
    auto* terms = TermsAndConditionPopup::Create();
    AuditPopup(home, terms->gameObject(), "terms", [&] { terms->ShowView(nullptr); }, [&] { terms->HideView(); });
    auto* update = ForceUpdateView::Create();
    AuditPopup(home, update->gameObject(), "update", [&] { update->ShowView([] {}); }, [&] { update->HideView(); });
}

// The audit itself, with one fault of each kind beside a widget that is fine.
TEST(ScreenAudit, NamesEachFaultAndPassesWhatFits) {
    KitTest::Kit kit(kCanvas);
    Engine::RectTransform* screen = kit.UiNode("Screen", {1080, 1920});
    // Adds a text widget whose box and font size are chosen freely, so each label below can break
    // one rule at a time.
    const auto label = [&](const char* name, const char* text, Engine::Vector2 size, int fontSize) {
        auto* t = KitTest::Kit::Node(name, screen, size)->gameObject()->AddComponent<Engine::Text>();
        t->text = text;
        t->fontSize = fontSize;
    };
    label("Fits", "Play", {300, 80}, 40);
    // The text is far wider than its 200-unit box, while its font size is the same 40 as the label
    // that passes.
    label("Long", "A line far too long for so small a box", {200, 60}, 40);
    // The box is as roomy as that of the label that passes; the font size of 20 is the single
    // fault.
    label("Small", "Tiny", {300, 80}, 20);
    // The two buttons are 200 wide with positions 100 apart, so they share a strip 100 units wide.
    for (auto [name, x] : {std::pair{"Left", -50.0f}, std::pair{"Right", 50.0f}}) {
        Engine::RectTransform* node = KitTest::Kit::Node(name, screen, {200, 100});
        node->setAnchoredPosition({x, -600});
        node->gameObject()->AddComponent<Engine::UI::Image>();
        node->gameObject()->AddComponent<Engine::Button>();
    }
    // A position of 1800 is beyond the canvas width of 1080, which puts the node wholly outside
    // the screen.
    KitTest::Kit::Node("Away", screen, {100, 100})->setAnchoredPosition({1800, 0});
    screen->Find("Away")->gameObject()->AddComponent<Engine::UI::Image>();
    kit.Frames(2);
    const std::vector<std::string> faults = ScreenAudit::Check(screen->gameObject(), {0, 0, kCanvas.x, kCanvas.y}, kCanvas.x);
    // Counts the faults whose text contains the given part, so each check can ask for exactly one.
    const auto named = [&](const std::string& part) {
        return std::count_if(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
    };
    EXPECT_EQ(named("Screen/Long \"A line"), 1);
    EXPECT_EQ(named("Screen/Small \"Tiny\" is 20"), 1);
    EXPECT_EQ(named("buttons Canvas/Screen/Left and Canvas/Screen/Right overlap"), 1);
    EXPECT_EQ(named("Screen/Away at"), 1);
    EXPECT_EQ(named("Fits"), 0);
    // Four faults were planted, and the total makes sure that no further one is reported under
    // wording the checks above do not look for.
    EXPECT_EQ(faults.size(), 4u) << ::testing::PrintToString(faults);
}


}  // namespace
