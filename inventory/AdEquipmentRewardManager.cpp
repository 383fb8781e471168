/*
 * Keeps one advert count per authored item, in list order, and turns the counts to and from the
 * text in the player data. OnAdEquipmentRewardStatsFetched fills the numbers from that text.
 * OnWatchAdSuccessful raises one, saves, and hands the item over through the inventory when the
 * target is met. Numbers and items are matched by position alone, so reordering the authored list
 * would give stored counts to other items.
 */
#include "inventory/AdEquipmentRewardManager.h"

#include <charconv>
#include <string_view>

#include "core/DataManager.h"
#include "core/Logger.h"
#include "inventory/InventoryManager.h"

namespace Orlek::Verivi::InventorySystem {

using Kovra::Verivi::DataManager;
using Kovra::Verivi::Logger;

void AdEquipmentRewardManager::Awake() {
    // The first instance to wake stays the shared one.
    if (!Instance) Instance = Engine::Ref<AdEquipmentRewardManager>(this);
}

void AdEquipmentRewardManager::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void AdEquipmentRewardManager::OnAdEquipmentRewardStatsFetched() {
    const std::size_t count = adEquipmentRewardDataList.adEquipmentRewardDatas.size();
    // Zeroed first, so items beyond the end of a shorter text count 0.
    adEquipmentRewardStatsNumbers.assign(count, 0);
    const DataManager* data = DataManager::Instance.get();
    adEquipmentRewardStats = data != nullptr ? data->revaroPlayerData.adEquipmentRewardStats : std::string();
    if (adEquipmentRewardStats.empty()) return;
    // A view into the member string, which must not change during the loop. "2&0&5" gives part "2"
    // with "0&5" left, then "0" with "5" left, then "5" with no separator, which ends the loop.
    std::string_view rest = adEquipmentRewardStats;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t cut = rest.find(SEPARATOR);
        const std::string_view part = rest.substr(0, cut);
        int value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check refuses a part with trailing characters, such as "3x", which from_chars
        // alone would accept as 3.
        if (ec != std::errc{} || end != part.data() + part.size() || value < 0) {
            Logger::LogError("AdEquipmentRewardManager: advert count " + std::to_string(i) + " is not a count: \"" +
                             std::string(part) + "\"; it counts 0");
            // A refused part may still have left a number here, so it is cleared before it is
            // stored.
            value = 0;
        }
        adEquipmentRewardStatsNumbers[i] = value;
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
}

int AdEquipmentRewardManager::GetMyWatchedAdsNumber(EquipmentType type, int id) const {
    const int i = adEquipmentRewardDataList.GetMyIndex(type, id);
    // The numbers are empty until the stats are fetched, so the size is checked as well as the
    // index.
    if (i < 0 || static_cast<std::size_t>(i) >= adEquipmentRewardStatsNumbers.size()) return 0;
    return adEquipmentRewardStatsNumbers[static_cast<std::size_t>(i)];
}

int AdEquipmentRewardManager::GetMyMaxAdToWatch(EquipmentType type, int id) const {
    const AdEquipmentRewardData* entry = adEquipmentRewardDataList.GetMyAdEquipmentData(type, id);
    return entry != nullptr ? entry->numberOfAdsToWatch : 0;
}

void AdEquipmentRewardManager::OnWatchAdSuccessful(EquipmentType type, int id) {
    const int i = adEquipmentRewardDataList.GetMyIndex(type, id);
    if (i < 0) return;
    // Resizing keeps the counts already there and adds zeros, so an advert watched before the
    // fetch still has a place.
    if (adEquipmentRewardStatsNumbers.size() != adEquipmentRewardDataList.adEquipmentRewardDatas.size())
        adEquipmentRewardStatsNumbers.resize(adEquipmentRewardDataList.adEquipmentRewardDatas.size(), 0);
    int& count = adEquipmentRewardStatsNumbers[static_cast<std::size_t>(i)];
    ++count;
    // The count is saved before the item is given.
    SaveStats();
    // Reaching or passing the target counts, which also covers a stored count above the authored
    // number.
    if (count >= adEquipmentRewardDataList.adEquipmentRewardDatas[static_cast<std::size_t>(i)].numberOfAdsToWatch) {
        Logger::Log("AdEquipmentRewardManager: advert item acquired");
        OnAquireAdReward(type, id);
    }
}

std::string AdEquipmentRewardManager::ConvertCurrentAdsStats() const {
    std::string text;
    for (std::size_t i = 0; i < adEquipmentRewardStatsNumbers.size(); ++i) {
        if (i > 0) text += SEPARATOR;
        text += std::to_string(adEquipmentRewardStatsNumbers[i]);
    }
    return text;
}

// The text is refreshed even without a data manager; the player data is then left as it was.
void AdEquipmentRewardManager::SaveStats() {
    adEquipmentRewardStats = ConvertCurrentAdsStats();
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return;
    data->revaroPlayerData.adEquipmentRewardStats = adEquipmentRewardStats;
    data->SavePlayerData();
}

void AdEquipmentRewardManager::OnAquireAdReward(EquipmentType type, int id) {
    InventoryManager* inventory = InventoryManager::Instance.get();
    if (inventory == nullptr) return;
    if (type == EquipmentType::PUCK) inventory->GivePuckWhole(id);
    else if (type == EquipmentType::STRIKER) inventory->GiveStrikerWhole(id);
}

}  // namespace Orlek::Verivi::InventorySystem
