#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/assets/AssetManager.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "inventory/EquipmentItemInfoPopup.h"
#include "inventory/EquipmentSprites.h"
#include "inventory/InventoryDataConverter.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/EquipmentView.h"
#include "menus/popups/PopupManager.h"
#include "rules/BaseGameMode.h"
#include "scenes/MatchScene.h"
#include "tests/flow/startup/support/StartupPhone.h"
#include "tests/support/ScriptedInput.h"

namespace {

using namespace Kovra::Verivi;
using namespace Orlek::Verivi::InventorySystem;

constexpr int kTide = 2;     // a rare striker of the authored catalogue: 20 cards unlock, 10 a level
constexpr int kClassic = 0;  // the striker a new player starts with

// A returning guest whose record holds the classic striker and an upgradable Tide, and too few
// coins for Tide's upgrade.
void GuestWithStrikers() {
    StartupTest::ReturningGuest();
    RevaroPlayerData record;
    record.totalGames = 3;
    record.coins = 50;
    record.inventoryData = R"({"strikerInventoryInfos":[{"strikerId":0,"totalStrikerCards":10,"currentLevel":1},)"
                           R"({"strikerId":2,"totalStrikerCards":30,"currentLevel":1}],)"
                           R"("puckInventoryInfos":[{"puckId":0,"numberOfPuckCards":0,"currentPuckState":1}]})";
    Engine::PlayerPrefs::SetString(Constants::PLAYER_DATA_PREFS, Engine::JsonUtility::ToJson(record));
}

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

StrikerShopItem* Card(int id) {
    for (auto& card : EquipmentView::Instance->strikerItems)
        if (card && card->itemId == id) return card.get();
    return nullptr;
}

// The phone started as the game starts, on its home screen, with the bottom bar moved to the
// equipment page.
struct EquipmentPageOnAPhone : ::testing::Test {
    std::unique_ptr<StartupTest::StartupPhone> phone;
    std::unique_ptr<Testing::ScriptedInput> input;
    std::vector<int> pages;
    int pageToken = 0;

    void SetUp() override {
        phone = std::make_unique<StartupTest::StartupPhone>(GuestWithStrikers);
        Engine::InstallInterface(phone->app->app());
        Engine::Input::SetScreenSize({1080, 1920});
        input = std::make_unique<Testing::ScriptedInput>();
        phone->Launch();
        ASSERT_TRUE(phone->Wait(HomeShown));
        pageToken = EventManager::onHomePageUpdate.Add([this](int page) { pages.push_back(page); });
        EventManager::RaiseOnHomePageUpdate(3);
        phone->app->Step(2);
        ASSERT_TRUE(EquipmentView::Instance && EquipmentView::Instance->IsShown());
    }
    void TearDown() override {
        EventManager::onHomePageUpdate.Remove(pageToken);
        input.reset();
        phone.reset();
    }

    // A tap on the middle of a widget, through the event system as a finger would.
    void Tap(Engine::Transform* widget) {
        const Engine::UIRect r = static_cast<Engine::RectTransform*>(widget)->ScreenRect();
        const Engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        input->Press(at);
        phone->app->Step();
        input->Release(at);
        phone->app->Step();
    }
};

TEST_F(EquipmentPageOnAPhone, ShowsACardForEveryCatalogueItemWithItsState) {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(EquipmentView::Instance->strikerItems.size(), catalogue->strikerData.strikerInfos.size());
    EXPECT_EQ(EquipmentView::Instance->puckItems.size(), catalogue->pucksData.puckInfos.size());
    ASSERT_NE(Card(kTide), nullptr);
    EXPECT_TRUE(Card(kTide)->upgradeButton->gameObject()->activeSelf());
    EXPECT_EQ(Card(kTide)->requiredCoinsText->text, "200 Coins");
    EXPECT_FALSE(Card(kClassic)->isLocked);
    // The strikers not found yet are locked, and the gem-unlockable one offers its price.
    for (const auto& card : EquipmentView::Instance->strikerItems) {
        if (card->itemId != kTide && card->itemId != kClassic) {
            EXPECT_TRUE(card->isLocked) << card->itemId;
        }
    }
    EXPECT_EQ(Card(4)->unlockCostText->text, "Unlock 1600");
}

TEST_F(EquipmentPageOnAPhone, TappingACardEquipsItAndSavesTheProfile) {
    Tap(Card(kTide)->transform());
    EXPECT_EQ(DataManager::Instance->playerData.strikerIndex, kTide);
    const auto saved = Engine::JsonUtility::FromJson<PlayerData>(DataManager::Instance->PlayerProfileData());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->strikerIndex, kTide);
    EXPECT_TRUE(Card(kTide)->usingOrNewImage->gameObject()->activeSelf());
    // The equipped striker's card comes first.
    EXPECT_EQ(Card(kTide)->transform()->GetSiblingIndex(), 0);
}

