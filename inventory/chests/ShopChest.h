#pragma once

#include "inventory/chests/Chest.h"

namespace Kovra::Verivi::ChestSystem {

// A chest of room 0 bought with gems in the shop, from the shop's own tables and prices.
class ShopChest : public Chest {
public:
    explicit ShopChest(ChestType chestType);

    void OnClaim() override;
    int GetRequiredGems() const override;
};

}  // namespace Kovra::Verivi::ChestSystem
