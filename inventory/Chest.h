#pragma once

#include <string>

#include "core/Logger.h"
#include "inventory/records/ChestType.h"
#include "progression/records/TaskEventHandler.h"

namespace Kovra::Verivi::ChestSystem {

// A chest opened on the spot. Its cards come from the reward tables of the chest system; until
// those exist a claim grants nothing and only counts as an opened chest.
class Chest {
public:
    Chest(ChestType chestType, int roomId) : chestType_(chestType), roomId_(roomId) {}
    virtual ~Chest() = default;

    ChestType chestType() const { return chestType_; }
    int roomId() const { return roomId_; }
    // The tables the cards are drawn from: the room's slot-chest tables.
    virtual std::string RewardTables() const { return "room " + std::to_string(roomId_) + " slot chest"; }

    void OnClaim() {
        Logger::Log("Chest claimed: type " + std::to_string(static_cast<int>(chestType_)) + " from " + RewardTables());
        DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(DailyTaskSystem::TaskType::OPEN_CHEST, 1);
    }

private:
    ChestType chestType_;
    int roomId_;
};

// A chest of room 0 drawn from the ad-pass and win-chest tables.
class AdPassChest : public Chest {
public:
    explicit AdPassChest(ChestType chestType) : Chest(chestType, 0) {}
    std::string RewardTables() const override { return "ad pass"; }
};

}  // namespace Kovra::Verivi::ChestSystem
