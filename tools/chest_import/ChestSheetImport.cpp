/*
 * Turns rows already read from the sheets into chest tables, each built in a copy of the table it
 * replaces. ChestRewards and AdCards first have BlocksFilled prove that there are enough rows,
 * then index them by block and room; Items instead walks forward through runs of one room name. In
 * the first two, range cells go through Cells to ParseRange, and a bad cell does not stop the
 * walk: its message lands in `error`, which is tested once at the end. The caller must therefore
 * pass an empty `error`, or a readable sheet is refused as well.
 */
#include "tools/chest_import/ChestSheetImport.h"

#include <algorithm>
#include <charconv>

#include "core/Logger.h"

namespace Kovra::Verivi::ChestSystem {

namespace {

// Trims spaces itself because from_chars skips none, then insists that the whole text was used. "
// 12 " gives 12, while "12x", "3.5", an empty cell and a number too large for int give nothing.
std::optional<int> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads the range cells of one row; the first unreadable one names itself in `error`.
class Cells {
public:
    Cells(std::string& error, std::string where) : error_(error), where_(std::move(where)) {}

    // A bad cell still yields a default Range, so the caller can finish the row; the message in
    // `error` is what later rejects the table.
    Range operator()(const char* column, const std::string& cell) {
        const auto range = ChestSheetImport::ParseRange(cell);
        if (!range && error_.empty()) error_ = where_ + " column " + column + ": \"" + cell + "\" is not a range";
        return range.value_or(Range{});
    }

private:
    // Refers to the caller's string, shared by the Cells of each row, so the first message
    // survives the rows after it.
    std::string& error_;
    std::string where_;
};

bool BlocksFilled(std::size_t rows, int totalChests, int totalRooms, std::string& error) {
    // Negative totals count as zero, and the product is taken in size_t so that it cannot overflow
    // int. 3 chests of 5 rooms need 15 rows: 14 fail, 16 pass with the last one left unread. A
    // zero total fails too, rather than giving an empty table.
    const auto needed = static_cast<std::size_t>(std::max(totalChests, 0)) * static_cast<std::size_t>(std::max(totalRooms, 0));
    if (rows >= needed && needed > 0) return true;
    error = std::to_string(rows) + " rows for " + std::to_string(totalChests) + " chests of " + std::to_string(totalRooms) + " rooms";
    return false;
}

}  // namespace

std::optional<Range> ChestSheetImport::ParseRange(std::string_view cell) {
    const auto split = cell.find(" - ");
    // Only a hyphen with a space on both sides splits the cell, which leaves "-5" readable as one
    // negative number; "3-5" is refused by Number.
    if (split == std::string_view::npos) {
        const auto single = Number(cell);
        if (!single) return std::nullopt;
        return Range{*single, *single};
    }
    const auto low = Number(cell.substr(0, split));
    // Skips the three characters of the separator: in "3 - 5" the split is at 1 and the upper
    // number starts at 4.
    const auto high = Number(cell.substr(split + 3));
    if (!low || !high) return std::nullopt;
    return Range{*low, *high};
}

std::optional<ChestRewardRoomWiseData> ChestSheetImport::ChestRewards(const std::vector<GoogleSheetChestRewardData>& rows,
                                                                      const ChestRewardRoomWiseData& previous, std::string& error) {
    Logger::Log("Chest reward rows: " + std::to_string(rows.size()));
    if (!BlocksFilled(rows.size(), previous.totalChests, previous.totalRooms, error)) return std::nullopt;
    // Copying first carries over the totals and whatever else the sheet does not supply; only the
    // list is emptied.
    ChestRewardRoomWiseData table = previous;
    table.chestWiseRewards.clear();
    for (int block = 0; block < table.totalChests; ++block) {
        // With 5 rooms per chest, block 2 starts at row index 10, and its room 1 is index 11,
        // reported as row 12.
        const std::size_t first = static_cast<std::size_t>(block) * static_cast<std::size_t>(table.totalRooms);
        // This reference holds only until the list grows again, which happens at the next block.
        ChestWiseRewardData& chest = table.chestWiseRewards.emplace_back();
        chest.chestType = rows[first].ChestType;
        for (int room = 0; room < table.totalRooms; ++room) {
            const GoogleSheetChestRewardData& row = rows[first + static_cast<std::size_t>(room)];
            Cells cells(error, "row " + std::to_string(first + static_cast<std::size_t>(room) + 1));
            RoomWiseRewardData& out = chest.roomWiseRewards.emplace_back();
            // The sheet has no probability column for coins, so they get a fixed 100. The gem
            // range must be readable even in a row whose GemProb is 0.
            out.currencyRewards.push_back({RewardType::COINS, 100.0f, cells("Coin", row.Coin)});
            out.currencyRewards.push_back({RewardType::GEMS, static_cast<float>(row.GemProb), cells("GemDrop", row.GemDrop)});
            out.cardRewards->cardsAmount = cells("TotalRewards", row.TotalRewards);
            // Uses the upper end of the range just read, so cardsAmount must be set before this
            // loop. "2 - 3" lists striker, puck, striker.
            for (int k = 0; k < out.cardRewards->cardsAmount.max; ++k) {
                out.cardRewards->rewardCardTypes.push_back(k % 2 == 0 ? RewardType::STRIKER_CARDS : RewardType::PUCK_CARDS);
            }
            out.cardRewards->noOfPieces = cells("CardDrop", row.CardDrop);
            out.rareRewardProbability = static_cast<float>(row.GuaranteeProb);
            // A zero in either column adds no entry, so rareRewards may stay empty.
            if (row.RareCard != 0) out.rareRewards.push_back({RarityType::RARE, row.RareCard});
            if (row.EpicCard != 0) out.rareRewards.push_back({RarityType::EPIC, row.EpicCard});
        }
    }
    // One bad cell anywhere drops the whole table, and the caller keeps its previous one.
    if (!error.empty()) return std::nullopt;
    return table;
}

std::optional<AdCardRewardData> ChestSheetImport::AdCards(const std::vector<GoogleSheetAdCardRewardData>& rows,
                                                          const AdCardRewardData& previous, std::string& error) {
    Logger::Log("Advert card rows: " + std::to_string(rows.size()));
    if (!BlocksFilled(rows.size(), previous.totalChests, previous.totalRooms, error)) return std::nullopt;
    AdCardRewardData table = previous;
    table.chestWiseAdRewardDataList.clear();
    for (int block = 0; block < table.totalChests; ++block) {
        const std::size_t first = static_cast<std::size_t>(block) * static_cast<std::size_t>(table.totalRooms);
        ChestWiseAdRewardData& chest = table.chestWiseAdRewardDataList.emplace_back();
        chest.chestType = rows[first].ChestName;
        for (int room = 0; room < table.totalRooms; ++room) {
            const GoogleSheetAdCardRewardData& row = rows[first + static_cast<std::size_t>(room)];
            Cells cells(error, "row " + std::to_string(first + static_cast<std::size_t>(room) + 1));
            auto& entries = chest.roomWiseAdRewardDataList.emplace_back().commonRewardData;
            // Unlike the chest reward rows, coins have their own probability column here. All four
            // entries are added in this order, even at probability 0.
            entries.push_back({RewardType::COINS, static_cast<float>(row.CoinProb), cells("Coins", row.Coins)});
            entries.push_back({RewardType::GEMS, static_cast<float>(row.GemProb), cells("Gems", row.Gems)});
            entries.push_back({RewardType::STRIKER_CARDS, static_cast<float>(row.StrikerProb), cells("StrikerPieces", row.StrikerPieces)});
            entries.push_back({RewardType::PUCK_CARDS, static_cast<float>(row.PuckProb), cells("PuckPieces", row.PuckPieces)});
        }
    }
    if (!error.empty()) return std::nullopt;
    return table;
}

std::optional<InventoryRewardData> ChestSheetImport::Items(const std::vector<GoogleSheetInventoryRewardData>& rows,
                                                          const InventoryRewardData& previous, std::string& error) {
    Logger::Log("Chest item rows: " + std::to_string(rows.size()));
    InventoryRewardData table = previous;
    table.roomRewardInfos.clear();
    // Carries on across rooms and is never reset, so each room starts where the last run ended.
    std::size_t at = 0;
    for (int room = 0; room < table.totalRooms; ++room) {
        // Rows A, A, B fill two rooms; with totalRooms at 3 the third finds no row and the import
        // fails. Rows left after the last room are not read.
        if (at >= rows.size()) {
            error = "the item rows hold " + std::to_string(room) + " rooms of " + std::to_string(table.totalRooms);
            return std::nullopt;
        }
        RoomRewardInfo& info = table.roomRewardInfos.emplace_back();
        info.name = rows[at].RoomName;
        info.roomId = rows[at].RoomId;
        // The order matters: the row loop below picks index 0 for striker cards and index 1 for
        // any other type.
        info.rewardInfos = {RewardInfo{RewardType::STRIKER_CARDS, {}}, RewardInfo{RewardType::PUCK_CARDS, {}}};
        // Takes at least one row, since the name came from the row at `at`. A name that returns
        // after another room's rows starts a new room, so a room's rows must be adjacent.
        for (; at < rows.size() && rows[at].RoomName == info.name; ++at) {
            const GoogleSheetInventoryRewardData& row = rows[at];
            auto& entry = row.Type == RewardType::STRIKER_CARDS ? info.rewardInfos[0] : info.rewardInfos[1];
            entry.rewardProbabilities.push_back({row.ItemId, row.Rarity, row.Probability});
        }
    }
    return table;
}

}  // namespace Kovra::Verivi::ChestSystem
