#pragma once

#include <memory>
#include <vector>

#include "core/RewardData.h"
#include "engine/math/Random.h"
#include "engine/time/DateTime.h"
#include "inventory/chests/CardRewardData.h"
#include "inventory/chests/ChestRewardRoomWiseData.h"
#include "inventory/chests/ChestTables.h"
#include "inventory/chests/ChestState.h"
#include "inventory/chests/CommonRewardData.h"
#include "inventory/chests/InventoryRewardData.h"
#include "inventory/chests/RareTypeRewardData.h"
#include "inventory/chests/RewardInfo.h"
#include "inventory/records/ChestType.h"

namespace Kovra::Verivi::ChestSystem {

// A bundle of coins, gems and item cards opened in one go. At construction the chest copies its
// table row and decides once whether the row's guaranteed cards apply; every opening draws the
// amounts and items afresh from that snapshot, so a slot chest's guarantee survives a restart
// while its contents are decided only when it is opened. The tables are the chest data manager's.
class Chest {
public:
    // Running number of a slot chest, which picks its unlock time; 0 for other chests.
    int chestId = 0;
    // The home slot holding it; 0 for other chests.
    int slotId = 0;
    int roomId = 0;
    ChestType chestType = ChestType::NONE;
    ChestState chestState = ChestState::NONE;
    std::vector<CommonRewardData> currencyRewards;
    // The table row's own record, not a copy.
    std::shared_ptr<CardRewardData> cardRewards;
    std::vector<RareTypeRewardData> rareTypeRewards;
    // The zero date-time while unlocking has not started.
    Engine::DateTime chestUnlockStartTime;
    // Set for chests the developer panel adds; nothing reads it.
    bool isCricket = false;

    // An empty slot's content.
    Chest() = default;
    // A slot chest, STORED, from the room's slot-chest table.
    Chest(int roomId, int slotId, int chestId, ChestType chestType);
    // A chest of the room's slot-chest table to be opened at once.
    Chest(ChestType chestType, int roomId);
    virtual ~Chest() = default;
    Chest(const Chest&) = default;
    Chest& operator=(const Chest&) = default;
    Chest(Chest&&) = default;
    Chest& operator=(Chest&&) = default;

    // Draws the cards and hands them to the card reveal, which grants all but the advert card;
    // then saves the inventory and counts an opened chest. The chest is not marked opened: a second
    // call draws again from the same snapshot.
    virtual void OnClaim();
    // The full gem price of its type; 0 when the type is not authored.
    virtual int GetRequiredGems() const;
    // A copy of the same kind.
    virtual std::unique_ptr<Chest> Clone() const { return std::make_unique<Chest>(*this); }

    // Unlocking starts now on the server clock.
    void StartUnlocking();

    template <class V>
    void Reflect(V& v) {
        v("chestId", chestId);
        v("slotId", slotId);
        v("roomId", roomId);
        v("chestType", chestType);
        v("chestState", chestState);
        v("currencyRewards", currencyRewards);
        v("cardRewards", cardRewards);
        v("rareTypeRewards", rareTypeRewards);
        v("chestUnlockStartTime", chestUnlockStartTime);
        v("isCricket", isCricket);
    }

protected:
    using SnapshotTable = ChestRewardRoomWiseData ChestTables::*;
    using ItemTable = InventoryRewardData ChestTables::*;

    // A chest of another kind: type and room set, no snapshot yet.
    struct Unfilled {};
    Chest(Unfilled, ChestType chestType, int roomId);

    // Takes the snapshot of the chest's type and room from the table.
    void FillRewards(SnapshotTable table);
    // The item lists of the chest's room in the table, then the draw, the reveal and the saves.
    void ClaimRewards(ItemTable items);
    void RaiseOpened() const;

    virtual ChestRewardCard GetBaseReward(const CommonRewardData& commonRewardData, bool isAdReward);

    // Not saved: looked up at each opening.
    std::vector<RewardInfo> rewardInfos;

private:
    std::vector<ChestRewardCard> GetCurrencyCards();
    std::vector<ChestRewardCard> GetInventoryCards();
    std::vector<ChestRewardCard> GetAdCard();
    const RewardInfo* FindInfo(RewardType kind) const;
    // The item ids; -1 when the list is empty.
    int GetRewardIndex(const RewardInfo& info);
    int GetRewardIndex(const RewardInfo& info, RarityType rarityType);
    Engine::RandomSource& Random() const;
};

}  // namespace Kovra::Verivi::ChestSystem
