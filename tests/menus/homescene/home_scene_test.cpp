#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "menus/BottomBar.h"
#include "menus/ScrollSnap.h"
#include "menus/ShopView.h"
#include "menus/popups/QuitView.h"
#include "tests/flow/startup/support/StartupPhone.h"
#include "tests/support/ScriptedInput.h"

namespace {

using namespace Kovra::Verivi;

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

// A new player's phone: fresh records against a fresh server, the screen 1080 × 1920, fingers and
// keys going through the event system.
struct NewPlayer : ::testing::Test {
    std::unique_ptr<StartupTest::StartupPhone> phone;
    std::unique_ptr<Testing::ScriptedInput> input;

    void SetUp() override {
        phone = std::make_unique<StartupTest::StartupPhone>();
        ASSERT_TRUE(phone->server.Started());
        Engine::InstallInterface(phone->app->app());
        Engine::Input::SetScreenSize({1080, 1920});
        input = std::make_unique<Testing::ScriptedInput>();
        phone->Launch();
    }
    void TearDown() override {
        input.reset();
        phone.reset();
    }

    // The shown widget at `path` under the shown object `root`, or null.
    static Engine::RectTransform* Widget(const std::string& root, const std::string& path) {
        Engine::GameObject* top = Engine::GameObject::Find(root);
        Engine::Transform* found = top != nullptr ? top->transform()->Find(path) : nullptr;
        return found != nullptr && found->gameObject()->activeInHierarchy() ? static_cast<Engine::RectTransform*>(found) : nullptr;
    }
    static Engine::Vector2 Middle(const Engine::RectTransform* widget) {
        const Engine::UIRect r = widget->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Waits for the widget to show, then taps its middle as a finger would.
    void Tap(const std::string& root, const std::string& path) {
        Engine::RectTransform* widget = nullptr;
        ASSERT_TRUE(phone->Wait([&] { return (widget = Widget(root, path)) != nullptr; })) << root << "/" << path;
        const Engine::Vector2 at = Middle(widget);
        input->Press(at);
        phone->app->Step();
        input->Release(at);
        phone->app->Step();
    }
    // A finger drawn across the page row by `dx` pixels over `frames` frames, then lifted.
    void Drag(float dx, int frames, int holdFrames = 0) {
        // High on the page, where only the logo and the board picture are: nothing there takes a tap.
        const Engine::Vector2 from{540 + (dx < 0 ? 300.0f : -300.0f), 1480};
        input->Press(from);
        phone->app->Step();
        for (int i = 1; i <= frames; ++i) {
            input->MoveTo({from.x + dx * static_cast<float>(i) / static_cast<float>(frames), from.y});
            phone->app->Step();
        }
        for (int i = 0; i < holdFrames; ++i) phone->app->Step();
        input->Release({from.x + dx, from.y});
        phone->app->Step();
    }
    void Settle() {
        ScrollSnap* row = ScrollSnap::instance.get();
        ASSERT_NE(row, nullptr);
        phone->app->Step(2);
        ASSERT_TRUE(phone->Wait([&] { return !row->_lerp; }, 5.0));
    }
    static int Page() { return ScrollSnap::instance->CurrentPage(); }
    // The row at rest on `page`, with the bar's tab on it.
    void ExpectSettledOn(int page) {
        Settle();
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(Tab(), page);
    }
    static int Tab() { return ScrollSnap::instance->bottomBar->ActiveTabIndex(); }
    void Back() {
        input->Key(Engine::KeyCode::Escape);
        phone->app->Step(2);
    }
};

TEST_F(NewPlayer, AcceptsTheTermsPlaysAsGuestAndFindsHisWayAroundHome) {
    Tap("TermsAndConditionPopup", "Panel/Accept");
    Tap("GameEntryView", "Panel/PlayAsGuest");
    ASSERT_TRUE(phone->Wait(HomeShown));
    ExpectSettledOn(2);

    // The shop tab, then the events tab.
    Tap("BottomBar", "Tabs/ShopTab");
    ExpectSettledOn(4);
    Tap("BottomBar", "Tabs/EventsTab");
    ExpectSettledOn(0);

    // A slow drag of less than half a page springs back; a quick flick moves one page.
    Tap("BottomBar", "Tabs/HomeTab");
    Settle();
    Drag(-400, 20, 60);
    ExpectSettledOn(2);
    Drag(-150, 20);
    ExpectSettledOn(3);
    // Page 3 is the equipment screen, shown over the row: a flick on it moves the row on too.
    Drag(-150, 20);
    ExpectSettledOn(4);
    Tap("BottomBar", "Tabs/HomeTab");
    Settle();
    Drag(150, 20);
    ExpectSettledOn(1);

    // The top bar's add-gems button opens the shop on its gem packs.
    Tap("TopbarView", "Gems/Add");
    ExpectSettledOn(4);
    auto* shop = UIManager::Instance->shopView->GetComponent<ShopView>();
    ASSERT_NE(shop, nullptr);
    const Engine::UIRect gems = shop->gemsSection->ScreenRect();
    // Its top edge in the upper half of the page row, between the bars.
    EXPECT_LT(gems.y + gems.height, 1920.0f - 190.0f + 1.0f) << gems.y << " " << gems.height;
    EXPECT_GT(gems.y + gems.height, 1000.0f) << gems.y << " " << gems.height;

    // Escape goes home first, then asks before quitting, then closes the question.
    Back();
    ExpectSettledOn(2);
    auto* quit = UIManager::Instance->panelQuitView->GetComponent<QuitView>();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->IsShown());
    Back();
    EXPECT_TRUE(phone->Wait([&] { return quit->IsShown(); }, 3.0));
    phone->app->Step(60);
    Back();
    EXPECT_TRUE(phone->Wait([&] { return !quit->IsShown(); }, 3.0));
}

}  // namespace
