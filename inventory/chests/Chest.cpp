/*
 * Builds a chest's possible rewards from the tables and turns them into cards when it is claimed.
 * Construction copies the currency, card and rare entries of the chest's type and room; the claim
 * loads the room's item lists, rolls the cards, shows them and saves the player. The item lists
 * must be loaded before any item card is rolled, since the lookups read them from the chest. All
 * rolls draw from one shared random source, so their order affects the results.
 */
#include "inventory/chests/Chest.h"

#include <algorithm>
#include <string>

#include "core/CustomTimer.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "inventory/InventoryDataConverter.h"
#include "inventory/chests/ChestCardReveal.h"
#include "inventory/chests/ChestDataManager.h"
#include "progression/records/TaskEventHandler.h"

namespace Kovra::Verivi::ChestSystem {

namespace {

// Attempts at an ordinary card whose kind and item no earlier card of the chest has. A table with
// too few distinct items would otherwise redraw for ever; the table check refuses such tables.
constexpr int kMaxRedraws = 64;

std::string Name(ChestType type) { return std::to_string(static_cast<int>(type)); }

// Visits the entries in list order against the draw r: the first whose weight reaches the rest of
// r is chosen, else its weight is taken off r. -1 when the weights add up to less than r.
template <class Entry, class Weight>
int WeightedWalk(const std::vector<Entry>& entries, float r, Weight weight) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float w = weight(entries[i]);
        // With weights 50, 30 and 20, a draw of 60 passes the first entry, leaves 10, and stops at
        // the second.
        if (r <= w) return static_cast<int>(i);
        r -= w;
    }
    return -1;
}

bool IsItemCard(RewardType type) { return type == RewardType::STRIKER_CARDS || type == RewardType::PUCK_CARDS; }

}  // namespace

Chest::Chest(int room, int slot, int id, ChestType type) : chestId(id), slotId(slot), roomId(room), chestType(type) {
    FillRewards(&ChestTables::chestRewardsData);
    chestState = ChestState::STORED;
}

Chest::Chest(ChestType type, int room) : roomId(room), chestType(type) { FillRewards(&ChestTables::chestRewardsData); }

// Leaves the rewards empty so that a derived chest can fill them from another table.
Chest::Chest(Unfilled, ChestType type, int room) : roomId(room), chestType(type) {}

// The table is a pointer to a member, so one routine serves every kind of chest. Without a manager
// the chest stays empty and is still usable.
void Chest::FillRewards(SnapshotTable table) {
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    if (manager == nullptr) {
        Logger::LogError("Chest: no chest tables; chest type " + Name(chestType) + " stays empty");
        return;
    }
    const ChestRewardRoomWiseData& rows = manager->*table;
    // A missing row is logged but does not stop the fill; the getters below still run.
    if (rows.GetRow(chestType, roomId) == nullptr) {
        Logger::LogError("Chest: no table row for chest type " + Name(chestType) + " in room " + std::to_string(roomId));
    }
    currencyRewards = rows.GetCurrencyRewards(chestType, roomId);
    cardRewards = rows.GetCardRewards(chestType, roomId);
    // The random source is used here, at fill time, so the guaranteed rarities are settled before
    // the claim. Their items are picked later.
    rareTypeRewards = rows.GetRareTypeRewards(chestType, roomId, Random());
}

void Chest::OnClaim() {
    ClaimRewards(&ChestTables::chestInventoryRewardData);
    RaiseOpened();
}

int Chest::GetRequiredGems() const {
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    const ChestTypeWiseData* entry = manager != nullptr ? manager->chestData.GetChestData(chestType) : nullptr;
    // A missing entry also gives 0, so callers can't tell it from a price of zero.
    return entry != nullptr ? entry->unlockAmountInGems : 0;
}

void Chest::StartUnlocking() {
    // A second call would restart the wait, as the start time is overwritten.
    chestUnlockStartTime = CustomTimer::GetCurrentTime();
    chestState = ChestState::UNLOCKING;
}

