/*
 * Walks a set of chest tables and gathers the broken limits as text lines instead of stopping at
 * the first. Check works out which chest types and rooms each kind of chest uses, then passes the
 * kinds through one Checker, whose faults list collects the results. For each type and room the
 * checker looks up the snapshot row and the item lists and holds the row against the items. The
 * advert card is held against those same item lists.
 */
#include "inventory/chests/ChestTableValidator.h"

#include <algorithm>
#include <set>

namespace Kovra::Verivi::ChestSystem {

namespace {

std::string TypeName(ChestType type) { return "chest type " + std::to_string(static_cast<int>(type)); }
std::string KindName(RewardType kind) { return kind == RewardType::STRIKER_CARDS ? "striker cards" : "puck cards"; }
bool IsItemCard(RewardType type) { return type == RewardType::STRIKER_CARDS || type == RewardType::PUCK_CARDS; }

// One kind of chest: which tables it reads, for which types and rooms.
struct Use {
    const char* name;
    // Both tables are held by reference, so they must outlive the check that uses them.
    const ChestRewardRoomWiseData& snapshot;
    const InventoryRewardData& items;
    std::set<ChestType> types;
    int rooms;
};

class Checker {
public:
    explicit Checker(const ChestTables& tables) : tables_(tables) {}

    std::vector<std::string> faults;

    void CheckUse(const Use& use) {
        for (ChestType type : use.types) {
            // Room ids run from 0 to rooms - 1, so a kind with rooms = 1 is checked for room 0
            // alone.
            for (int room = 0; room < use.rooms; ++room) {
                const std::string where = std::string(use.name) + " " + TypeName(type) + " room " + std::to_string(room);
                const std::vector<RewardInfo> infos = use.items.GetRewardInfos(room);
                // The checks go on with an empty list, so any card kind the row or the advert card
                // needs is then reported as short of items too.
                if (infos.empty()) faults.push_back(std::string(use.name) + " item table has no entry for room " + std::to_string(room));
                const RoomWiseRewardData* row = use.snapshot.GetRow(type, room);
                if (row == nullptr) {
                    faults.push_back(where + ": no snapshot row");
                } else {
                    CheckRow(where, *row, infos);
                }
                CheckAdCard(where, type, room, infos);
            }
        }
    }

    // With `unlocks` set, an entry must list at least one unlock time. Without it the list may be
    // empty, but times that are listed must still be positive.
    void CheckChestData(const char* name, const ChestData& data, const std::set<ChestType>& types, bool unlocks) {
        for (ChestType type : types) {
            const ChestTypeWiseData* entry = data.GetChestData(type);
            if (entry == nullptr) {
                faults.push_back(std::string(name) + ": no entry for " + TypeName(type));
                continue;
            }
            if (unlocks && entry->unlockTimes.empty()) faults.push_back(std::string(name) + ": " + TypeName(type) + " has no unlock time");
            for (int seconds : entry->unlockTimes) {
                if (seconds <= 0) faults.push_back(std::string(name) + ": " + TypeName(type) + " has an unlock time of " + std::to_string(seconds));
            }
            if (entry->unlockAmountInGems < 0) faults.push_back(std::string(name) + ": " + TypeName(type) + " has a negative gem price");
        }
    }

private:
    // Both ends are inclusive and may be equal: with least 0, 3 - 3 passes while 5 - 3 and -1 - 2
    // are faults.
    void CheckRange(const std::string& where, const char* what, const Range& range, int least) {
        if (range.min < least || range.max < range.min) {
            faults.push_back(where + ": " + what + " " + std::to_string(range.min) + " - " + std::to_string(range.max) +
                             " is not a range from " + std::to_string(least) + " up");
        }
    }

