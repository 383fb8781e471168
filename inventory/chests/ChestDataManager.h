#pragma once

#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "inventory/chests/Chest.h"
#include "inventory/chests/ChestTables.h"
#include "inventory/records/ChestSystemData.h"

namespace Kovra::Verivi::ChestSystem {

// The owner of the chest tables and of the saved chest state: the rooms of won matches waiting to
// become slot chests, the slot chests, the chest-type cycle, the running chest id and the win-chest
// counters. Every change is saved at once under "ChestSystemData". Main thread only.
class ChestDataManager : public Engine::Component, public ChestTables {
public:
    static inline Engine::Ref<ChestDataManager> Instance;

    using SavedState = BasicChestSystemData<Chest>;
    SavedState chestSystemData;
    // Every chest draw takes its numbers from here.
    Engine::RandomSource random;

    // Queues the room of a won match when a chest can still be stored; nothing without a manager.
    static void AddRoomId(int roomId);

    // The stored record; entries whose slot, room, type or state cannot be used are dropped and
    // logged, and an unreadable record starts afresh.
    void LoadChestSystemData();
    void SaveChestSystemData() const;

    // Fewer chests stored and queued than the capacity, and not a friends' match.
    bool CanStoreChest() const;
    void ClearRoomIds();
    // Replaces the stored chest of the same slot, or adds it.
    void StoreChestInData(const Chest& chest);
    void RemoveChestFromData(const Chest& chest);
    // The type the next slot chest takes.
    ChestType GetCurrentChestType() const;
    // The picture of that type from the shared chest pictures (bronze, silver, gold); none for a
    // type without one or without the pictures.
    Engine::SpritePtr GetCurrentChestSprite() const;
    // That type's name as the tables spell it ("BRONZE", ...).
    static std::string ChestTypeName(ChestType type);
    // That type, and the cycle moves on.
    ChestType GetChestTypeFromCycle();
    // After the cycle's last entry it goes on from a drawn position.
    void IncrementChestCycleIndex();
    int GetCurrentlyUnlockingChestCount() const;
    // Of the first unlocking chest in stored order; 0 when none unlocks.
    double GetRemainingTimeForChest() const;
    // The chest's unlock time less the seconds since it started unlocking, on the server clock.
    double GetRemainingSeconds(const Chest& chest) const;
    const ChestTypeWiseData* GetChestTypeWiseData(ChestType chestType) const { return chestData.GetChestData(chestType); }

    int GetWinChestProgress() const { return chestSystemData.winChestProgress; }
    void IncrementWinChestProgress();
    void ResetWinChestProgress();
    int GetWinChestClaimedCount() const { return chestSystemData.noOfWinChestClaimed; }
    void IncrementWinChestClaimedCount();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void QueueRoomId(int roomId);
    void DropUnusableEntries();
};

}  // namespace Kovra::Verivi::ChestSystem