// Kept apart from the payout so that a chest with its own OnClaim can still count towards the
// daily task.
void Chest::RaiseOpened() const {
    DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(DailyTaskSystem::TaskType::OPEN_CHEST, 1);
}

void Chest::ClaimRewards(ItemTable items) {
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    // Must come before the cards are rolled: FindInfo searches this list. Without a manager it is
    // emptied, and item cards then find no items.
    rewardInfos = manager != nullptr ? (manager->*items).GetRewardInfos(roomId) : std::vector<RewardInfo>{};
    std::vector<ChestRewardCard> cards = GetCurrencyCards();
    for (ChestRewardCard& card : GetInventoryCards()) cards.push_back(card);
    // Groups the cards by the number of their reward kind; the stable sort keeps the rolled order
    // within a kind.
    std::stable_sort(cards.begin(), cards.end(), [](const ChestRewardCard& a, const ChestRewardCard& b) {
        return static_cast<int>(a.typeOfReward) < static_cast<int>(b.typeOfReward);
    });
    // The advert card is added after the sort so that it stays last. It joins at most five cards,
    // so it never makes more than six.
    if (cards.size() <= 5) {
        for (ChestRewardCard& card : GetAdCard()) cards.push_back(card);
    }
    ChestCardReveal::OnRewardsClaim(cards, *this);
    Orlek::Verivi::InventorySystem::InventoryDataConverter::SetInventoryData();
    if (DataManager* data = DataManager::Instance.get()) data->SavePlayerData();
}

std::vector<ChestRewardCard> Chest::GetCurrencyCards() {
    std::vector<ChestRewardCard> cards;
    // A copy, because chosen entries are removed and the chest's own list must stay whole.
    std::vector<CommonRewardData> remaining = currencyRewards;
    // Counts misses and is not a position in the list. A hit pays an entry and removes it; a miss
    // uses up one try. With weights 60 and 20, a draw of 70 pays the second entry; a draw of 80
    // then misses the remaining 60, and the loop ends with one card.
    std::size_t i = 0;
    while (i < remaining.size()) {
        // Starting at 1 keeps an entry of weight 0 from being chosen.
        const auto r = static_cast<float>(Random().RangeIntInclusive(1, 100));
        const int chosen = WeightedWalk(remaining, r, [](const CommonRewardData& e) { return e.probability; });
        if (chosen < 0) {
            ++i;
            continue;
        }
        cards.push_back(GetBaseReward(remaining[static_cast<std::size_t>(chosen)], false));
        remaining.erase(remaining.begin() + chosen);
    }
    return cards;
}

