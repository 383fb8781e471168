/*
 * Builds the world the inventory tests run in and records what the inventory raises while a test
 * uses it. The constructor resets the core state, makes the records, the catalogue and the
 * inventory in that order, and then subscribes four handlers that write to the vectors and the
 * counter. A test gives out cards with Cards, acts on the inventory and reads the journal, calling
 * ClearJournal when earlier entries would get in the way. The handlers capture this, so the object
 * has to stay at the address where it was built.
 */
#pragma once

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/RewardData.h"
#include "inventory/InventoryManager.h"
#include "progression/records/TaskEventHandler.h"
#include "services/AnalyticsManager.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/inventory/support/Catalogue.h"
#include "tests/support/TestApp.h"

namespace InventoryTest {

// The records, a small catalogue and the inventory, with what the inventory raised written down:
// task progress as "type:amount", analytics report names, tab badges by reward type and prompts.
struct InventoryWorld {
    // Declared first, so the app exists before the constructor body runs and is destroyed after
    // the destructor body.
    Testing::TestApp app;
    Kovra::Verivi::DataManager* data = nullptr;
    Kovra::Verivi::StrikerAndPucksManager* catalogue = nullptr;
    Orlek::Verivi::InventorySystem::InventoryManager* inventory = nullptr;
    std::vector<std::string> tasks, reports;
    std::vector<Kovra::Verivi::RewardType> badges;
    int prompts = 0;
    int badgeToken = 0, promptToken = 0;

    // U = 10 and P = 5 for every striker; striker 1 is rare and can be unlocked with gems.
    InventoryWorld() {
        using namespace Kovra::Verivi;
        Testing::ResetCoreState();
        data = Testing::MakeRecords();
        StrikerInfo gem = Striker(1, RarityType::RARE, StrikerStats::Of(3, 2, 2), StrikerStats::Of(5, 4, 3));
        gem.canUnlockByGem = true;
        catalogue = MakeCatalogue({Striker(0, RarityType::STANDARD, StrikerStats::Of(1, 1, 1), StrikerStats::Of(4, 4, 4)), gem,
                                   Striker(2, RarityType::EPIC, StrikerStats::Of(5, 4, 4), StrikerStats::Of(6, 5, 5))},
                                  {Puck(0, RarityType::STANDARD, 0), Puck(1, RarityType::RARE, 8), Puck(2, RarityType::EPIC, 8)},
                                  {10, 20, 40});
        inventory = Testing::MakeComponent<Orlek::Verivi::InventorySystem::InventoryManager>("Inventory");
        DailyTaskSystem::TaskEventHandler::onProgress.Add([this](DailyTaskSystem::TaskType t, int a) {
            tasks.push_back(std::to_string(static_cast<int>(t)) + ":" + std::to_string(a));
        });
        Kovra::Plugins::Analytics::AnalyticsManager::onReport.Add([this](const Kovra::Plugins::Analytics::AnalyticsEvent& e) {
            if (!e.design) reports.push_back(e.name);
        });
        badgeToken = Orlek::Verivi::InventorySystem::InventoryManager::onTabBadge.Add([this](RewardType t) { badges.push_back(t); });
        promptToken = Orlek::Verivi::InventorySystem::InventoryManager::onEquipmentPrompt.Add([this] { ++prompts; });
    }
    // The two static events outlive this object, so their handlers are removed by token before the
    // journal they write to is destroyed.
    ~InventoryWorld() {
        Orlek::Verivi::InventorySystem::InventoryManager::onTabBadge.Remove(badgeToken);
        Orlek::Verivi::InventorySystem::InventoryManager::onEquipmentPrompt.Remove(promptToken);
        Testing::ResetCoreState();
    }

    void ClearJournal() {
        tasks.clear();
        reports.clear();
        badges.clear();
        prompts = 0;
    }
    // RewardData takes the amount before the id: Cards(type, 2, 5) becomes RewardData(type, 5, 2,
    // 0).
    void Cards(Kovra::Verivi::RewardType type, int id, int amount) {
        data->AddReward(Kovra::Verivi::RewardData(type, amount, id, 0));
    }
};

}  // namespace InventoryTest