TEST_F(EquipmentPageOnAPhone, TappingALockedCardOpensItsRaritysInformationInsteadOfEquippingIt) {
    constexpr int kVolt = 3;  // rare, not found yet
    Tap(Card(kVolt)->transform());
    EXPECT_EQ(DataManager::Instance->playerData.strikerIndex, kClassic);
    auto* popup = UIManager::Instance->rareEquipmentItemInfoPopup->GetComponent<EquipmentItemInfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_FALSE(UIManager::Instance->standardEquipmentItemInfoPopup->activeSelf());
    EXPECT_EQ(popup->_heading->text, "Striker Info");
    EXPECT_EQ(popup->_itemName->text, "Volt");
    EXPECT_EQ(popup->_itemType->text, "RARE");
    // Its stats at level 1: power 3, aim 3, time 2 of 10.
    EXPECT_FLOAT_EQ(popup->_strikerPowerBar->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(popup->_strikerTimeBar->fillAmount(), 0.2f);
}

TEST_F(EquipmentPageOnAPhone, CardsArrivingWhileThePuckTabShowsRedrawTheCardAndBadgeTheStrikerTab) {
    constexpr int kEmber = 1;  // standard, not found yet: 10 cards unlock it
    EquipmentView* view = EquipmentView::Instance.get();
    view->pucksPanelToggle->setIsOn(true);
    phone->app->Step();
    ASSERT_TRUE(Card(kEmber)->isLocked);
    DataManager::Instance->AddReward(RewardData(RewardType::STRIKER_CARDS, 12, kEmber, 0));
    phone->app->Step();
    EXPECT_FALSE(Card(kEmber)->isLocked);
    EXPECT_EQ(Card(kEmber)->currentAmountOfCards->text, "2/5");
    EXPECT_TRUE(view->newStrikerNotification->activeSelf());
    EXPECT_FALSE(view->newPuckNotification->activeSelf());
    view->strikerPanelToggle->setIsOn(true);
    phone->app->Step();
    EXPECT_FALSE(view->newStrikerNotification->activeSelf());
    // Shown once on its card, the new-item mark is cleared.
    EXPECT_TRUE(Card(kEmber)->usingOrNewImage->gameObject()->activeSelf());
    EXPECT_FALSE(InventoryManager::Instance->FindStriker(kEmber)->isNewCard);
}

TEST_F(EquipmentPageOnAPhone, AnUpgradeWithTooFewCoinsSendsToTheShopWithANoticeAndKeepsTheLevel) {
    Tap(Card(kTide)->upgradeButton->transform());
    EXPECT_EQ(pages, (std::vector<int>{3, EquipmentView::SHOP_PAGE}));
    PopupSingleButton* box = PopupManager::Instance->popupSingleButton.get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->textTitle->text, "Notice!");
    EXPECT_EQ(box->textMessage->text, "Not enough coins.");
    EXPECT_EQ(InventoryManager::Instance->FindStriker(kTide)->currentLevel, 1);
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.coins, 50);
}