std::vector<ChestRewardCard> Chest::GetInventoryCards() {
    if (!cardRewards) return {};
    const CardRewardData& record = *cardRewards;
    const int total = Random().RangeIntInclusive(record.cardsAmount.min, record.cardsAmount.max);
    // Takes the kinds of the first total positions. The clamp keeps the end inside the list when
    // the roll is negative or exceeds the kinds named.
    std::vector<RewardType> kinds(record.rewardCardTypes.begin(),
                                  record.rewardCardTypes.begin() +
                                      std::clamp<std::ptrdiff_t>(total, 0, static_cast<std::ptrdiff_t>(record.rewardCardTypes.size())));
    if (static_cast<int>(kinds.size()) < total) {
        Logger::LogError("Chest: chest type " + Name(chestType) + " names " + std::to_string(kinds.size()) +
                         " card kinds for " + std::to_string(total) + " cards; the rest are left out");
    }
    // Shuffles from the back, swapping the last open place with a random one up to and including
    // itself. The guaranteed cards take the front places, so this decides which kinds they get.
    for (std::size_t n = kinds.size(); n >= 2; --n) {
        std::swap(kinds[n - 1], kinds[static_cast<std::size_t>(Random().RangeIntInclusive(0, static_cast<int>(n) - 1))]);
    }

    std::vector<ChestRewardCard> cards;
    const auto add = [&](RewardType kind, int amount, int item) {
        ChestRewardCard card;
        card.typeOfReward = kind;
        card.amountOfReward = amount;
        card.inventoryRewardId = item;
        card.roomId = roomId;
        cards.push_back(card);
    };
    const std::size_t guaranteed = std::min(rareTypeRewards.size(), kinds.size());
    int guaranteedPieces = 0;
    for (std::size_t k = 0; k < guaranteed; ++k) {
        const RareTypeRewardData& rare = rareTypeRewards[k];
        // Counted before the item lookup, so a guaranteed card that fails does not pass its pieces
        // on to the ordinary cards.
        guaranteedPieces += rare.amount;
        const RewardInfo* info = FindInfo(kinds[k]);
        const int item = info != nullptr ? GetRewardIndex(*info, rare.rarityType) : -1;
        if (item < 0) {
            Logger::LogError("Chest: no item for a guaranteed card of kind " + std::to_string(static_cast<int>(kinds[k])));
            continue;
        }
        add(kinds[k], rare.amount, item);
    }

    // Can't go below zero, as guaranteed is capped at the number of kinds.
    const int ordinary = static_cast<int>(kinds.size() - guaranteed);
    // The guaranteed cards are paid out of the same total. A roll of 50 with 10 guaranteed leaves
    // 40; over four ordinary cards the average is 10, and the least per card is rolled from 2 to
    // 10.
    const int pieces = Random().RangeIntInclusive(record.noOfPieces.min, record.noOfPieces.max) - guaranteedPieces;
    const int average = ordinary > 0 ? pieces / ordinary : 0;
    // Below an average of 2 the range from 2 upwards would be empty, so the least is 1.
    const int least = average < 2 ? 1 : Random().RangeIntInclusive(2, average);
    const std::vector<int> amounts = Utility::GetSplits(ordinary, pieces, least);
    for (std::size_t k = guaranteed; k < kinds.size(); ++k) {
        const RewardInfo* info = FindInfo(kinds[k]);
        if (info == nullptr || info->rewardProbabilities.empty()) {
            Logger::LogError("Chest: room " + std::to_string(roomId) + " has no items of card kind " +
                             std::to_string(static_cast<int>(kinds[k])));
            continue;
        }
        bool placed = false;
        for (int attempt = 0; attempt < kMaxRedraws && !placed; ++attempt) {
            const int item = GetRewardIndex(*info);
            // Kind and item are compared together, since a striker and a puck set may carry the
            // same number.
            const bool repeated = std::any_of(cards.begin(), cards.end(), [&](const ChestRewardCard& c) {
                return c.typeOfReward == kinds[k] && c.inventoryRewardId == item;
            });
            if (repeated) continue;
            // Amounts start at the first ordinary card, hence the offset; the split must hold one
            // amount for each of them.
            add(kinds[k], amounts[k - guaranteed], item);
            placed = true;
        }
        if (!placed) {
            Logger::LogError("Chest: room " + std::to_string(roomId) + " has too few distinct items of card kind " +
                             std::to_string(static_cast<int>(kinds[k])) + "; a card of " +
                             std::to_string(amounts[k - guaranteed]) + " pieces is dropped");
        }
    }
    return cards;
}

std::vector<ChestRewardCard> Chest::GetAdCard() {
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    const std::vector<CommonRewardData> entries =
        manager != nullptr ? manager->chestAdCardRewardData.GetReward(chestType, roomId) : std::vector<CommonRewardData>{};
    if (entries.empty()) {
        Logger::LogError("Chest: no advert card for chest type " + Name(chestType) + " in room " + std::to_string(roomId));
        return {};
    }
    const auto r = static_cast<float>(Random().RangeIntInclusive(0, 100));
    int chosen = WeightedWalk(entries, r, [](const CommonRewardData& e) { return e.probability; });
    // Weights may add up to less than the draw. With 40 and 40 a draw of 90 matches nothing, and
    // each entry then has an equal chance.
    if (chosen < 0) chosen = Random().RangeIntInclusive(0, static_cast<int>(entries.size()) - 1);
    return {GetBaseReward(entries[static_cast<std::size_t>(chosen)], true)};
}

