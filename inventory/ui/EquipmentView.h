#pragma once

#include <string>
#include <vector>

#include "core/RewardType.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "inventory/records/EquipmentType.h"
#include "inventory/records/StrikerInfo.h"
#include "inventory/ui/PuckShopItem.h"
#include "inventory/ui/StrikerShopItem.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The home screen's equipment page: a card for every catalogue striker and puck set, on two tabs,
// kept in step with the inventory through its panel events.
class EquipmentView : public BaseView {
public:
    static inline Engine::Ref<EquipmentView> Instance;
    // The home screen's shop page, where too few coins or gems send the player.
    static constexpr int SHOP_PAGE = 4;

    Engine::Ref<Engine::GameObject> strikerPanel;
    Engine::Ref<Engine::GameObject> pucksPanel;
    Engine::Ref<Engine::GameObject> newStrikerNotification;
    Engine::Ref<Engine::GameObject> newPuckNotification;
    Engine::Ref<Engine::GameObject> strikerInfoButton;
    Engine::Ref<Engine::Transform> strikersShopItemParent;
    Engine::Ref<Engine::Transform> pucksShopItemParent;
    Engine::Ref<Engine::Toggle> strikerPanelToggle;
    Engine::Ref<Engine::Toggle> pucksPanelToggle;
    // The information popups by rarity: standard, rare, epic.
    Engine::Ref<Engine::GameObject> infoPopups[RARITY_COUNT];
    std::vector<Engine::Ref<StrikerShopItem>> strikerItems;
    std::vector<Engine::Ref<PuckShopItem>> puckItems;

    void ShowView() override;

    void UpdateStrikerShopItems();
    void UpdatePuckShopItems();
    // Puts the cards in display order: owned items in inventory order, then the gem-unlockable
    // strikers, then the advert items, then the rest in catalogue order.
    void UpdateStrikerPanel();
    void UpdatePucksPanel();
    // The tab badge of striker or puck cards, unless that tab is the one showing.
    void SetNotification(RewardType type);
    void OnStrikerToggle();
    void OnPuckToggle();

    // Equips the item, saves the profile and marks its card.
    void Equip(Orlek::Verivi::InventorySystem::EquipmentType type, int id);
    void ShowInfo(const StrikerInfo& info) const;
    void ShowInfo(const PuckInfo& info) const;

    static void RedirectToShop();
    static void ShowNotice(const std::string& title, const std::string& message);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStrikerPanelUpdate();
    void OnPucksPanelUpdate();
    void OnTabBadge(RewardType type);
    void GenerateStrikerShopItems();
    void GeneratePuckShopItems();
    void SelectTab(bool strikers);
};

}  // namespace Kovra::Verivi
