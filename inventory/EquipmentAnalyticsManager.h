/*
 * Turns a striker or puck set being obtained or upgraded into two analytics records: a design
 * event, whose id packs the values into one colon-separated string, and a named event carrying the
 * same values as separate parameters. The class keeps no state, and the two unlock reports that
 * carry a rarity and a level go through one private helper, so their formats stay alike.
 */
#pragma once

#include <string>

#include "inventory/records/RarityType.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Plugins::Analytics {

// Reports of strikers and puck sets obtained and upgraded.
class EquipmentAnalyticsManager {
public:
    EquipmentAnalyticsManager() = delete;

    static void OnStrikerUpgrade(Verivi::RarityType rarity, const std::string& name, const std::string& location) {
        const std::string r = Verivi::RarityName(rarity);
        AnalyticsManager::LogDesignEvent("StrikerUpgradeData:" + r + ":" + name + ":" + location);
        AnalyticsManager::LogEvent("StrikerUpgradeData", {{"Rarity", r}, {"Name", name}, {"Location", location}});
    }
    static void OnStrikerUnlock(Verivi::RarityType rarity, const std::string& name, int xpLevel) {
        Unlock("StrikerUnlockData", rarity, name, xpLevel);
    }
    static void OnPuckUnlock(Verivi::RarityType rarity, const std::string& name, int xpLevel) {
        Unlock("PuckUnlockData", rarity, name, xpLevel);
    }
    static void OnStrikerUnlockedWithGems(const std::string& name) {
        AnalyticsManager::LogDesignEvent("StrikerUnlockedWithGemsData:" + name);
        AnalyticsManager::LogEvent("StrikerUnlockedWithGemsData", {{"Name", name}});
    }

private:
    // The level becomes text once and serves both records. For a puck set named Ice at level 3,
    // the design id is PuckUnlockData, the rarity's name, Ice and 3, joined by colons.
    static void Unlock(const std::string& event, Verivi::RarityType rarity, const std::string& name, int xpLevel) {
        const std::string r = Verivi::RarityName(rarity);
        const std::string level = std::to_string(xpLevel);
        AnalyticsManager::LogDesignEvent(event + ":" + r + ":" + name + ":" + level);
        AnalyticsManager::LogEvent(event, {{"Rarity", r}, {"Name", name}, {"XP_Level", level}});
    }
};

}  // namespace Kovra::Plugins::Analytics
