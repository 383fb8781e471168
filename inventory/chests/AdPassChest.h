#pragma once

#include "inventory/chests/Chest.h"

namespace Kovra::Verivi::ChestSystem {

// A chest of room 0 from the ad-pass and win-chest tables: the bronze, silver and gold rewards of
// the passes and the daily tasks, opened at once.
class AdPassChest : public Chest {
public:
    explicit AdPassChest(ChestType chestType);

    void OnClaim() override;
    std::unique_ptr<Chest> Clone() const override { return std::make_unique<AdPassChest>(*this); }
};

}  // namespace Kovra::Verivi::ChestSystem
