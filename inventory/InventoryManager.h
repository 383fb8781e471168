#pragma once

#include <algorithm>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/RewardData.h"
#include "engine/json/JsonUtility.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "inventory/records/InventoryPlayerData.h"

namespace Orlek::Verivi::InventorySystem {

// The player's strikers and puck sets. Unlock counts and levels come with the catalogue; until
// then cards are only counted and an item given outright is owned at level 1.
class InventoryManager : public Engine::Component {
public:
    static inline Engine::Ref<InventoryManager> Instance;

    std::vector<StrikerInventoryInfo> strikerInventoryInfos;
    std::vector<PuckInventoryInfo> puckInventoryInfos;

    void AddCards(const Kovra::Verivi::RewardData& reward) {
        using Kovra::Verivi::RewardType;
        if (reward.typeOfReward == RewardType::STRIKER_CARDS) {
            FindOrAddStriker(reward.inventoryRewardId).totalStrikerCards += reward.amountOfReward;
            SaveInventory();
            Kovra::Verivi::EventManager::RaiseOnStrikerPanelUpdate();
        } else if (reward.typeOfReward == RewardType::PUCK_CARDS) {
            FindOrAddPuck(reward.inventoryRewardId).numberOfPuckCards += reward.amountOfReward;
            SaveInventory();
            Kovra::Verivi::EventManager::RaiseOnPucksPanelUpdate();
        }
    }

    // An item already owned gets nothing.
    void AddEquipment(const Kovra::Verivi::RewardData& reward) {
        using Kovra::Verivi::RewardType;
        if (reward.typeOfReward == RewardType::STRIKER) {
            auto& item = FindOrAddStriker(reward.inventoryRewardId);
            if (item.currentStrikerState != StrikerState::LOCKED) return;
            item.currentStrikerState = StrikerState::UNLOCKED;
            item.currentLevel = 1;
            item.isNewCard = true;
            std::sort(strikerInventoryInfos.begin(), strikerInventoryInfos.end(),
                      [](const auto& a, const auto& b) { return a.strikerId < b.strikerId; });
            SaveInventory();
            Kovra::Verivi::EventManager::RaiseOnStrikerPanelUpdate();
        } else if (reward.typeOfReward == RewardType::PUCK) {
            auto& item = FindOrAddPuck(reward.inventoryRewardId);
            if (item.currentPuckState != PuckState::LOCKED) return;
            item.currentPuckState = PuckState::UNLOCKED;
            item.isNewCard = true;
            std::sort(puckInventoryInfos.begin(), puckInventoryInfos.end(),
                      [](const auto& a, const auto& b) { return a.puckId < b.puckId; });
            SaveInventory();
            Kovra::Verivi::EventManager::RaiseOnPucksPanelUpdate();
        }
    }

    // The inventory goes back into the progress record, which is then saved.
    void SaveInventory() {
        auto* data = Kovra::Verivi::DataManager::Instance.get();
        if (data == nullptr) return;
        InventoryPlayerData record{strikerInventoryInfos, puckInventoryInfos};
        data->revaroPlayerData.inventoryData = Engine::JsonUtility::ToJson(record);
        data->SavePlayerData();
    }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<InventoryManager>(this);
    }

private:
    StrikerInventoryInfo& FindOrAddStriker(int id) {
        auto it = std::find_if(strikerInventoryInfos.begin(), strikerInventoryInfos.end(),
                               [&](const auto& s) { return s.strikerId == id; });
        if (it != strikerInventoryInfos.end()) return *it;
        StrikerInventoryInfo info;
        info.strikerId = id;
        return strikerInventoryInfos.emplace_back(info);
    }
    PuckInventoryInfo& FindOrAddPuck(int id) {
        auto it = std::find_if(puckInventoryInfos.begin(), puckInventoryInfos.end(),
                               [&](const auto& p) { return p.puckId == id; });
        if (it != puckInventoryInfos.end()) return *it;
        PuckInventoryInfo info;
        info.puckId = id;
        return puckInventoryInfos.emplace_back(info);
    }
};

}  // namespace Orlek::Verivi::InventorySystem
