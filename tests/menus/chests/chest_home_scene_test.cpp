#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/CustomTimer.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "inventory/InventoryManager.h"
#include "inventory/chests/ChestCardReveal.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/chests/ChestSlotsManager.h"
#include "menus/ScrollSnap.h"
#include "inventory/chests/ShopChest.h"
#include "menus/chests/ChestAnimationController.h"
#include "menus/chests/ChestInfoPopUp.h"
#include "menus/chests/ChestSlotView.h"
#include "menus/chests/MainChestAnimationController.h"
#include "menus/chests/RewardsClaimView.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/PopupSingleButton.h"
#include "tests/core/support/ManualDeviceClock.h"
#include "tests/flow/startup/support/StartupPhone.h"
#include "tests/inventory/chests/support/Holdings.h"
#include "tests/menus/support/ScreenAudit.h"
#include "tests/support/ScriptedInput.h"

namespace {

using namespace Kovra::Verivi;
using namespace Kovra::Verivi::ChestSystem;

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

template <class T>
T* Screen(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// A returning guest's phone on a phone clock the test moves: the menu scene the game builds against
// its own server, 1080 × 1920, fingers going through the event system.
struct ChestsAtHome : ::testing::Test {
    Testing::ManualDeviceClock clock;
    std::unique_ptr<StartupTest::StartupPhone> phone;
    std::unique_ptr<Testing::ScriptedInput> input;

    void SetUp() override {
        phone = std::make_unique<StartupTest::StartupPhone>(StartupTest::ReturningGuest);
        ASSERT_TRUE(phone->server.Started());
        Engine::InstallInterface(phone->app->app());
        Engine::Input::SetScreenSize({1080, 1920});
        input = std::make_unique<Testing::ScriptedInput>();
        phone->Launch();
        ASSERT_TRUE(phone->Wait(HomeShown));
        ASSERT_TRUE(ChestSlotsManager::Instance);
        // Chest timers count on the server's clock once it is known; a chest started before the
        // server's time arrives would jump by the difference between the two clocks.
        ASSERT_TRUE(phone->Wait([] { return CustomTimer::startTime.Ticks() != 0; }));
        // The greetings of the home refresh come and go before the test taps.
        phone->app->Step(120);
        CloseGreetings();
    }
    void TearDown() override {
        input.reset();
        phone.reset();
    }

    void CloseGreetings() {
        for (int i = 0; i < 5; ++i) {
            PopupSingleButton* notice = Notice();
            if (notice == nullptr || !notice->IsShown()) return;
            notice->HideView();
            phone->app->Step(30);
        }
    }
    static PopupSingleButton* Notice() {
        PopupManager* popups = PopupManager::Instance.get();
        return popups != nullptr ? popups->popupSingleButton.get() : nullptr;
    }

    static Engine::RectTransform* Widget(const std::string& root, const std::string& path) {
        Engine::GameObject* top = Engine::GameObject::Find(root);
        Engine::Transform* found = top != nullptr ? top->transform()->Find(path) : nullptr;
        return found != nullptr && found->gameObject()->activeInHierarchy() ? static_cast<Engine::RectTransform*>(found) : nullptr;
    }
    bool Showing(const std::string& root, const std::string& path, double seconds = 5.0) {
        return phone->Wait([&] { return Widget(root, path) != nullptr; }, seconds);
    }
    // Waits for the widget to show, then taps its middle as a finger would.
    void Tap(const std::string& root, const std::string& path) {
        Engine::RectTransform* widget = nullptr;
        ASSERT_TRUE(phone->Wait([&] { return (widget = Widget(root, path)) != nullptr; }, 5.0)) << root << "/" << path;
        // A popup takes taps once it has popped in.
        phone->app->Step(40);
        const Engine::UIRect r = widget->ScreenRect();
        const Engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        input->Press(at);
        phone->app->Step();
        input->Release(at);
        phone->app->Step();
    }
    // Phone time passes, and the game runs a little over it (its waits count real time).
    void Pass(double seconds) {
        clock.Advance(static_cast<std::int64_t>(seconds * 1000.0));
        phone->app->StepSeconds(std::min(seconds, 2.0) + 0.05);
    }
    static constexpr const char* kSlot0 = "Pages/Content/HomePage/ChestSlots/Slot0";
};

TEST_F(ChestsAtHome, ABookedWinDropsAChestThatUnlocksOpensAndPaysExactlyWhatItsCardsShow) {
    ChestSlot& slot = *ChestSlotsManager::Instance->chestSlots.at(0);
    EXPECT_TRUE(Showing("MainView", std::string(kSlot0) + "/Empty"));

    // The game-over screen books the won room match; the home refresh drops its chest in slot 0.
    UserHandler::Instance->AddGameData(true, 2);
    EventManager::RaiseOnHomePanelUpdate();
    ASSERT_EQ(slot.chest.chestState, ChestState::STORED);
    ASSERT_TRUE(Showing("MainView", std::string(kSlot0) + "/Stored"));
    EXPECT_EQ(Widget("MainView", std::string(kSlot0) + "/Empty"), nullptr);
    EXPECT_EQ(Widget("MainView", std::string(kSlot0) + "/Stored/Time")->gameObject()->GetComponent<Engine::Text>()->text,
              slot.unlockTimeText);

    // Its popup offers to start unlocking, which turns the popup to the running timer.
    Tap("MainView", kSlot0);
    ASSERT_TRUE(Showing("ChestInfoPopUp", "Card/Buttons/StartUnlocking"));
    // Found while shown: hidden objects are not found by name.
    auto* popup = Screen<ChestInfoPopUp>("ChestInfoPopUp");
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(Widget("MainView", std::string(kSlot0) + "/Highlight"), nullptr);
    Tap("ChestInfoPopUp", "Card/Buttons/StartUnlocking");
    ASSERT_EQ(slot.chest.chestState, ChestState::UNLOCKING);
    ASSERT_TRUE(Showing("ChestInfoPopUp", "Card/UnlockingTakes"));
    EXPECT_EQ(Widget("ChestInfoPopUp", "Card/Buttons/StartUnlocking"), nullptr);
    Tap("ChestInfoPopUp", "Card/Close");
    ASSERT_TRUE(phone->Wait([&] { return !popup->IsShown(); }));
    EXPECT_EQ(Widget("MainView", std::string(kSlot0) + "/Highlight"), nullptr);
    EXPECT_TRUE(Showing("MainView", std::string(kSlot0) + "/Unlocking"));

    // The unlock time passes on the phone's clock: the slot turns ready, and a tap opens it.
    const int left = slot.GetRemainingTime();
    ASSERT_GT(left, 0);
    Pass(left + 1.0);
    ASSERT_TRUE(Showing("MainView", std::string(kSlot0) + "/Unlocked"));

    const ChestTest::Holdings before = ChestTest::Holdings::Now();
    Tap("MainView", kSlot0);
    ASSERT_TRUE(phone->Wait([&] { return Screen<RewardsClaimView>("RewardsClaimView") != nullptr; }));
    auto* opening = Screen<RewardsClaimView>("RewardsClaimView");
    EXPECT_EQ(slot.chest.chestType, ChestType::NONE);
    const auto spread = ChestCardReveal::Cards();
    ASSERT_FALSE(spread.empty());
    ASSERT_EQ(opening->rewardCards.size(), spread.size());

    // One tap a card once the chest takes taps again, then one more opens the chest into the spread.
    MainChestAnimationController* chest = opening->mainChestAnimationController.get();
    for (std::size_t i = 0; i < spread.size(); ++i) {
        ASSERT_TRUE(phone->Wait([&] { return chest->TapsOn(); }, 5.0)) << "card " << i;
        Tap("RewardsClaimView", "Chest/Body");
        EXPECT_EQ(opening->activeCardIndex, static_cast<int>(i));
        EXPECT_EQ(opening->HiddenCards(), static_cast<int>(spread.size() - i - 1));
    }
    ASSERT_TRUE(phone->Wait([&] { return chest->TapsOn(); }, 5.0));
    EXPECT_FALSE(chest->isRevealingCardsIsOn);
    Tap("RewardsClaimView", "Chest/Body");
    ASSERT_TRUE(Showing("RewardsClaimView", "Close", 20.0));
    EXPECT_TRUE(chest->SpreadDone());
    for (const auto& card : opening->rewardCards) EXPECT_TRUE(card->gameObject()->activeInHierarchy());

    const ChestTest::Holdings expected = before.PlusSpread();
    EXPECT_GT(expected.coins, before.coins);
    ChestTest::Holdings::ExpectEqual(ChestTest::Holdings::Now(), expected);

    Tap("RewardsClaimView", "Close");
    EXPECT_TRUE(phone->Wait([&] { return !opening->IsShown(); }));
    EXPECT_TRUE(opening->rewardCards.empty());
    EXPECT_TRUE(Showing("MainView", std::string(kSlot0) + "/Empty"));
}

// Opening a stored chest at once costs its full price: with too few gems nothing is spent, the
// shop page comes up and the message box says why.
TEST_F(ChestsAtHome, TooFewGemsForAStoredChestLeadToTheShopWithANotice) {
    DataManager& data = *DataManager::Instance;
    UserHandler::Instance->AddGameData(true, 1);
    EventManager::RaiseOnHomePanelUpdate();
    ChestSlot& slot = *ChestSlotsManager::Instance->chestSlots.at(0);
    ASSERT_EQ(slot.chest.chestState, ChestState::STORED);
    const int price = slot.chestTypeWiseData.unlockAmountInGems;
    ASSERT_GT(price, 0);
    data.revaroPlayerData.gems = price - 1;

    Tap("MainView", kSlot0);
    ASSERT_TRUE(Showing("ChestInfoPopUp", "Card/Buttons/OpenNowGems"));
    EXPECT_EQ(Widget("ChestInfoPopUp", "Card/Buttons/OpenNowGems/Line")->gameObject()->GetComponent<Engine::Text>()->text,
              std::to_string(price));
    Tap("ChestInfoPopUp", "Card/Buttons/OpenNowGems");
    PopupSingleButton* notice = Notice();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(phone->Wait([&] { return notice->IsShown(); }));
    EXPECT_EQ(notice->textTitle->text, "Notice!");
    EXPECT_EQ(notice->textMessage->text, "Not enough gems.");
    EXPECT_EQ(data.revaroPlayerData.gems, price - 1);
    EXPECT_EQ(slot.chest.chestState, ChestState::STORED);
    EXPECT_TRUE(phone->Wait([] { return ScrollSnap::instance && !ScrollSnap::instance->_lerp && ScrollSnap::instance->CurrentPage() == 4; }));
}

std::string Faults(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += "  " + f + "\n";
    return all;
}

// Every text of the slots, the win chest, the popup in each of its looks and the opening screen at
// its spread fits its box, is large enough to read on a small phone and stays on the screen: the
// 1080 × 1920 canvas that phones of 540 × 960 and 1080 × 1920 alike show.
TEST_F(ChestsAtHome, SlotsPopupAndOpeningFitTheScreenAndReadOnASmallPhone) {
    const Engine::UIRect screen{0, 0, 1080, 1920};
    for (int room : {2, 1, 1}) UserHandler::Instance->AddGameData(true, room);
    EventManager::RaiseOnHomePanelUpdate();
    auto& slots = ChestSlotsManager::Instance->chestSlots;
    slots.at(0)->StartUnlockingChest();
    Pass(slots.at(0)->GetRemainingTime() + 1.0);
    slots.at(1)->StartUnlockingChest();
    phone->app->Step(60);
    Engine::GameObject* page = Engine::GameObject::Find("MainView")->transform()->Find("Pages/Content/HomePage")->gameObject();
    const std::vector<std::string> homeFaults = ScreenAudit::Check(page, screen, 1080);
    EXPECT_TRUE(homeFaults.empty()) << Faults(homeFaults);

    const auto slotView = [&](int i) {
        return page->transform()->Find("ChestSlots/Slot" + std::to_string(i))->gameObject()->GetComponent<ChestSlotView>();
    };
    ChestInfoPopUp* popup = slotView(0)->infoPopUp.get();
    ASSERT_NE(popup, nullptr);
    const auto audit = [&](const std::string& look) {
        phone->app->Step(90);
        ASSERT_TRUE(popup->IsShown()) << look;
        const std::vector<std::string> faults = ScreenAudit::Check(popup->gameObject(), screen, 1080);
        EXPECT_TRUE(faults.empty()) << look << ":\n" << Faults(faults);
    };
    ASSERT_EQ(slots.at(1)->chest.chestState, ChestState::UNLOCKING);
    slotView(1)->OnSlotClicked();
    audit("unlocking");
    slotView(2)->OnSlotClicked();
    audit("stored");
    popup->SetView(ShopChest(ChestType::EPIC));
    audit("shop");
    popup->OnCloseButtonClicked();
    phone->app->Step(60);

    slotView(0)->OnSlotClicked();
    ASSERT_TRUE(phone->Wait([&] { return Screen<RewardsClaimView>("RewardsClaimView") != nullptr; }));
    auto* opening = Screen<RewardsClaimView>("RewardsClaimView");
    MainChestAnimationController* chest = opening->mainChestAnimationController.get();
    auto* taps = opening->gameObject()->GetComponent<ChestAnimationController>();
    for (int frame = 0; frame < 3000 && !chest->SpreadDone(); ++frame) {
        if (chest->TapsOn()) taps->PlayClickAnimation();
        phone->app->Step(1);
    }
    ASSERT_TRUE(chest->SpreadDone());
    const std::vector<std::string> faults = ScreenAudit::Check(opening->gameObject(), screen, 1080);
    EXPECT_TRUE(faults.empty()) << Faults(faults);
}

}  // namespace
