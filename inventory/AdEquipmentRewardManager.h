#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "inventory/AdEquipmentRewardDataList.h"

namespace Orlek::Verivi::InventorySystem {

// Counts the adverts watched towards each advert item and gives the item whole when its count is
// reached. The counts travel in the progress record's `adEquipmentRewardStats` as "2&0&5".
class AdEquipmentRewardManager : public Engine::Component {
public:
    static inline Engine::Ref<AdEquipmentRewardManager> Instance;
    static constexpr char SEPARATOR = '&';

    AdEquipmentRewardDataList adEquipmentRewardDataList;
    std::string adEquipmentRewardStats;
    std::vector<int> adEquipmentRewardStatsNumbers;

    // Reads the counts from the progress record. A part that is not a count of adverts counts 0
    // (logged); parts beyond the list are ignored.
    void OnAdEquipmentRewardStatsFetched();
    int GetMyWatchedAdsNumber(EquipmentType type, int id) const;
    int GetMyMaxAdToWatch(EquipmentType type, int id) const;
    // One completed advert for the item; at its count the item is given.
    void OnWatchAdSuccessful(EquipmentType type, int id);
    std::string ConvertCurrentAdsStats() const;
    void SaveStats();
    void OnAquireAdReward(EquipmentType type, int id);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Orlek::Verivi::InventorySystem
