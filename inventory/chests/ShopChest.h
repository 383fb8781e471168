#pragma once

#include "inventory/chests/Chest.h"

namespace Kovra::Verivi::ChestSystem {

// A chest of room 0 bought with gems in the shop, from the shop's own tables and prices.
class ShopChest : public Chest {
public:
    explicit ShopChest(ChestType chestType);

    void OnClaim() override;
    std::unique_ptr<Chest> Clone() const override { return std::make_unique<ShopChest>(*this); }
    int GetRequiredGems() const override;
};

}  // namespace Kovra::Verivi::ChestSystem
