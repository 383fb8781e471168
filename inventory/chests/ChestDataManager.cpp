/*
 * Holds the chest progress in memory and writes the whole record back to the player records after
 * the changes made here. A won match's room waits in the queue and takes up capacity until the
 * queue is cleared; a stored chest is identified by its slot id alone. Loading belongs after the
 * tables are filled, because entries are checked against the room count and slot capacity in force
 * at that moment. Without player records, loading and saving do nothing and the in-memory state
 * stays in use.
 */
#include "inventory/chests/ChestDataManager.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/CustomTimer.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "core/Utility.h"
#include "core/assets/AssetManager.h"

namespace Kovra::Verivi::ChestSystem {

void ChestDataManager::Awake() {
    if (!Instance) Instance = Engine::Ref<ChestDataManager>(this);
}

void ChestDataManager::OnDestroy() {
    // A second instance going away must not unhook the one in use.
    if (Instance.get() == this) Instance = Engine::Ref<ChestDataManager>();
}

void ChestDataManager::AddRoomId(int roomId) {
    NeighbourCalls::Note("ChestDataManager.AddRoomId " + std::to_string(roomId));
    if (ChestDataManager* manager = Instance.get()) manager->QueueRoomId(roomId);
}

void ChestDataManager::QueueRoomId(int roomId) {
    // Checked at queueing time, so a room won while the slots are full is discarded rather than
    // kept for later.
    if (!CanStoreChest()) return;
    chestSystemData.collectedRoomIdsToClaimChests.push_back(roomId);
    SaveChestSystemData();
}

// Replaces the whole in-memory state, then prunes it. The pruned record is not saved here; dropped
// entries leave the stored copy with the next save.
void ChestDataManager::LoadChestSystemData() {
    const DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return;
    auto record = Utility::DeserializeObject<SavedState>(data->ChestSystemData());
    if (!record) {
        Logger::LogError("ChestDataManager: the stored chest state cannot be read; it starts afresh");
        record.emplace();
    }
    chestSystemData = std::move(*record);
    DropUnusableEntries();
}

// Room and slot ids are list positions in the tables and the slot row, and a stored record may
// come from an older build or from the cloud.
void ChestDataManager::DropUnusableEntries() {
    const int rooms = chestRewardsData.totalRooms;
    auto& queued = chestSystemData.collectedRoomIdsToClaimChests;
    std::erase_if(queued, [&](int roomId) {
        const bool bad = roomId < 0 || roomId >= rooms;
        if (bad) Logger::LogError("ChestDataManager: a queued chest of unknown room " + std::to_string(roomId) + " is dropped");
        return bad;
    });
    // Captured by reference, so it is shared between calls of the predicate. A slot is entered in
    // the last test, once the others have passed, so a bad chest does not block a good one for the
    // same slot.
    std::set<int> slotsTaken;
    std::erase_if(chestSystemData.storedChests, [&](const Chest& chest) {
        std::string why;
        // Compared as numbers because a stored value may match no enumerator; the range test takes
        // the enumerators between the two ends as consecutive.
        const int type = static_cast<int>(chest.chestType);
        const int state = static_cast<int>(chest.chestState);
        if (chest.slotId < 0 || chest.slotId >= chestStorageCapacity) {
            why = "unknown slot " + std::to_string(chest.slotId);
        } else if (chest.roomId < 0 || chest.roomId >= rooms) {
            why = "unknown room " + std::to_string(chest.roomId);
        } else if (type < static_cast<int>(ChestType::BRONZE) || type > static_cast<int>(ChestType::LEGENDARY)) {
            why = "unknown chest type " + std::to_string(type);
        } else if (state < static_cast<int>(ChestState::STORED) || state > static_cast<int>(ChestState::UNLOCKED)) {
            why = "unknown state " + std::to_string(state);
        } else if (!slotsTaken.insert(chest.slotId).second) {
            why = "a second chest for slot " + std::to_string(chest.slotId);
        }
        if (!why.empty()) Logger::LogError("ChestDataManager: a stored chest with " + why + " is dropped");
        return !why.empty();
    });
}

void ChestDataManager::SaveChestSystemData() const {
    if (DataManager* data = DataManager::Instance.get()) data->ChestSystemData(Utility::SerializeObject(chestSystemData));
}

bool ChestDataManager::CanStoreChest() const {
    const IGameManager* game = IGameManager::Instance.get();
    if (game != nullptr && game->matchMode == MatchMode::FRIENDLY_MATCH) return false;
    // Queued rooms count as slots already promised: with a capacity of 4, three stored chests and
    // one queued room make 4 < 4, and a further chest is refused.
    const std::size_t held = chestSystemData.storedChests.size() + chestSystemData.collectedRoomIdsToClaimChests.size();
    return static_cast<int>(held) < chestStorageCapacity;
}

void ChestDataManager::ClearRoomIds() {
    chestSystemData.collectedRoomIdsToClaimChests.clear();
    SaveChestSystemData();
}

void ChestDataManager::StoreChestInData(const Chest& chest) {
    auto& stored = chestSystemData.storedChests;
    const auto same = std::find_if(stored.begin(), stored.end(), [&](const Chest& c) { return c.slotId == chest.slotId; });
    if (same != stored.end()) {
        *same = chest;
    } else {
        stored.push_back(chest);
    }
    SaveChestSystemData();
}

void ChestDataManager::RemoveChestFromData(const Chest& chest) {
    auto& stored = chestSystemData.storedChests;
    // Matched by slot alone, so the other fields of the passed chest may differ from the stored
    // one. When the slot has no stored chest, nothing is saved.
    const auto same = std::find_if(stored.begin(), stored.end(), [&](const Chest& c) { return c.slotId == chest.slotId; });
    if (same == stored.end()) return;
    stored.erase(same);
    SaveChestSystemData();
}

ChestType ChestDataManager::GetCurrentChestType() const {
    const int index = chestSystemData.rewardChestTypesCycleIndex;
    // Covers an empty cycle as well as a stored index beyond the end of a shorter cycle.
    if (index < 0 || index >= static_cast<int>(rewardChestTypesCycle.size())) return ChestType::BRONZE;
    return rewardChestTypesCycle[static_cast<std::size_t>(index)];
}

Engine::SpritePtr ChestDataManager::GetCurrentChestSprite() const {
    const AssetManager* assets = AssetManager::Instance.get();
    if (assets == nullptr) return nullptr;
    // BRONZE gives index 0. A type below it wraps round to a huge unsigned number, which the size
    // test turns into no picture.
    const auto index = static_cast<std::size_t>(GetCurrentChestType()) - static_cast<std::size_t>(ChestType::BRONZE);
    return index < assets->chestSprites.size() ? assets->chestSprites[index] : nullptr;
}

std::string ChestDataManager::ChestTypeName(ChestType type) {
    switch (type) {
        case ChestType::BRONZE: return "BRONZE";
        case ChestType::SILVER: return "SILVER";
        case ChestType::GOLD: return "GOLD";
        case ChestType::RARE: return "RARE";
        case ChestType::EPIC: return "EPIC";
        case ChestType::LEGENDARY: return "LEGENDARY";
        case ChestType::NONE: break;
    }
    return "NONE";
}

ChestType ChestDataManager::GetChestTypeFromCycle() {
    const ChestType type = GetCurrentChestType();
    IncrementChestCycleIndex();
    return type;
}

void ChestDataManager::IncrementChestCycleIndex() {
    const int length = static_cast<int>(rewardChestTypesCycle.size());
    int& index = chestSystemData.rewardChestTypesCycleIndex;
    index += 1;
    // In a cycle of 5, index 4 moves to 5 and is redrawn from 0 to 4, so the last entry can come
    // up twice running. The max keeps the range valid for an empty cycle, which yields 0.
    if (index >= length) index = random.RangeIntInclusive(0, std::max(length - 1, 0));
    SaveChestSystemData();
}

int ChestDataManager::GetCurrentlyUnlockingChestCount() const {
    const auto& stored = chestSystemData.storedChests;
    return static_cast<int>(
        std::count_if(stored.begin(), stored.end(), [](const Chest& c) { return c.chestState == ChestState::UNLOCKING; }));
}

double ChestDataManager::GetRemainingTimeForChest() const {
    for (const Chest& chest : chestSystemData.storedChests) {
        // Not clamped: a chest whose time has run out but is still marked UNLOCKING gives zero or
        // less.
        if (chest.chestState == ChestState::UNLOCKING) return GetRemainingSeconds(chest);
    }
    return 0.0;
}

double ChestDataManager::GetRemainingSeconds(const Chest& chest) const {
    const ChestTypeWiseData* entry = chestData.GetChestData(chest.chestType);
    const int unlockTime = entry != nullptr ? entry->GetUnlockTime(chest.chestId) : 0;
    const std::int64_t elapsed = CustomTimer::GetCurrentTime().Ticks() - chest.chestUnlockStartTime.Ticks();
    // With an unlock time of 3600 s and 900 s elapsed, 2700.0 is left; after 4000 s it is -400.0.
    // A chest that has not started carries the zero date and gives a hugely negative figure, so
    // check the state first.
    return unlockTime - static_cast<double>(elapsed) / static_cast<double>(Engine::TimeSpan::TicksPerSecond);
}

void ChestDataManager::IncrementWinChestProgress() {
    chestSystemData.winChestProgress += 1;
    SaveChestSystemData();
}

void ChestDataManager::ResetWinChestProgress() {
    // The claimed count is separate and keeps its value.
    chestSystemData.winChestProgress = 0;
    SaveChestSystemData();
}

void ChestDataManager::IncrementWinChestClaimedCount() {
    chestSystemData.noOfWinChestClaimed += 1;
    SaveChestSystemData();
}

}  // namespace Kovra::Verivi::ChestSystem
