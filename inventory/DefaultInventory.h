#pragma once

#include "engine/object/Component.h"
#include "inventory/records/InventoryPlayerData.h"

namespace Orlek::Verivi::InventorySystem {

// Hands the progress record's loader the authored inventory a new player starts with.
class DefaultInventory : public Engine::Component {
public:
    InventoryPlayerData inventory;

protected:
    void Awake() override;
};

}  // namespace Orlek::Verivi::InventorySystem
