/*
 * Looks up advert items by type and id and lists those the player has still to find. GetMyIndex
 * gives a place in the full authored list, while PlaceAmong gives one in a filtered list, so the
 * two numbers are not interchangeable.
 */
#include "inventory/AdEquipmentRewardDataList.h"

#include "inventory/InventoryManager.h"

namespace Orlek::Verivi::InventorySystem {

const AdEquipmentRewardData* AdEquipmentRewardDataList::GetMyAdEquipmentData(EquipmentType type, int id) const {
    const int i = GetMyIndex(type, id);
    // Points into the list itself, so it holds until the vector is changed.
    return i < 0 ? nullptr : &adEquipmentRewardDatas[static_cast<std::size_t>(i)];
}

int AdEquipmentRewardDataList::GetMyIndex(EquipmentType type, int id) const {
    for (std::size_t i = 0; i < adEquipmentRewardDatas.size(); ++i)
        if (adEquipmentRewardDatas[i].equipmentType == type && adEquipmentRewardDatas[i].equipmentIndex == id)
            return static_cast<int>(i);
    return -1;
}

std::vector<AdEquipmentRewardData> AdEquipmentRewardDataList::StillToFind(EquipmentType type) const {
    std::vector<AdEquipmentRewardData> found;
    const InventoryManager* inventory = InventoryManager::Instance.get();
    for (const AdEquipmentRewardData& entry : adEquipmentRewardDatas) {
        if (entry.equipmentType != type) continue;
        // With no inventory to ask, the type's entries are kept as still to find.
        if (inventory == nullptr || inventory->IsItemYetToFind(type, entry.equipmentIndex)) found.push_back(entry);
    }
    return found;
}

// Compares ids alone, so the list must hold one type. Among ids 7 and 9, id 9 has place 1.
int AdEquipmentRewardDataList::PlaceAmong(const std::vector<AdEquipmentRewardData>& list, int id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].equipmentIndex == id) return static_cast<int>(i);
    return -1;
}

}  // namespace Orlek::Verivi::InventorySystem
