#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/RewardData.h"
#include "engine/render/Renderer.h"
#include "engine/object/GameObject.h"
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

struct Phone {
    const char* name;
    float width, height;
};

class HomeAudit : public ::testing::TestWithParam<Phone> {
protected:
    Engine::Vector2 Size() const { return {GetParam().width, GetParam().height}; }
    Engine::UIRect Screen() const { return {0, 0, GetParam().width, GetParam().height}; }
    void Expect(const std::vector<std::string>& faults, const std::string& where) {
        std::ostringstream all;
        for (const auto& f : faults) all << "  " << f << "\n";
        EXPECT_TRUE(faults.empty()) << where << ":\n" << all.str();
    }
    // A popup shown and settled, audited against the whole screen, then closed.
    template <class Show, class Hide>
    void AuditPopup(Home& home, Engine::GameObject* root, const std::string& name, Show show, Hide hide) {
        show();
        home.kit.Frames(90);
        ASSERT_TRUE(root->activeInHierarchy()) << name;
        Expect(ScreenAudit::Check(root, Screen(), GetParam().width), name);
        hide();
        home.kit.Frames(90);
    }
};

TEST_P(HomeAudit, EveryPageAndBarFitsItsPlace) {
    Home home(Size());
    home.ShowAndSettle();
    Engine::Image shot;
    ASSERT_TRUE(home.render->renderer().ReadPixels(shot));
    std::ostringstream file;
    file << "home_" << GetParam().name << ".png";
    Engine::SavePng(shot, file.str());
    const Engine::Transform* row = home.screen.scrollSnap->_listContainerRectTransform.get();
    ASSERT_EQ(row->childCount(), 5);
    for (int page = 0; page < 5; ++page) {
        home.screen.bottomBar->OnTabClick(page);
        home.Settle();
        ASSERT_EQ(home.Page(), page);
        const auto* pageRect = static_cast<const Engine::RectTransform*>(row->GetChild(page));
        Expect(ScreenAudit::Check(pageRect->gameObject(), pageRect->ScreenRect(), GetParam().width), PageName("page ", page));
        Expect(ScreenAudit::Check(home.screen.topbar->gameObject(), Screen(), GetParam().width), PageName("top bar on page ", page));
        Expect(ScreenAudit::Check(home.screen.bottomBar->gameObject(), Screen(), GetParam().width), PageName("bottom bar on page ", page));
    }
}

TEST_P(HomeAudit, EveryPopupOfTheHomeAndStartUpFitsTheScreen) {
    using namespace Kovra::Verivi;
    Home home(Size());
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
    auto* connection = NoInternetConnectionView::Create();
    AuditPopup(home, connection->gameObject(), "connection lost", [&] { connection->ShowView([] {}, [] {}); },
               [&] { connection->HideView(); });
    auto* terms = TermsAndConditionPopup::Create();
    AuditPopup(home, terms->gameObject(), "terms", [&] { terms->ShowView(nullptr); }, [&] { terms->HideView(); });
    auto* update = ForceUpdateView::Create();
    AuditPopup(home, update->gameObject(), "update", [&] { update->ShowView([] {}); }, [&] { update->HideView(); });
}

INSTANTIATE_TEST_SUITE_P(Phones, HomeAudit,
                         ::testing::Values(Phone{"540x960", 540, 960}, Phone{"1080x1920", 1080, 1920}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
