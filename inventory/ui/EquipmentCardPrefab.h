#pragma once

#include "engine/object/Transform.h"
#include "inventory/records/RarityType.h"
#include "inventory/ui/PuckShopItem.h"
#include "inventory/ui/StrikerShopItem.h"

namespace Kovra::Verivi {

// The card templates of the equipment screen, one look per rarity, made under `parent`.
class EquipmentCardPrefab {
public:
    EquipmentCardPrefab() = delete;

    // The size every card is laid out at, in the canvas's reference units.
    static constexpr float WIDTH = 320.0f;
    static constexpr float HEIGHT = 470.0f;

    static StrikerShopItem* CreateStrikerCard(Engine::Transform* parent, RarityType rarity);
    static PuckShopItem* CreatePuckCard(Engine::Transform* parent, RarityType rarity);
};

}  // namespace Kovra::Verivi