TEST_F(EquipmentPageOnAPhone, AnUpgradeIsKeptWhenThePageClosesDuringItsAnimation) {
    DataManager::Instance->revaroPlayerData.coins = 500;
    Tap(Card(kTide)->upgradeButton->transform());
    ASSERT_TRUE(Card(kTide)->IsUpgrading());
    EXPECT_FALSE(Card(kTide)->upgradeButton->interactable);
    // A second tap during the animation charges nothing.
    Tap(Card(kTide)->upgradeButton->transform());
    EventManager::RaiseOnHomePageUpdate(1);
    phone->app->Step(2);
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.coins, 300);
    const auto saved = Engine::JsonUtility::FromJson<RevaroPlayerData>(DataManager::Instance->RevaroPlayerDataText());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->coins, 300);
    const auto stored = InventoryDataConverter::Parse(saved->inventoryData);
    ASSERT_TRUE(stored.has_value());
    for (const auto& s : stored->strikerInventoryInfos) {
        if (s.strikerId == kTide) {
            EXPECT_EQ(s.currentLevel, 2);
        }
    }
}

// The catalogue's pictures and stats reach the board: a match whose player's profile names Tide
// (the try-now striker of a practice match) plays with Tide's disc, glow and stats.
TEST_F(EquipmentPageOnAPhone, TheMatchPlaysWithTheCataloguesStriker) {
    Engine::SceneManager::Register("Gameplay_2D", 1, Scenes::BuildMatchScene);
    StrikerAndPucksManager::Instance->strikerIndexForOfflineGame = kTide;
    phone->app->StepWith([] {
        GameManager::Instance->isOfflineGame = true;
        GameManager::Instance->SetDefaultCoinCount();
        GameManager::Instance->StartOfflineGame();
    });
    ASSERT_TRUE(phone->app->StepUntil([] {
        const BaseGameMode* mode = GameManager::Instance->currentGameMode;
        return mode != nullptr && mode->currentPlayer && mode->currentPlayer->striker != nullptr;
    }, 60 * 15));
    BasePlayer* player = GameManager::Instance->currentGameMode->currentPlayer.get();
    const StrikerInfo* tide = StrikerAndPucksManager::Instance->FindStriker(kTide);
    ASSERT_NE(tide, nullptr);
    // The match scene's asset manager holds every catalogue striker's picture, by id.
    ASSERT_TRUE(AssetManager::Instance);
    EXPECT_EQ(AssetManager::Instance->strikerSpritesList.size(), StrikerAndPucksManager::Instance->strikerData.strikerInfos.size());
    EXPECT_EQ(player->striker->mySpriteRenderer->sprite(), AssetManager::Instance->strikerSpritesList[kTide]);
    const StrikerData& data = StrikerAndPucksManager::Instance->strikerData;
    EXPECT_FLOAT_EQ(player->team->totalPlayerTime, BasePlayer::StatInRange(tide->initialStats.stateValues[2].value, data.timeRange));
    // A rare striker carries its glow under the disc.
    EXPECT_GT(player->striker->mySpriteRenderer->transform()->childCount(), 0);
}

}  // namespace

namespace {

// A player whose record holds no inventory yet starts with the authored one: the striker and puck
// set the profile equips by default, both unlocked.
TEST(NewInventory, APlayerWithoutAnInventoryStartsWithTheAuthoredOne) {
    StartupTest::StartupPhone phone(StartupTest::ReturningGuest);
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    const InventoryManager* inventory = InventoryManager::Instance.get();
    ASSERT_NE(inventory, nullptr);
    const StrikerInventoryInfo* striker = inventory->FindStriker(DataManager::Instance->playerData.strikerIndex);
    const PuckInventoryInfo* puck = inventory->FindPuck(DataManager::Instance->playerData.puckIndex);
    ASSERT_NE(striker, nullptr);
    ASSERT_NE(puck, nullptr);
    EXPECT_EQ(striker->currentStrikerState, StrikerState::UNLOCKED);
    EXPECT_EQ(puck->currentPuckState, PuckState::UNLOCKED);
    EXPECT_FALSE(DataManager::Instance->revaroPlayerData.inventoryData.empty());
}

}  // namespace