ChestRewardCard Chest::GetBaseReward(const CommonRewardData& entry, bool isAdReward) {
    ChestRewardCard card;
    const bool currency = entry.rewardType == RewardType::COINS || entry.rewardType == RewardType::GEMS;
    // Kinds other than coins, gems and item cards give back a default card.
    if (!currency && !IsItemCard(entry.rewardType)) return card;
    card.typeOfReward = entry.rewardType;
    card.amountOfReward = Random().RangeIntInclusive(entry.amount.min, entry.amount.max);
    card.roomId = roomId;
    card.isAdReward = isAdReward;
    if (IsItemCard(entry.rewardType)) {
        const RewardInfo* info = FindInfo(entry.rewardType);
        const int item = info != nullptr ? GetRewardIndex(*info) : -1;
        if (item < 0) {
            Logger::LogError("Chest: room " + std::to_string(roomId) + " has no items for a card of kind " +
                             std::to_string(static_cast<int>(entry.rewardType)) + "; it pays nothing");
            // A fresh card is returned, because the one above already carries a kind and an
            // amount.
            return ChestRewardCard{};
        }
        card.inventoryRewardId = item;
    }
    return card;
}

const RewardInfo* Chest::FindInfo(RewardType kind) const {
    for (const RewardInfo& info : rewardInfos) {
        if (info.rewardType == kind) return &info;
    }
    return nullptr;
}

int Chest::GetRewardIndex(const RewardInfo& info) {
    // Drawn before the empty test, so an empty list still uses up one number of the random
    // sequence.
    const auto r = static_cast<float>(Random().RangeIntInclusive(0, 100));
    const auto& entries = info.rewardProbabilities;
    if (entries.empty()) return -1;
    int chosen = WeightedWalk(entries, r, [](const RewardProbability& e) { return static_cast<float>(e.rewardProbability); });
    if (chosen < 0) chosen = Random().RangeIntInclusive(0, static_cast<int>(entries.size()) - 1);
    return entries[static_cast<std::size_t>(chosen)].rewardIndex;
}

int Chest::GetRewardIndex(const RewardInfo& info, RarityType rarityType) {
    const auto r = static_cast<float>(Random().RangeIntInclusive(0, 100));
    std::vector<RewardProbability> candidates;
    for (const RewardProbability& e : info.rewardProbabilities) {
        if (e.rarityType == rarityType) candidates.push_back(e);
    }
    // Without an item of the wanted rarity, any item of the kind will do; this draws a second
    // number.
    if (candidates.empty()) return GetRewardIndex(info);
    int chosen = WeightedWalk(candidates, r, [](const RewardProbability& e) { return static_cast<float>(e.rewardProbability); });
    // The filtered weights seldom reach 100, so the equal pick matters more here. With candidates
    // of 5 and 10, a draw of 12 picks the second, and any draw above 15 ends up here.
    if (chosen < 0) chosen = Random().RangeIntInclusive(0, static_cast<int>(candidates.size()) - 1);
    return candidates[static_cast<std::size_t>(chosen)].rewardIndex;
}

// Prefers the manager's source so that chest rolls share one sequence, and falls back to the
// general gameplay source without a manager.
Engine::RandomSource& Chest::Random() const {
    ChestDataManager* manager = ChestDataManager::Instance.get();
    return manager != nullptr ? manager->random : Engine::Random::Gameplay();
}

}  // namespace Kovra::Verivi::ChestSystem
