#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "inventory/chests/ChestSlot.h"

namespace Kovra::Verivi::ChestSystem {

// The row of home slots: puts the stored chests into their slots at start-up and, on every home
// refresh, turns the rooms of won matches into slot chests.
class ChestSlotsManager : public Engine::Component {
public:
    static inline Engine::Ref<ChestSlotsManager> Instance;

    // In order; a slot's position is the slot id of its chest.
    std::vector<Engine::Ref<ChestSlot>> chestSlots;

    // The start-up chain's call: loads the saved chest state and fills the slots.
    static void Init();
    void InitSlots();
    void ConvertRoomIdsToChest();
    ChestSlot* GetEmptyChestSlot() const;
    // -1 for a slot not in the row.
    int GetSlotId(const ChestSlot* slot) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kovra::Verivi::ChestSystem
