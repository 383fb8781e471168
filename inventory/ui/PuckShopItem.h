/*
 * Declares the card that shows one puck set; its three Init overloads take an inventory record, a
 * catalogue entry or an advert reward, while Lookup and Pictures supply the base card with puck
 * data.
 */
#pragma once

#include "inventory/AdEquipmentRewardDataList.h"
#include "inventory/records/PuckInventoryInfo.h"
#include "inventory/ui/ShopItem.h"

namespace Kovra::Verivi {

// A puck set's card: its cards towards the unlock, and equipping it.
class PuckShopItem : public ShopItem {
public:
    void Init(const Orlek::Verivi::InventorySystem::PuckInventoryInfo& entry);
    void Init(const PuckInfo& info);
    void Init(const Orlek::Verivi::InventorySystem::AdEquipmentRewardData& advert);

    void UpdateShopItem() override;
    void OnSelect() override;

private:
    const PuckInfo* Info() const;
    // Takes the id as a parameter because the base's ShowItem calls it before itemId has been set.
    const BaseItemInfo* Lookup(int id) const override;
    const std::vector<Engine::SpritePtr>* Pictures() const override;
    void InitPuckState(Orlek::Verivi::InventorySystem::PuckInventoryInfo* entry);
};

}  // namespace Kovra::Verivi
