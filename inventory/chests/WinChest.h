#pragma once

#include "inventory/chests/AdPassChest.h"

namespace Kovra::Verivi::ChestSystem {

// The win-streak chest: an ad-pass chest, except that the player's very first one draws its
// snapshot and its items from tables of its own.
class WinChest : public AdPassChest {
public:
    explicit WinChest(ChestType chestType);

    // The first opening ever also marks the first win chest claimed and saves that flag.
    void OnClaim() override;
    std::unique_ptr<Chest> Clone() const override { return std::make_unique<WinChest>(*this); }

private:
    static bool IsFirstWinChest();
};

}  // namespace Kovra::Verivi::ChestSystem