    void CheckRow(const std::string& where, const RoomWiseRewardData& row, const std::vector<RewardInfo>& infos) {
        for (const CommonRewardData& entry : row.currencyRewards) {
            CheckRange(where, "currency amount", entry.amount, 0);
            // A currency entry may also name a card kind, and then a single item of that kind is
            // enough.
            CheckItems(where, entry.rewardType, 1, infos);
        }
        if (!row.cardRewards) {
            faults.push_back(where + ": no card record");
            return;
        }
        const CardRewardData& cards = *row.cardRewards;
        CheckRange(where, "card count", cards.cardsAmount, 0);
        CheckRange(where, "pieces", cards.noOfPieces, 0);
        // CheckRange has already reported a negative maximum. Going on would use it as a length in
        // the count below.
        if (cards.cardsAmount.max < 0) return;
        if (static_cast<int>(cards.rewardCardTypes.size()) < cards.cardsAmount.max) {
            faults.push_back(where + ": " + std::to_string(cards.rewardCardTypes.size()) + " card kinds for up to " +
                             std::to_string(cards.cardsAmount.max) + " cards");
            // The count below reads the first cardsAmount.max kinds, so a shorter list has to stop
            // here or the iterator would run past its end.
            return;
        }
        const int guaranteed = static_cast<int>(row.rareRewards.size());
        // Compared with the smallest card count, because the guaranteed cards must fit even into a
        // chest that draws the minimum.
        if (guaranteed > cards.cardsAmount.min) {
            faults.push_back(where + ": " + std::to_string(guaranteed) + " guaranteed cards but only " +
                             std::to_string(cards.cardsAmount.min) + " cards at least");
        }
        int guaranteedPieces = 0;
        for (const RareTypeRewardData& rare : row.rareRewards) {
            if (rare.amount <= 0) faults.push_back(where + ": a guaranteed card of " + std::to_string(rare.amount) + " pieces");
            guaranteedPieces += rare.amount;
        }
        // Without the guarantee every card is ordinary; with it the guaranteed ones may take any kinds.
        for (RewardType kind : {RewardType::STRIKER_CARDS, RewardType::PUCK_CARDS}) {
            const auto first = cards.rewardCardTypes.begin();
            // Only the first cardsAmount.max positions count. With a maximum of 3 and the kinds
            // striker, puck, striker, puck, the row needs two distinct strikers and one puck set.
            const int most = static_cast<int>(std::count(first, first + cards.cardsAmount.max, kind));
            CheckItems(where, kind, most, infos);
        }
        // Runs over the whole list, including kinds beyond the largest card count.
        for (RewardType kind : cards.rewardCardTypes) {
            if (!IsItemCard(kind)) faults.push_back(where + ": card kind " + std::to_string(static_cast<int>(kind)) + " is not a card");
        }
        // Takes the worst case: fewest pieces, most cards. With at least 12 pieces, up to 4 cards
        // and one guaranteed card of 10 pieces, 2 pieces are left for 3 ordinary cards, which is a
        // fault; 13 pieces would pass. With fewer than two ordinary cards the test does not apply.
        if (cards.cardsAmount.max - guaranteed >= 2 &&
            cards.noOfPieces.min - guaranteedPieces < cards.cardsAmount.max - guaranteed) {
            faults.push_back(where + ": " + std::to_string(cards.noOfPieces.min - guaranteedPieces) +
                             " pieces left after the guarantee for up to " +
                             std::to_string(cards.cardsAmount.max - guaranteed) + " ordinary cards");
        }
    }

    void CheckItems(const std::string& where, RewardType kind, int needed, const std::vector<RewardInfo>& infos) {
        if (!IsItemCard(kind) || needed <= 0) return;
        // A set, so an item listed twice counts once: indices 3, 3 and 5 make two distinct items,
        // even when they come from separate entries of the same kind.
        std::set<int> distinct;
        for (const RewardInfo& info : infos) {
            if (info.rewardType != kind) continue;
            for (const RewardProbability& item : info.rewardProbabilities) distinct.insert(item.rewardIndex);
        }
        if (static_cast<int>(distinct.size()) < needed) {
            faults.push_back(where + ": " + std::to_string(distinct.size()) + " distinct items of " + KindName(kind) +
                             " for up to " + std::to_string(needed) + " cards");
        }
    }

    void CheckAdCard(const std::string& where, ChestType type, int room, const std::vector<RewardInfo>& infos) {
        const std::vector<CommonRewardData> entries = tables_.chestAdCardRewardData.GetReward(type, room);
        if (entries.empty()) faults.push_back(where + ": no advert card");
        for (const CommonRewardData& entry : entries) {
            CheckRange(where, "advert card amount", entry.amount, 0);
            CheckItems(where + " advert card", entry.rewardType, 1, infos);
        }
    }

    const ChestTables& tables_;
};

}  // namespace

std::vector<std::string> ChestTableValidator::Check(const ChestTables& t, int roomsInUse) {
    Checker checker(t);
    const std::set<ChestType> paid = {ChestType::BRONZE, ChestType::SILVER, ChestType::GOLD};
    // Slot chests are checked for the three paid types plus whatever the cycle adds, so a paid
    // type needs its slot tables even when the cycle leaves it out.
    std::set<ChestType> slot = paid;
    for (ChestType type : t.rewardChestTypesCycle) {
        if (type == ChestType::NONE) checker.faults.push_back("the chest type cycle holds an empty type");
        slot.insert(type);
    }
    if (t.rewardChestTypesCycle.empty()) checker.faults.push_back("the chest type cycle is empty");
    if (t.chestStorageCapacity < 1) checker.faults.push_back("the chest storage capacity is below 1");
    std::set<ChestType> shop;
    // The shop's own entries decide which types it sells, and each of them then needs shop rewards
    // and an advert card.
    for (const ChestTypeWiseData& entry : t.shopChestData.chestTypeWiseData) shop.insert(entry.chestType);
    if (shop.empty()) checker.faults.push_back("the shop sells no chest");
    if (t.chestRewardsData.totalRooms < roomsInUse) {
        checker.faults.push_back("the slot chest table holds " + std::to_string(t.chestRewardsData.totalRooms) + " rooms of " +
                                 std::to_string(roomsInUse));
    }

    checker.CheckChestData("chest data", t.chestData, slot, true);
    checker.CheckChestData("shop chest data", t.shopChestData, shop, false);
    checker.CheckUse({"slot chest", t.chestRewardsData, t.chestInventoryRewardData, slot, roomsInUse});
    checker.CheckUse({"ad-pass chest", t.adPassAndWinChestRewardData, t.adPassAndWinChestInventoryRewardData, paid, 1});
    // GOLD alone is enough, as that is the type WinChestManager opens.
    checker.CheckUse({"first win chest", t.firstWinChestRewardData, t.firstWinChestInventoryRewardData, {ChestType::GOLD}, 1});
    checker.CheckUse({"shop chest", t.shopChestRewardData, t.shopChestInventoryRewardData, shop, 1});
    return checker.faults;
}

}  // namespace Kovra::Verivi::ChestSystem
