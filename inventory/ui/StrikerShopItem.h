#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Selectable.h"
#include "inventory/AdEquipmentRewardDataList.h"
#include "inventory/records/StrikerInventoryInfo.h"
#include "inventory/ui/ShopItem.h"

namespace Kovra::Verivi {

// A striker's card: its stats, level and cards, and the equip, upgrade and gem-unlock actions.
class StrikerShopItem : public ShopItem {
public:
    Engine::Ref<Engine::GameObject> stats;
    // Power, aim length and time of shot, and the glow on the bar the next upgrade raises.
    Engine::Ref<Engine::UI::Image> statFills[STAT_COUNT];
    Engine::Ref<Engine::UI::Image> colorLerpWithCurves[STAT_COUNT];
    Engine::Ref<Engine::GameObject> currentLevelNumberParent;
    Engine::Ref<Engine::Text> currentLevel;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Text> requiredCoinsText;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Text> unlockCostText;

    // An owned striker, a catalogue striker not found yet, or one still to be unlocked by adverts.
    void Init(const Orlek::Verivi::InventorySystem::StrikerInventoryInfo& entry);
    void Init(const StrikerInfo& info);
    void Init(const Orlek::Verivi::InventorySystem::AdEquipmentRewardData& advert);

    void UpdateShopItem() override;
    void OnSelect() override;
    void OnUpgrade();
    void OnBuyButtonClick();
    // The advert bar while the item has no entry; an ordinary card once it has one.
    void OnAdEquipmentUpdateShop();
    bool IsUpgrading() const { return upgrading_.IsRunning(); }

private:
    const StrikerInfo* Info() const;
    const BaseItemInfo* Lookup(int id) const override;
    const std::vector<Engine::SpritePtr>* Pictures() const override;
    void InitStrikerState(Orlek::Verivi::InventorySystem::StrikerInventoryInfo* entry);
    void SetStats(const StrikerStats& current, const StrikerInfo& info, bool glow);
    Engine::Routine UpgradeAnimation();

    Engine::RoutineHandle upgrading_;
};

}  // namespace Kovra::Verivi
