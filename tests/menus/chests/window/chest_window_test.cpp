/*
 * Boots the menu scene in a real SDL window under X11, against a server process of its own, and
 * checks the chest row and a chest opening at two window sizes. SetUp points the services at that
 * server, clears leftover static state, creates the window and the app, then waits for the menu
 * and the server time. The test moves slots through their states with a manual clock and drives
 * the opening by calling the click handlers. Layout is judged from rectangles in canvas units,
 * colours from pixels of saved screenshots.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "core/CustomTimer.h"
#include "core/DDOL.h"
#include "core/EventManager.h"
#include "core/Utility.h"
#include "core/account/FacebookManager.h"
#include "core/account/PlayFabManager.h"
#include "core/net/ServiceAddress.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InterfaceSystems.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "inventory/UnClaimedRewardManager.h"
#include "inventory/chests/ChestCardReveal.h"
#include "inventory/chests/ChestSlotsManager.h"
#include "menus/chests/ChestAnimationController.h"
#include "menus/chests/ChestSlotView.h"
#include "menus/chests/MainChestAnimationController.h"
#include "menus/chests/RewardsClaimView.h"
#include "online/PunNetwork.h"
#include "scenes/StartupObjects.h"
#include "tests/core/support/ManualDeviceClock.h"
#include "tests/flow/startup/support/StartupPhone.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using namespace Kovra::Verivi::ChestSystem;

struct Size {
    int width, height;
};

// int{} makes each channel print as a number; a byte-sized channel streamed directly would come
// out as a character.
std::string Describe(Engine::Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

// A returning guest's phone in a real window of one of the phone sizes, showing the 1080 × 1920
// canvas, on a phone clock the test moves, against its own server.
class ChestsInWindow : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started());
        const std::string base = server.BaseUrl();
        ServiceAddress::SetHost(base.substr(base.find("://") + 3));
        PlayFabManager::serviceUrl = base;
        FacebookManager::serviceUrl = base;
        Utility::SocialPictureEndpoint() = base + "/social";
        // These statics outlive a test, and both window sizes can run in one process, so they are
        // reset before the scene loads.
        DDOL::objs().clear();
        UnClaimedRewardManager::unClaimedRewardDataList.clear();
        PunNetwork::isJoining = false;
        PunNetwork::isCreateOrJoinGame = false;

        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Another video driver could also initialise successfully, so the driver's name is checked
        // and anything but x11 stops the test here.
        const char* driver = SDL_GetCurrentVideoDriver();
        ASSERT_TRUE(driver != nullptr && std::string(driver) == "x11") << "run the window tests under an X server (xvfb-run)";
        auto window = Engine::SdlRenderer::CreateWindow("verivi chests window test", GetParam().width, GetParam().height, 1080, 1920);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        window->setKeepFrames(true);
        Engine::AppOptions options = Testing::TestApp::Headless();
        options.headless = false;
        options.dataDir = (dir.Path() / "data").string();
        app = std::make_unique<Testing::TestApp>(options);
        // The app takes ownership of the render system; render only borrows it for Shot and must
        // not be used after TearDown.
        render = static_cast<Engine::RenderSystem*>(app->app().AddSystem(std::make_unique<Engine::RenderSystem>(std::move(window))));
        // The interface drawn over the scene, and fingers on the 1080 × 1920 canvas.
        Engine::InstallInterface(app->app());

        // Preferences are wiped before the guest is set up; the other way round, the wipe would
        // take the guest's stored preferences with it.
        Engine::PlayerPrefs::DeleteAll();
        StartupTest::ReturningGuest();
        Engine::SceneManager::Register("UI", 0, [] { Scenes::CreateMenuScene(); });
        Engine::SceneManager::Register("Gameplay_2D", 1, [] {});
        Engine::SceneManager::LoadSceneAsync("UI");
        // The scene loads asynchronously, so frames are pumped until the main panel exists and is
        // active.
        ASSERT_TRUE(Wait([] {
            const UIManager* registry = UIManager::Instance.get();
            return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
        }));
        // Chest timers count on the server's clock once it is known.
        ASSERT_TRUE(Wait([] { return CustomTimer::startTime.Ticks() != 0; }));
        app->Step(120);
    }
    void TearDown() override { app.reset(); }

    // Steps the app until done() holds or the real-time limit passes. The condition is tested
    // before the first step, so one that already holds costs no frame. The limit is measured on
    // the steady clock because the server answers in real time, whatever the manual clock says,
    // and the short sleep leaves it processor time between frames.
    bool Wait(const std::function<bool()>& done, double seconds = 15.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app->Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // Steps two frames so that changes just made are drawn, then saves the picture under a name
    // such as chests_home_540x960.png. The checks are EXPECTs because GoogleTest's ASSERT macros
    // need a function returning void.
    Engine::Image Shot(const std::string& name) {
        app->Step(2);
        const std::string file = name + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
        Engine::Image image;
        EXPECT_TRUE(render->renderer().ReadPixels(image)) << file;
        Engine::SavePng(image, file.c_str());
        EXPECT_EQ(image.width, GetParam().width);
        EXPECT_EQ(image.height, GetParam().height);
        return image;
    }
    // The screenshot's pixel under a canvas point (1080 × 1920, origin bottom-left).
    static Engine::Color32 At(const Engine::Image& image, Engine::Vector2 p) {
        // Scales canvas units to window pixels and flips y, as image rows count from the top. In a
        // 540 × 960 window, canvas point (540, 1440) reads pixel (270, 240). The clamp keeps the
        // far edges in the image: x = 1080 gives 540, which becomes 539.
        const int x = std::clamp(static_cast<int>(p.x * image.width / 1080.0f), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>((1920.0f - p.y) * image.height / 1920.0f), 0, image.height - 1);
        return image.at(x, y);
    }
    // A root or path that isn't found yields an empty rectangle, which Inside rejects, so a
    // missing node fails those checks instead of crashing.
    static Engine::UIRect RectOf(const std::string& root, const std::string& path) {
        Engine::GameObject* top = Engine::GameObject::Find(root);
        Engine::Transform* found = top != nullptr ? top->transform()->Find(path) : nullptr;
        return found != nullptr ? static_cast<Engine::RectTransform*>(found)->ScreenRect() : Engine::UIRect{};
    }
    // Half a canvas unit of slack on each side absorbs rounding.
    static bool Inside(const Engine::UIRect& inner, const Engine::UIRect& outer) {
        return inner.width > 0 && inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f && inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
    // The comparisons are strict, so rectangles that merely share an edge don't overlap.
    static bool Overlap(const Engine::UIRect& a, const Engine::UIRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    Testing::ManualDeviceClock clock;
    // Declared before the server, whose initialiser uses its path; members are destroyed in
    // reverse, so the server goes before its directory.
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server{dir.Path() / "server"};
    std::unique_ptr<Testing::TestApp> app;
    Engine::RenderSystem* render = nullptr;
};

TEST_P(ChestsInWindow, TheHomeSlotsAndAnOpeningChestShowWholeAndUnclipped) {
    // Three booked wins: a stored chest, one unlocking and one ready; the fourth slot stays empty.
    for (int room : {2, 1, 1}) UserHandler::Instance->AddGameData(true, room);
    EventManager::RaiseOnHomePanelUpdate();
    auto& slots = ChestSlotsManager::Instance->chestSlots;
    slots.at(2)->StartUnlockingChest();
    // Jumps two seconds past the end: with 600 s left, the clock moves 602,000 ms. Slot 1 is
    // started only after this jump, otherwise the jump would run down its time too.
    clock.Advance(static_cast<std::int64_t>(slots.at(2)->GetRemainingTime() + 2) * 1000);
    app->StepSeconds(1.2);
    slots.at(1)->StartUnlockingChest();
    app->StepSeconds(1.2);
    ASSERT_EQ(slots.at(2)->chest.chestState, ChestState::UNLOCKED);
    ASSERT_EQ(slots.at(1)->chest.chestState, ChestState::UNLOCKING);
    app->StepSeconds(1.0);

    const Engine::Image home = Shot("chests_home");
    // Canvas units, not window pixels, so the same bounds serve both window sizes.
    const Engine::UIRect screen{0, 0, 1080, 1920};
    // The row sits above the bottom bar and clear of the play-offline button.
    const Engine::UIRect row = RectOf("MainView", "Pages/Content/HomePage/ChestSlots");
    EXPECT_TRUE(Inside(row, screen));
    EXPECT_GE(row.y, 210.0f - 0.5f) << row.y;
    EXPECT_FALSE(Overlap(row, RectOf("MainView", "Pages/Content/HomePage/PlayOffline")));
    EXPECT_FALSE(Overlap(RectOf("MainView", "Pages/Content/HomePage/WinChest"), RectOf("MainView", "Pages/Content/HomePage/Board")));
    for (int i = 0; i < 4; ++i) {
        const std::string slot = "Pages/Content/HomePage/ChestSlots/Slot" + std::to_string(i);
        EXPECT_TRUE(Inside(RectOf("MainView", slot), row)) << slot;
        for (const char* part : {"Stored/Time", "Unlocking/Time", "Unlocked/Caption", "Empty/Caption"}) {
            const Engine::UIRect r = RectOf("MainView", slot + "/" + part);
            // A part that isn't found has zero width and is passed over; only parts with an extent
            // must fit their slot.
            if (r.width > 0) {
                EXPECT_TRUE(Inside(r, RectOf("MainView", slot))) << slot << "/" << part;
            }
        }
    }
    // A chest's picture is painted in its kind's colours, the empty slot is the slot's dark blue.
    const Engine::UIRect chest0 = RectOf("MainView", "Pages/Content/HomePage/ChestSlots/Slot0/Chest");
    // Samples a point left of the centre and low on the picture. Either red leading blue by more
    // than 30 or blue above 120 passes, so differently coloured chest kinds are accepted.
    const Engine::Color32 body = At(home, {chest0.x + chest0.width * 0.27f, chest0.y + chest0.height * 0.3f});
    EXPECT_TRUE(body.r > body.b + 30 || body.b > 120) << "chest body " << Describe(body);
    const Engine::UIRect empty = RectOf("MainView", "Pages/Content/HomePage/ChestSlots/Slot3/Empty");
    // Twelve units in from the left edge, halfway up; that is six pixels in the 540-wide window.
    const Engine::Color32 dark = At(home, {empty.x + 12, empty.y + empty.height * 0.5f});
    EXPECT_LT(dark.r, 70) << Describe(dark);

    // The ready chest opens: its cards are turned over one tap at a time, then spread out.
    Engine::GameObject* slotObject = Engine::GameObject::Find("MainView")->transform()->Find("Pages/Content/HomePage/ChestSlots/Slot2")->gameObject();
    slotObject->GetComponent<ChestSlotView>()->OnSlotClicked();
    auto* opening = Engine::GameObject::Find("RewardsClaimView")->GetComponent<RewardsClaimView>();
    ASSERT_NE(opening, nullptr);
    MainChestAnimationController* main = opening->mainChestAnimationController.get();
    auto* taps = opening->gameObject()->GetComponent<ChestAnimationController>();
    // Each tap waits until taps are on again. The first tap brings up the first card, the loop
    // below one more card per tap, and a last tap starts the spread: five cards take six taps.
    ASSERT_TRUE(Wait([&] { return main->TapsOn(); }));
    taps->PlayClickAnimation();
    ASSERT_TRUE(Wait([&] { return main->TapsOn(); }));
    const Engine::Image firstCard = Shot("chests_opening_card");
    const Engine::UIRect card = opening->rewardCards.front()->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_TRUE(Inside(card, screen));
    for (std::size_t i = 1; i < opening->rewardCards.size(); ++i) {
        ASSERT_TRUE(Wait([&] { return main->TapsOn(); }));
        taps->PlayClickAnimation();
    }
    ASSERT_TRUE(Wait([&] { return main->TapsOn(); }));
    taps->PlayClickAnimation();
    // The spread gets up to 120 real seconds instead of the default 15; the wait still ends as
    // soon as it is done.
    ASSERT_TRUE(Wait([&] { return main->SpreadDone(); }, 120.0));
    const Engine::Image spread = Shot("chests_opening_spread");
    for (std::size_t i = 0; i < opening->rewardCards.size(); ++i) {
        const Engine::UIRect a = opening->rewardCards[i]->GetComponent<Engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(a, screen)) << "card " << i;
        // Starting at i + 1 compares each pair once and never a card with itself.
        for (std::size_t j = i + 1; j < opening->rewardCards.size(); ++j) {
            EXPECT_FALSE(Overlap(a, opening->rewardCards[j]->GetComponent<Engine::RectTransform>()->ScreenRect())) << i << " " << j;
        }
        // The card's face, not the dark backdrop, under its top band; the advert card stays veiled.
        if (opening->rewardCards[i]->IsAdReward()) continue;
        // Canvas y grows upward, so 0.9 of the height lies near the card's top. The channels must
        // add up to more than 150, so an even grey of 50 each just fails.
        const Engine::Color32 face = At(spread, {a.x + a.width * 0.5f, a.y + a.height * 0.9f});
        EXPECT_GT(int{face.r} + face.g + face.b, 150) << "card " << i << " " << Describe(face);
    }
    for (const char* button : {"Close", "OpenAnother"}) EXPECT_TRUE(Inside(RectOf("RewardsClaimView", button), screen)) << button;
}

// The generator names the cases 540x960 and 1080x1920: half the canvas scale and one pixel per
// unit.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, ChestsInWindow, ::testing::Values(Size{540, 960}, Size{1080, 1920}),
                         [](const auto& size) { return std::to_string(size.param.width) + "x" + std::to_string(size.param.height); });

}  // namespace
