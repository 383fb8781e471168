/*
 * Ties the saved chest state to the row of slot components. Init loads that state and hands each
 * stored chest to the slot at its slot id. While the component is enabled it also listens to the
 * home refresh, which turns queued room ids into new chests, each in the first empty slot. Both
 * paths work on the data manager's chestSystemData and do nothing without that manager.
 */
#include "inventory/chests/ChestSlotsManager.h"

#include <string>

#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "inventory/chests/ChestDataManager.h"

namespace Kovra::Verivi::ChestSystem {

void ChestSlotsManager::Awake() {
    if (!Instance) Instance = Engine::Ref<ChestSlotsManager>(this);
}

void ChestSlotsManager::OnEnable() { EventManager::onHomePanelUpdate.Add(this, &ChestSlotsManager::ConvertRoomIdsToChest); }

void ChestSlotsManager::OnDisable() {
    EventManager::onHomePanelUpdate.Remove(this, &ChestSlotsManager::ConvertRoomIdsToChest);
}

void ChestSlotsManager::Init() {
    NeighbourCalls::Note("ChestSlotsManager.Init");
    // Loading comes first because InitSlots reads the stored chests from the loaded state.
    if (ChestDataManager* data = ChestDataManager::Instance.get()) data->LoadChestSystemData();
    if (ChestSlotsManager* slots = Instance.get()) slots->InitSlots();
}

void ChestSlotsManager::InitSlots() {
    const ChestDataManager* data = ChestDataManager::Instance.get();
    if (data == nullptr) return;
    for (const Chest& chest : data->chestSystemData.storedChests) {
        const auto at = static_cast<std::size_t>(chest.slotId);
        // The sign is tested before the size, as a negative id cast to size_t turns huge. With
        // four slots, ids 0 to 3 pass and 4 gives null.
        ChestSlot* slot = chest.slotId >= 0 && at < chestSlots.size() ? chestSlots[at].get() : nullptr;
        if (slot == nullptr) {
            Logger::LogError("ChestSlotsManager: no slot " + std::to_string(chest.slotId) + " for a stored chest");
            continue;
        }
        slot->Init(chest);
    }
}

void ChestSlotsManager::ConvertRoomIdsToChest() {
    ChestDataManager* data = ChestDataManager::Instance.get();
    if (data == nullptr) return;
    // A copy, so a change to the saved list while chests are added cannot upset the loop.
    const std::vector<int> queued = data->chestSystemData.collectedRoomIdsToClaimChests;
    if (queued.empty()) return;
    for (int roomId : queued) {
        ChestSlot* slot = GetEmptyChestSlot();
        if (slot == nullptr) {
            Logger::LogError("ChestSlotsManager: no empty slot for the chest of room " + std::to_string(roomId));
            break;
        }
        // The chest takes the counter's old value: at 5 it gets id 5 and the counter moves to 6.
        const int id = data->chestSystemData.chestId++;
        slot->AddChest(roomId, data->GetChestTypeFromCycle(), id, false);
    }
    data->ClearRoomIds();
}

ChestSlot* ChestSlotsManager::GetEmptyChestSlot() const {
    for (const Engine::Ref<ChestSlot>& slot : chestSlots) {
        // Type NONE marks a slot as free, and the lowest free position wins.
        if (ChestSlot* s = slot.get(); s != nullptr && s->chest.chestType == ChestType::NONE) return s;
    }
    return nullptr;
}

int ChestSlotsManager::GetSlotId(const ChestSlot* slot) const {
    for (std::size_t i = 0; i < chestSlots.size(); ++i) {
        if (chestSlots[i].get() == slot) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Kovra::Verivi::ChestSystem
