#pragma once

#include <optional>
#include <vector>

#include "core/ISheetConnection.h"
#include "core/RoomModel.h"

namespace Kovra::Verivi {

// The room table, rooms in id order.
class RoomData : public ISheetConnection {
public:
    std::vector<RoomModel> rooms;

    // The shipped table (tables/rooms.json). Rooms whose id is not their position are logged:
    // match booking finds a room by position.
    static std::optional<RoomData> LoadFromAssets();

    // Copies the answer's rows onto the rooms at the same positions. Rules, cricket coins and the
    // online share stay as authored; every room comes out unlocked from level 0.
    void GoogleSheetResponse(const DataContainer& dataContainer) override;

    template <class V>
    void Reflect(V& v) {
        v("rooms", rooms);
    }
};

}  // namespace Kovra::Verivi
