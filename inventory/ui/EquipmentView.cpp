/*
 * Makes, orders and redraws the cards of the equipment page and carries out what they ask for.
 * Being enabled drives the start: advert counts are refreshed, the striker tab chosen, cards made
 * if there are none yet, events subscribed and the cards put in order. Later panel events redraw
 * and reorder the same cards, which stay in the two lists while the page is hidden. Cards call
 * back through Equip and ShowInfo. The managers are looked up at each use, and most steps simply
 * do nothing when one is absent.
 */
#include "inventory/ui/EquipmentView.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/IGameManager.h"
#include "core/SoundManager.h"
#include "core/account/LocalizationManager.h"
#include "inventory/AdEquipmentRewardManager.h"
#include "inventory/EquipmentItemInfoPopup.h"
#include "inventory/EquipmentSprites.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/EquipmentCardPrefab.h"
#include "menus/popups/PopupManager.h"

namespace Kovra::Verivi {

namespace {

using Orlek::Verivi::InventorySystem::AdEquipmentRewardManager;
using Orlek::Verivi::InventorySystem::EquipmentType;
using Orlek::Verivi::InventorySystem::InventoryManager;

// Without the pictures the count is 0, so HasSprite refuses every id and no card is made.
std::size_t SpriteCount(bool strikers) {
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    if (sprites == nullptr) return 0;
    return strikers ? sprites->strikerSprites.size() : sprites->puckSprites.size();
}

// An id is treated as an index into the pictures: with 12 of them, ids 0 to 11 pass while -1 and
// 12 do not. Items that fail get no card.
bool HasSprite(int id, bool strikers) { return id >= 0 && static_cast<std::size_t>(id) < SpriteCount(strikers); }

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The display rank of a card: owned items first by inventory place, then the groups in turn.
template <class Item>
int Rank(const Item& item, int owned, int gem, int advert, int catalogue) {
    // A negative place means the card is not in that group. Inventory place 4 ranks 4, gem place 2
    // ranks 1002, advert place 1 ranks 2001 and catalogue place 7 ranks 3007. The groups stay
    // apart only while every place is below 1000. An advert place counts only while the card still
    // has its advert flag; otherwise the card falls to the catalogue group.
    constexpr int kGroup = 1000;
    if (owned >= 0) return owned;
    if (gem >= 0) return kGroup + gem;
    if (advert >= 0 && item.isAdEquipment) return 2 * kGroup + advert;
    return 3 * kGroup + catalogue;
}

}  // namespace

void EquipmentView::Awake() { Instance = Engine::Ref<EquipmentView>(this); }

void EquipmentView::OnDestroy() {
    // Clears the instance only if it is still this view, so a view that has since registered
    // itself is kept.
    if (Instance.get() == this) Instance = {};
}

void EquipmentView::ShowView() {
    // An offline game keeps the page closed. With no game manager the page opens as usual.
    if (const IGameManager* game = IGameManager::Instance.get(); game != nullptr && game->isOfflineGame) return;
    BaseView::ShowView();
}

void EquipmentView::OnEnable() {
    // The record has been loaded by the time the page first shows; the advert counts follow it.
    if (AdEquipmentRewardManager* ads = AdEquipmentRewardManager::Instance.get()) ads->OnAdEquipmentRewardStatsFetched();
    // Each time the page is enabled it starts on the striker tab, which also puts out that tab's
    // badge.
    SelectTab(true);
    UpdateStrikerShopItems();
    UpdatePuckShopItems();
    EventManager::onStrikerPanelUpdate.Add(this, &EquipmentView::OnStrikerPanelUpdate);
    EventManager::onPucksPanelUpdate.Add(this, &EquipmentView::OnPucksPanelUpdate);
    InventoryManager::onTabBadge.Add(this, &EquipmentView::OnTabBadge);
    // Ordering comes after the cards have been made or redrawn, because it goes through the card
    // lists and has nothing to place while they are empty.
    UpdateStrikerPanel();
    UpdatePucksPanel();
}

// While hidden the view hears none of these events. The redraw and reorder in OnEnable make up for
// panel changes missed meanwhile.
void EquipmentView::OnDisable() {
    EventManager::onStrikerPanelUpdate.Remove(this, &EquipmentView::OnStrikerPanelUpdate);
    EventManager::onPucksPanelUpdate.Remove(this, &EquipmentView::OnPucksPanelUpdate);
    InventoryManager::onTabBadge.Remove(this, &EquipmentView::OnTabBadge);
}

void EquipmentView::OnStrikerPanelUpdate() {
    UpdateStrikerShopItems();
    UpdateStrikerPanel();
}

void EquipmentView::OnPucksPanelUpdate() {
    UpdatePuckShopItems();
    UpdatePucksPanel();
}

void EquipmentView::OnTabBadge(RewardType type) { SetNotification(type); }

// Works in three passes: inventory entries, then catalogue items the inventory reports as yet to
// find, then adverts. The cards are appended in that order, and UpdateStrikerPanel sets the order
// seen on screen.
void EquipmentView::GenerateStrikerShopItems() {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const InventoryManager* inventory = InventoryManager::Instance.get();
    if (catalogue == nullptr || inventory == nullptr || !strikersShopItemParent) return;
    // The rarity picks the template once, when the card is made. The view is set before the caller
    // runs Init, so the card can already reach it.
    const auto make = [this](RarityType rarity) {
        StrikerShopItem* card = EquipmentCardPrefab::CreateStrikerCard(strikersShopItemParent.get(), rarity);
        card->view = Engine::Ref<EquipmentView>(this);
        strikerItems.emplace_back(card);
        return card;
    };
    for (const auto& entry : inventory->strikerInventoryInfos)
        if (HasSprite(entry.strikerId, true)) make(catalogue->GetStrikerRarity(entry.strikerId))->Init(entry);
    for (const StrikerInfo& info : catalogue->strikerData.strikerInfos)
        if (inventory->IsItemYetToFind(EquipmentType::STRIKER, info.itemId) && HasSprite(info.itemId, true))
            make(info.rarityType)->Init(info);
    // Adverts make no cards of their own. Each one initialises again the card with the same item
    // id, so this pass has to come last, and an advert without a matching card changes nothing.
    if (const AdEquipmentRewardManager* ads = AdEquipmentRewardManager::Instance.get())
        for (const auto& advert : ads->adEquipmentRewardDataList.GetAdStrikerEquipments())
            for (auto& card : strikerItems)
                if (card && card->itemId == advert.equipmentIndex) card->Init(advert);
}

// The same three passes as for strikers; `false` makes HasSprite check against the puck pictures.
void EquipmentView::GeneratePuckShopItems() {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const InventoryManager* inventory = InventoryManager::Instance.get();
    if (catalogue == nullptr || inventory == nullptr || !pucksShopItemParent) return;
    const auto make = [this](RarityType rarity) {
        PuckShopItem* card = EquipmentCardPrefab::CreatePuckCard(pucksShopItemParent.get(), rarity);
        card->view = Engine::Ref<EquipmentView>(this);
        puckItems.emplace_back(card);
        return card;
    };
    for (const auto& entry : inventory->puckInventoryInfos)
        if (HasSprite(entry.puckId, false)) make(catalogue->GetPuckRarity(entry.puckId))->Init(entry);
    for (const PuckInfo& info : catalogue->pucksData.puckInfos)
        if (inventory->IsItemYetToFind(EquipmentType::PUCK, info.itemId) && HasSprite(info.itemId, false))
            make(info.rarityType)->Init(info);
    if (const AdEquipmentRewardManager* ads = AdEquipmentRewardManager::Instance.get())
        for (const auto& advert : ads->adEquipmentRewardDataList.GetAdPuckEquipments())
            for (auto& card : puckItems)
                if (card && card->itemId == advert.equipmentIndex) card->Init(advert);
}

// An empty list stands for cards not made yet. If a manager was absent at the first try the list
// stays empty and the next call tries again; once it holds a card, later calls only redraw.
void EquipmentView::UpdateStrikerShopItems() {
    if (strikerItems.empty()) {
        GenerateStrikerShopItems();
        return;
    }
    for (auto& card : strikerItems)
        if (card) card->UpdateShopItem();
}

void EquipmentView::UpdatePuckShopItems() {
    if (puckItems.empty()) {
        GeneratePuckShopItems();
        return;
    }
    for (auto& card : puckItems)
        if (card) card->UpdateShopItem();
}

void EquipmentView::UpdateStrikerPanel() {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const InventoryManager* inventory = InventoryManager::Instance.get();
    const AdEquipmentRewardManager* ads = AdEquipmentRewardManager::Instance.get();
    if (catalogue == nullptr || inventory == nullptr) return;
    std::vector<std::pair<int, StrikerShopItem*>> order;
    for (auto& card : strikerItems) {
        if (!card) continue;
        const StrikerInfo* info = catalogue->FindStriker(card->itemId);
        // The distance from the start of the list is the catalogue place, so the fifth striker
        // gives 4. This relies on FindStriker returning a pointer into this very list and not to a
        // copy.
        const int catalogueIndex = info != nullptr ? static_cast<int>(info - catalogue->strikerData.strikerInfos.data()) : 0;
        // Only locked strikers are asked for a gem place; the others pass -1 and skip that group.
        const int gem = info != nullptr && card->isLocked ? catalogue->GetMyStrikerIndex(*info) : -1;
        const int advert = ads != nullptr ? ads->adEquipmentRewardDataList.GetMyStrikerSiblingIndex(card->itemId) : -1;
        order.emplace_back(Rank(*card, inventory->FindMyStrikerInventoryIndex(card->itemId), gem, advert, catalogueIndex), card.get());
    }
    // Stable, so cards of equal rank keep their order in the list. Cards without a catalogue
    // record share catalogue place 0 and so can tie.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The grid lays its children out in sibling order, so setting the index is what moves a card
    // on screen.
    for (std::size_t i = 0; i < order.size(); ++i) order[i].second->transform()->SetSiblingIndex(static_cast<int>(i));
}

void EquipmentView::UpdatePucksPanel() {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const InventoryManager* inventory = InventoryManager::Instance.get();
    const AdEquipmentRewardManager* ads = AdEquipmentRewardManager::Instance.get();
    if (catalogue == nullptr || inventory == nullptr) return;
    std::vector<std::pair<int, PuckShopItem*>> order;
    for (auto& card : puckItems) {
        if (!card) continue;
        const PuckInfo* info = catalogue->FindPuck(card->itemId);
        const int catalogueIndex = info != nullptr ? static_cast<int>(info - catalogue->pucksData.puckInfos.data()) : 0;
        const int advert = ads != nullptr ? ads->adEquipmentRewardDataList.GetMyPuckSiblingIndex(card->itemId) : -1;
        // Pucks have no gem group, hence the fixed -1: owned sets come first, then adverts from
        // 2000, then the catalogue from 3000.
        order.emplace_back(Rank(*card, inventory->FindMyPuckInventoryIndex(card->itemId), -1, advert, catalogueIndex), card.get());
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < order.size(); ++i) order[i].second->transform()->SetSiblingIndex(static_cast<int>(i));
}

// The panel's own active flag tells which tab is chosen. A panel that is not set counts as not
// showing, so its badge lights. Other reward types light nothing.
void EquipmentView::SetNotification(RewardType type) {
    if (type == RewardType::STRIKER_CARDS && !(strikerPanel && strikerPanel->activeSelf())) SetActive(newStrikerNotification, true);
    if (type == RewardType::PUCK_CARDS && !(pucksPanel && pucksPanel->activeSelf())) SetActive(newPuckNotification, true);
}

void EquipmentView::SelectTab(bool strikers) {
    // The chosen tab lit, the other one dimmed.
    const auto light = [](const Engine::Ref<Engine::Toggle>& tab, bool on) {
        if (!tab) return;
        // Set without notifying, because the toggle's listener leads back to SelectTab through the
        // toggle handlers, and would also play the button sound each time the page opens.
        tab->SetIsOnWithoutNotify(on);
        if (auto* face = tab->GetComponent<Engine::UI::Image>())
            face->color = on ? Engine::Color{0.22f, 0.46f, 0.86f, 1} : Engine::Color{0.20f, 0.24f, 0.34f, 1};
    };
    light(strikerPanelToggle, strikers);
    light(pucksPanelToggle, !strikers);
    SetActive(strikers ? newStrikerNotification : newPuckNotification, false);
    SetActive(strikerPanel, strikers);
    SetActive(pucksPanel, !strikers);
    SetActive(strikerInfoButton, strikers);
}

void EquipmentView::OnStrikerToggle() {
    // Guards direct calls: a tab that is off is not selected. Without a toggle the call goes
    // through.
    if (strikerPanelToggle && !strikerPanelToggle->isOn()) return;
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(SoundType::S_UI_BUTTON_DEFAULT);
    SelectTab(true);
    UpdateStrikerPanel();
    UpdateStrikerShopItems();
}

void EquipmentView::OnPuckToggle() {
    if (pucksPanelToggle && !pucksPanelToggle->isOn()) return;
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(SoundType::S_UI_BUTTON_DEFAULT);
    SelectTab(false);
    UpdatePucksPanel();
    UpdatePuckShopItems();
}

// The order matters. The chosen id is stored first because the cards compare it with their own id
// to show the equipped mark. The inventory is sorted next, and the panel is ordered last since it
// reads the inventory places. With no data manager nothing happens at all.
void EquipmentView::Equip(EquipmentType type, int id) {
    DataManager* data = DataManager::Instance.get();
    InventoryManager* inventory = InventoryManager::Instance.get();
    if (data == nullptr) return;
    if (type == EquipmentType::STRIKER) data->playerData.strikerIndex = id;
    else data->playerData.puckIndex = id;
    data->SavePlayerProfileData();
    // Without an inventory the choice is still saved and the cards redrawn; only the sorting is
    // left out.
    if (inventory != nullptr) {
        if (type == EquipmentType::STRIKER) inventory->SortStrikerInfos();
        else inventory->SortPuckInfos();
    }
    if (type == EquipmentType::STRIKER) {
        for (auto& card : strikerItems)
            if (card) card->UpdateShopItem();
        UpdateStrikerPanel();
    } else {
        for (auto& card : puckItems)
            if (card) card->UpdateShopItem();
        UpdatePucksPanel();
    }
}

void EquipmentView::ShowInfo(const StrikerInfo& info) const {
    // Caps the rarity at the last popup: with three of them, a rarity value of 5 opens the one at
    // index 2. A popup that is not set, or lacks the popup component, opens nothing.
    const auto r = std::min<std::size_t>(static_cast<std::size_t>(info.rarityType), RARITY_COUNT - 1);
    if (infoPopups[r])
        if (auto* popup = infoPopups[r]->GetComponent<EquipmentItemInfoPopup>()) popup->ShowView(info);
}

void EquipmentView::ShowInfo(const PuckInfo& info) const {
    const auto r = std::min<std::size_t>(static_cast<std::size_t>(info.rarityType), RARITY_COUNT - 1);
    if (infoPopups[r])
        if (auto* popup = infoPopups[r]->GetComponent<EquipmentItemInfoPopup>()) popup->ShowView(info);
}

// Page 4 is not the equipment page's 3, so EquipmentPage answers this event by hiding the view.
void EquipmentView::RedirectToShop() { EventManager::RaiseOnHomePageUpdate(SHOP_PAGE); }

// Title and message are translation keys, not finished text. Without the popup the notice is
// dropped silently.
void EquipmentView::ShowNotice(const std::string& title, const std::string& message) {
    PopupManager* popups = PopupManager::Instance.get();
    if (popups == nullptr || !popups->popupSingleButton) return;
    popups->popupSingleButton->ShowView(LocalizationManager::Translate(title), LocalizationManager::Translate(message), nullptr);
}

}  // namespace Kovra::Verivi
