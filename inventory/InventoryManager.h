#pragma once

#include <vector>

#include "core/RewardData.h"
#include "engine/object/Component.h"
#include "engine/object/HubEvent.h"
#include "engine/object/Ref.h"
#include "inventory/records/InventoryPlayerData.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Orlek::Verivi::InventorySystem {

// What pressing a striker's upgrade or gem-unlock button came to.
enum class PurchaseResult { DONE, NOT_ENOUGH_COINS, NOT_ENOUGH_GEMS, NOT_OFFERED };

// The player's strikers and puck sets: one entry per item found, counting its cards. Every change
// is sorted for display and saved into the progress record before it returns.
class InventoryManager : public Engine::Component {
public:
    static inline Engine::Ref<InventoryManager> Instance;

    // The equipment screen's tab badge for striker or puck cards, and the home screen's prompt on
    // the equipment page.
    static inline Engine::HubEvent<Kovra::Verivi::RewardType> onTabBadge;
    static inline Engine::HubEvent<> onEquipmentPrompt;
    static constexpr int EQUIPMENT_PAGE = 3;

    std::vector<StrikerInventoryInfo> strikerInventoryInfos;
    std::vector<PuckInventoryInfo> puckInventoryInfos;

    // Rewards: cards for an item (finding it when new), and whole items.
    void AddCards(const Kovra::Verivi::RewardData& reward);
    void AddStrikerCards(const Kovra::Verivi::RewardData& reward);
    void AddPuckCards(const Kovra::Verivi::RewardData& reward);
    void AddEquipment(const Kovra::Verivi::RewardData& reward);
    void AddStriker(const Kovra::Verivi::RewardData& reward);
    void AddPuck(const Kovra::Verivi::RewardData& reward);

    // The equipped item first, then by state, stats, rarity and cards.
    void SortStrikerInfos();
    void SortPuckInfos();

    StrikerInventoryInfo* FindStriker(int id);
    PuckInventoryInfo* FindPuck(int id);
    const StrikerInventoryInfo* FindStriker(int id) const;
    const PuckInventoryInfo* FindPuck(int id) const;
    int FindMyStrikerInventoryIndex(int id) const;
    int FindMyPuckInventoryIndex(int id) const;
    bool IsItemYetToFind(EquipmentType type, int id) const;

    // Upgrades an upgradable striker for its coin price: the coins, the level and the save happen
    // together, so nothing is lost or paid twice whatever the screen does afterwards.
    PurchaseResult UpgradeStriker(int id);
    // Unlocks a locked gem-unlockable striker for the gems its missing cards cost; it gets the
    // whole unlock count of cards.
    PurchaseResult UnlockStrikerWithGems(int id);
    // The gems `UnlockStrikerWithGems` would charge now.
    int GemUnlockPrice(int id) const;

    // Gives a striker or puck set whole, as an advert unlock does: cards to unlock it, the new-card
    // mark, the unlock report. An item already found keeps what it has.
    bool GiveStrikerWhole(int id);
    bool GivePuckWhole(int id);

    // Writes both lists into the progress record and saves it.
    void SetInventoryData() const;
    // Re-derives every entry from the catalogue; entries naming no catalogue item are dropped (logged).
    void InitEntries();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The unlock and upgradable effects of a change of state.
    void StrikerStateChanged(StrikerInventoryInfo& entry, StrikerState oldState);
    StrikerInventoryInfo& FindOrAddStriker(const Kovra::Verivi::StrikerInfo& info, StrikerState& oldState);
    PuckInventoryInfo& FindOrAddPuck(const Kovra::Verivi::PuckInfo& info, PuckState& oldState);
    // A new entry holding the cards that unlock the item, marked new.
    StrikerInventoryInfo& NewWholeStriker(const Kovra::Verivi::StrikerInfo& info);
    PuckInventoryInfo& NewWholePuck(const Kovra::Verivi::PuckInfo& info);
};

}  // namespace Orlek::Verivi::InventorySystem
