#pragma once

#include <vector>

#include "inventory/records/EquipmentType.h"

namespace Orlek::Verivi::InventorySystem {

// One item a player can unlock by watching adverts instead of collecting its cards.
struct AdEquipmentRewardData {
    EquipmentType equipmentType = EquipmentType::STRIKER;
    int equipmentIndex = 0;
    int numberOfAdsToWatch = 0;

    template <class V>
    void Reflect(V& v) {
        v("equipmentType", equipmentType);
        v("equipmentIndex", equipmentIndex);
        v("numberOfAdsToWatch", numberOfAdsToWatch);
    }
};

// The authored advert items. Their order is the order of the stored advert counts.
struct AdEquipmentRewardDataList {
    std::vector<AdEquipmentRewardData> adEquipmentRewardDatas;

    template <class V>
    void Reflect(V& v) {
        v("adEquipmentRewardDatas", adEquipmentRewardDatas);
    }

    // The striker (puck set) entries whose item the player has not found yet, in list order.
    std::vector<AdEquipmentRewardData> GetAdStrikerEquipments() const { return StillToFind(EquipmentType::STRIKER); }
    std::vector<AdEquipmentRewardData> GetAdPuckEquipments() const { return StillToFind(EquipmentType::PUCK); }
    // The item's place among those still to find; -1 when it is not one of them.
    int GetMyStrikerSiblingIndex(int id) const { return PlaceAmong(GetAdStrikerEquipments(), id); }
    int GetMyPuckSiblingIndex(int id) const { return PlaceAmong(GetAdPuckEquipments(), id); }
    const AdEquipmentRewardData* GetMyAdEquipmentData(EquipmentType type, int id) const;
    int GetMyIndex(EquipmentType type, int id) const;

private:
    std::vector<AdEquipmentRewardData> StillToFind(EquipmentType type) const;
    static int PlaceAmong(const std::vector<AdEquipmentRewardData>& list, int id);
};

}  // namespace Orlek::Verivi::InventorySystem
