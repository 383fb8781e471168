/*
 * Loads the shipped room table and later overlays it with rows from a sheet answer. Both steps
 * lean on a room's position in the vector, not on a search by id.
 */
#include "core/RoomData.h"

#include "core/AssetLocator.h"
#include "core/GoogleSheetData.h"
#include "core/Logger.h"
#include "core/Utility.h"

namespace Kovra::Verivi {

std::optional<RoomData> RoomData::LoadFromAssets() {
    const auto text = AssetLocator::ReadText("tables/rooms.json");
    if (!text) return std::nullopt;
    auto table = Utility::DeserializeObject<RoomData>(*text);
    if (!table) {
        Logger::LogError("RoomData: tables/rooms.json holds no room table");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < table->rooms.size(); ++i) {
        // A misplaced room is only reported; the table is still returned.
        if (table->rooms[i].roomId != static_cast<int>(i)) {
            Logger::LogError("RoomData: room " + table->rooms[i].roomName + " has id " +
                             std::to_string(table->rooms[i].roomId) + " at position " + std::to_string(i));
        }
    }
    return table;
}

void RoomData::GoogleSheetResponse(const DataContainer& dataContainer) {
    if (dataContainer.QueryType != DataContainer::getTable) return;
    const auto rows = GoogleSheetData<RoomModel>::GetData(dataContainer.payload);
    Logger::Log(std::to_string(rows.size()));
    // The shorter list sets the limit: 3 rows against 5 rooms leave the last two untouched, and
    // surplus rows add no room. Writing into existing elements also keeps pointers handed out by
    // RoomManager valid.
    for (std::size_t i = 0; i < rows.size() && i < rooms.size(); ++i) {
        const RoomModel& row = rows[i];
        RoomModel& room = rooms[i];
        // The id comes from the row too, so sheet rows must be in id order for id and position to
        // stay equal.
        room.roomId = row.roomId;
        room.roomName = row.roomName;
        room.entryCoins = row.entryCoins;
        room.winCoins = row.winCoins;
        room.winAdReward = row.winAdReward;
        room.loseAdReward = row.loseAdReward;
        room.pucks = row.pucks;
        room.shots = row.shots;
        room.freeStylePucks = row.freeStylePucks;
        room.winXP = row.winXP;
        room.loseXP = row.loseXP;
        room.botIndex = row.botIndex;
        room.unlockLevel = 0;
    }
}

}  // namespace Kovra::Verivi
