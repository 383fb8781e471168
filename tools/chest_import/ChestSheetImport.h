#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/chests/AdCardRewardData.h"
#include "inventory/chests/ChestRewardRoomWiseData.h"
#include "inventory/chests/InventoryRewardData.h"
#include "tools/chest_import/ChestSheetRows.h"

namespace Kovra::Verivi::ChestSystem {

// The sheets' row rules. The reward sheets come in blocks of `totalRooms` rows per chest type,
// `totalChests` blocks, a block's type taken from its first row; the item sheet in runs of rows of
// one room name, `totalRooms` runs. Each import keeps the table's two totals and rebuilds its list;
// nothing, with `error` set, when the rows do not fill the blocks or a range cell cannot be read.
class ChestSheetImport {
public:
    ChestSheetImport() = delete;

    // "a - b", or one number for a range from it to itself.
    static std::optional<Range> ParseRange(std::string_view cell);

    static std::optional<ChestRewardRoomWiseData> ChestRewards(const std::vector<GoogleSheetChestRewardData>& rows,
                                                               const ChestRewardRoomWiseData& previous, std::string& error);
    static std::optional<AdCardRewardData> AdCards(const std::vector<GoogleSheetAdCardRewardData>& rows,
                                                   const AdCardRewardData& previous, std::string& error);
    static std::optional<InventoryRewardData> Items(const std::vector<GoogleSheetInventoryRewardData>& rows,
                                                    const InventoryRewardData& previous, std::string& error);
};

}  // namespace Kovra::Verivi::ChestSystem
