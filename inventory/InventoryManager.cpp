/*
 * Carries out the rewards, gifts and purchases that change the player's two item lists. A change
 * looks the item up in the catalogue, finds or appends its entry, alters the cards or level, sorts
 * the list, puts the stored form into the progress record and tells the panels. The order matters:
 * a reference to an entry may name another item once the list is sorted, and may dangle once the
 * list grows. Entries read from a stored form go through InitEntries, which checks them against
 * the catalogue.
 */
#include "inventory/InventoryManager.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "inventory/EquipmentAnalyticsManager.h"
#include "inventory/InventoryDataConverter.h"
#include "progression/records/TaskEventHandler.h"
#include "services/AnalyticsManager.h"

namespace Orlek::Verivi::InventorySystem {

namespace {

using Kovra::Verivi::DataManager;
using Kovra::Verivi::EventManager;
using Kovra::Verivi::Logger;
using Kovra::Verivi::PuckInfo;
using Kovra::Verivi::RarityType;
using Kovra::Verivi::RewardData;
using Kovra::Verivi::RewardType;
using Kovra::Verivi::StrikerAndPucksManager;
using Kovra::Verivi::StrikerInfo;
using Kovra::Verivi::DailyTaskSystem::TaskEventHandler;
using Kovra::Verivi::DailyTaskSystem::TaskType;
namespace Analytics = Kovra::Plugins::Analytics;

// The daily tasks' numbers for these kinds of progress; their list does not name them yet.
constexpr TaskType UNLOCK_PUCKS = static_cast<TaskType>(31);
constexpr TaskType UNLOCK_STRIKER = static_cast<TaskType>(32);
constexpr TaskType UPGRADE_STRIKER = static_cast<TaskType>(14);

const StrikerAndPucksManager* Catalogue() { return StrikerAndPucksManager::Instance.get(); }

// Logs both a missing catalogue and an unknown id, so it suits callers for whom absence is an
// error. GemUnlockPrice and InitEntries ask the catalogue directly instead.
const StrikerInfo* StrikerEntry(int id) {
    const StrikerAndPucksManager* catalogue = Catalogue();
    const StrikerInfo* info = catalogue != nullptr ? catalogue->FindStriker(id) : nullptr;
    if (info == nullptr) Logger::LogError("InventoryManager: no catalogue striker " + std::to_string(id));
    return info;
}

const PuckInfo* PuckEntry(int id) {
    const StrikerAndPucksManager* catalogue = Catalogue();
    const PuckInfo* info = catalogue != nullptr ? catalogue->FindPuck(id) : nullptr;
    if (info == nullptr) Logger::LogError("InventoryManager: no catalogue puck set " + std::to_string(id));
    return info;
}

// Only the unlock reports use this level, so the fallback of 1 affects no game rule.
int XpLevel() {
    const DataManager* data = DataManager::Instance.get();
    return data != nullptr ? data->revaroPlayerData.xpLevel : 1;
}

// Without a data manager the answer is -1, and the sort then puts no entry first as long as no
// item has that id.
int EquippedStriker() {
    const DataManager* data = DataManager::Instance.get();
    return data != nullptr ? data->playerData.strikerIndex : -1;
}

int EquippedPuck() {
    const DataManager* data = DataManager::Instance.get();
    return data != nullptr ? data->playerData.puckIndex : -1;
}

int Rarity(RarityType r) { return static_cast<int>(r); }

// Higher states show first: reached the top, then upgradable, then unlocked, then locked.
int StateRank(StrikerState state) {
    switch (state) {
        case StrikerState::MAX_LEVEL_REACHED: return 3;
        case StrikerState::UPGRADABLE: return 2;
        case StrikerState::UNLOCKED: return 1;
        default: return 0;
    }
}

}  // namespace

// The first manager to wake becomes the shared instance; a later one leaves it in place.
void InventoryManager::Awake() {
    if (!Instance) Instance = Engine::Ref<InventoryManager>(this);
}

// Clears the shared reference only when it points here, so destroying a second manager does not
// unset the first.
void InventoryManager::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

// ---- Lookups ----

StrikerInventoryInfo* InventoryManager::FindStriker(int id) {
    // A linear search that returns a pointer into the list. Use it before the next append or sort:
    // an append may move the storage, and a sort may put another striker at the same address.
    auto it = std::find_if(strikerInventoryInfos.begin(), strikerInventoryInfos.end(),
                           [id](const StrikerInventoryInfo& s) { return s.strikerId == id; });
    return it != strikerInventoryInfos.end() ? &*it : nullptr;
}

PuckInventoryInfo* InventoryManager::FindPuck(int id) {
    auto it = std::find_if(puckInventoryInfos.begin(), puckInventoryInfos.end(),
                           [id](const PuckInventoryInfo& p) { return p.puckId == id; });
    return it != puckInventoryInfos.end() ? &*it : nullptr;
}

// The cast selects the non-const overload, which changes nothing itself. Without it this function
// would call itself without end.
const StrikerInventoryInfo* InventoryManager::FindStriker(int id) const {
    return const_cast<InventoryManager*>(this)->FindStriker(id);
}

const PuckInventoryInfo* InventoryManager::FindPuck(int id) const { return const_cast<InventoryManager*>(this)->FindPuck(id); }

// The index is the entry's distance from the start of the list, or -1 when the striker has no
// entry. It goes stale at the next sort, so look it up again rather than keep it.
int InventoryManager::FindMyStrikerInventoryIndex(int id) const {
    const StrikerInventoryInfo* entry = FindStriker(id);
    return entry != nullptr ? static_cast<int>(entry - strikerInventoryInfos.data()) : -1;
}

int InventoryManager::FindMyPuckInventoryIndex(int id) const {
    const PuckInventoryInfo* entry = FindPuck(id);
    return entry != nullptr ? static_cast<int>(entry - puckInventoryInfos.data()) : -1;
}

// An item counts as found as soon as it has an entry, even while still locked with too few cards.
// A type other than STRIKER is looked up among the puck sets.
bool InventoryManager::IsItemYetToFind(EquipmentType type, int id) const {
    return type == EquipmentType::STRIKER ? FindStriker(id) == nullptr : FindPuck(id) == nullptr;
}

// ---- Sorting ----

void InventoryManager::SortStrikerInfos() {
    // Read once before sorting, so that the comparison gives consistent answers throughout.
    const int equipped = EquippedStriker();
    const StrikerAndPucksManager* catalogue = Catalogue();
    const auto rarity = [catalogue](int id) { return catalogue != nullptr ? Rarity(catalogue->GetStrikerRarity(id)) : 0; };
    // The stable sort leaves full ties in their previous order, so equal entries do not change
    // places each time something is saved.
    std::stable_sort(strikerInventoryInfos.begin(), strikerInventoryInfos.end(),
                     [&](const StrikerInventoryInfo& a, const StrikerInventoryInfo& b) {
                         // True only when exactly one of the two is equipped; that one wins
                         // whatever its state.
                         if ((a.strikerId == equipped) != (b.strikerId == equipped)) return a.strikerId == equipped;
                         const int ra = StateRank(a.currentStrikerState), rb = StateRank(b.currentStrikerState);
                         if (ra != rb) return ra > rb;
                         // The ranks are equal here, so the two strikers share a state. Locked
                         // ones skip stats and rarity and go by cards alone. Of two unlocked
                         // strikers with stat sums 30 and 28, the 30 comes first whatever the
                         // rarity; at 30 each the rarer one leads, and only then do total cards
                         // decide.
                         if (a.currentStrikerState != StrikerState::LOCKED) {
                             if (a.currentStats.Sum() != b.currentStats.Sum()) return a.currentStats.Sum() > b.currentStats.Sum();
                             if (rarity(a.strikerId) != rarity(b.strikerId)) return rarity(a.strikerId) > rarity(b.strikerId);
                         }
                         return a.totalStrikerCards > b.totalStrikerCards;
                     });
}

void InventoryManager::SortPuckInfos() {
    const int equipped = EquippedPuck();
    const StrikerAndPucksManager* catalogue = Catalogue();
    const auto rarity = [catalogue](int id) { return catalogue != nullptr ? Rarity(catalogue->GetPuckRarity(id)) : 0; };
    std::stable_sort(puckInventoryInfos.begin(), puckInventoryInfos.end(),
                     [&](const PuckInventoryInfo& a, const PuckInventoryInfo& b) {
                         if ((a.puckId == equipped) != (b.puckId == equipped)) return a.puckId == equipped;
                         // Puck sets are told apart only as locked or not. Unlocked sets come
                         // first, by rarity and then cards; locked sets skip rarity and go by
                         // cards.
                         if (a.IsLocked() != b.IsLocked()) return !a.IsLocked();
                         if (!a.IsLocked() && rarity(a.puckId) != rarity(b.puckId)) return rarity(a.puckId) > rarity(b.puckId);
                         return a.numberOfPuckCards > b.numberOfPuckCards;
                     });
}

// ---- Rewards ----

void InventoryManager::AddCards(const RewardData& reward) {
    // A reward of another type passes through without effect, so callers need not filter first.
    if (reward.typeOfReward == RewardType::STRIKER_CARDS) AddStrikerCards(reward);
    else if (reward.typeOfReward == RewardType::PUCK_CARDS) AddPuckCards(reward);
}

void InventoryManager::AddEquipment(const RewardData& reward) {
    if (reward.typeOfReward == RewardType::STRIKER) AddStriker(reward);
    else if (reward.typeOfReward == RewardType::PUCK) AddPuck(reward);
}

// Hands back the entry together with its state before the coming change. A new entry reports
// LOCKED, so a first grant that reaches the unlock count is treated as an unlock just like a later
// one. The reference may dangle after the next append.
StrikerInventoryInfo& InventoryManager::FindOrAddStriker(const StrikerInfo& info, StrikerState& oldState) {
    if (StrikerInventoryInfo* entry = FindStriker(info.itemId)) {
        oldState = entry->currentStrikerState;
        return *entry;
    }
    oldState = StrikerState::LOCKED;
    return strikerInventoryInfos.emplace_back(info, 0, 1);
}

PuckInventoryInfo& InventoryManager::FindOrAddPuck(const PuckInfo& info, PuckState& oldState) {
    if (PuckInventoryInfo* entry = FindPuck(info.itemId)) {
        oldState = entry->currentPuckState;
        return *entry;
    }
    oldState = PuckState::LOCKED;
    return puckInventoryInfos.emplace_back(info, 0);
}

// Compares the state before and after cards were added, so it must run after OnAddCards and before
// the sort, while `entry` still names this striker. If neither transition below took place,
// nothing is raised.
void InventoryManager::StrikerStateChanged(StrikerInventoryInfo& entry, StrikerState oldState) {
    const StrikerState now = entry.currentStrikerState;
    // Leaving LOCKED is an unlock whatever state it lands in: a grant large enough to make the
    // striker upgradable at once is still the moment it was found.
    if (oldState == StrikerState::LOCKED && now != StrikerState::LOCKED) {
        // A striker absent from the catalogue loses only the analytics report; the mark, prompt,
        // badge and task progress still follow.
        if (const StrikerInfo* info = StrikerEntry(entry.strikerId))
            Analytics::EquipmentAnalyticsManager::OnStrikerUnlock(info->rarityType, info->name, XpLevel());
        entry.isNewCard = true;
        onEquipmentPrompt.Raise();
        onTabBadge.Raise(RewardType::STRIKER_CARDS);
        TaskEventHandler::RaiseProgressEvent(UNLOCK_STRIKER, 1);
    } else if (oldState == StrikerState::UNLOCKED && now == StrikerState::UPGRADABLE) {
        // The striker was already owned, so this draws attention to the upgrade without a new-card
        // mark, an unlock report or task progress. A striker that goes straight from LOCKED to
        // UPGRADABLE takes the branch above and raises these signals once.
        onTabBadge.Raise(RewardType::STRIKER_CARDS);
        onEquipmentPrompt.Raise();
    }
}

void InventoryManager::AddStrikerCards(const RewardData& reward) {
    const StrikerInfo* info = StrikerEntry(reward.inventoryRewardId);
    if (info == nullptr) return;
    StrikerState oldState = StrikerState::LOCKED;
    StrikerInventoryInfo& entry = FindOrAddStriker(*info, oldState);
    entry.OnAddCards(reward.amountOfReward, *info);
    StrikerStateChanged(entry, oldState);
    // From here on `entry` may refer to a different striker, which is why its state was dealt with
    // first.
    SortStrikerInfos();
    // Panel listeners run on the sorted lists, but the record still holds the previous inventory
    // text until the save below.
    EventManager::RaiseOnStrikerPanelUpdate();
    SetInventoryData();
}

void InventoryManager::AddPuckCards(const RewardData& reward) {
    const PuckInfo* info = PuckEntry(reward.inventoryRewardId);
    if (info == nullptr) return;
    PuckState oldState = PuckState::LOCKED;
    PuckInventoryInfo& entry = FindOrAddPuck(*info, oldState);
    entry.AddCards(reward.amountOfReward, *info);
    // Only the grant that crosses the unlock count gets these effects. With 10 cards required and
    // 8 held, a grant of 3 triggers them; the next grant finds the set unlocked and just adds
    // cards.
    if (oldState == PuckState::LOCKED && !entry.IsLocked()) {
        Analytics::EquipmentAnalyticsManager::OnPuckUnlock(info->rarityType, info->name, XpLevel());
        entry.isNewCard = true;
        onEquipmentPrompt.Raise();
        onTabBadge.Raise(RewardType::PUCK_CARDS);
        TaskEventHandler::RaiseProgressEvent(UNLOCK_PUCKS, 1);
    }
    SortPuckInfos();
    EventManager::RaiseOnPucksPanelUpdate();
    SetInventoryData();
}

// Appends without searching, so the caller must first make sure the striker has no entry, or the
// list would hold it twice. The new-card mark is set by hand because this path does not go through
// StrikerStateChanged.
StrikerInventoryInfo& InventoryManager::NewWholeStriker(const StrikerInfo& info) {
    StrikerInventoryInfo& entry = strikerInventoryInfos.emplace_back(info, 0, 1);
    entry.OnAddCards(info.numberOfRequiredCardsToUnlockStriker, info);
    entry.isNewCard = true;
    return entry;
}

// As with strikers, the caller must have ruled out an existing entry.
PuckInventoryInfo& InventoryManager::NewWholePuck(const PuckInfo& info) {
    PuckInventoryInfo& entry = puckInventoryInfos.emplace_back(info, 0);
    entry.AddCards(info.numberOfCardsRequiredToUnlockPuck, info);
    entry.isNewCard = true;
    return entry;
}

void InventoryManager::AddStriker(const RewardData& reward) {
    const StrikerInfo* info = StrikerEntry(reward.inventoryRewardId);
    // Any existing entry ends the call, even a locked one with a few cards: it is neither topped
    // up nor unlocked, and nothing is saved or raised.
    if (info == nullptr || FindStriker(info->itemId) != nullptr) return;
    NewWholeStriker(*info);
    onEquipmentPrompt.Raise();
    SortStrikerInfos();
    // Unlike GiveStrikerWhole, this path raises the badge and prompt and sends no unlock report.
    onTabBadge.Raise(RewardType::STRIKER_CARDS);
    SetInventoryData();
    EventManager::RaiseOnStrikerPanelUpdate();
}

void InventoryManager::AddPuck(const RewardData& reward) {
    const PuckInfo* info = PuckEntry(reward.inventoryRewardId);
    if (info == nullptr || FindPuck(info->itemId) != nullptr) return;
    NewWholePuck(*info);
    onEquipmentPrompt.Raise();
    SortPuckInfos();
    onTabBadge.Raise(RewardType::PUCK_CARDS);
    SetInventoryData();
    EventManager::RaiseOnPucksPanelUpdate();
}

// False covers both an unknown id and a striker that already has an entry, and in either case
// nothing has changed. On true the striker is already in the saved list.
bool InventoryManager::GiveStrikerWhole(int id) {
    const StrikerInfo* info = StrikerEntry(id);
    if (info == nullptr || FindStriker(id) != nullptr) return false;
    NewWholeStriker(*info);
    SortStrikerInfos();
    SetInventoryData();
    Analytics::EquipmentAnalyticsManager::OnStrikerUnlock(info->rarityType, info->name, XpLevel());
    EventManager::RaiseOnStrikerPanelUpdate();
    return true;
}

// Follows the same rules as GiveStrikerWhole, with the puck catalogue, list and panel.
bool InventoryManager::GivePuckWhole(int id) {
    const PuckInfo* info = PuckEntry(id);
    if (info == nullptr || FindPuck(id) != nullptr) return false;
    NewWholePuck(*info);
    SortPuckInfos();
    SetInventoryData();
    Analytics::EquipmentAnalyticsManager::OnPuckUnlock(info->rarityType, info->name, XpLevel());
    EventManager::RaiseOnPucksPanelUpdate();
    return true;
}

// ---- Purchases ----

PurchaseResult InventoryManager::UpgradeStriker(int id) {
    StrikerInventoryInfo* entry = FindStriker(id);
    const StrikerInfo* info = StrikerEntry(id);
    DataManager* data = DataManager::Instance.get();
    // Every refusal comes before the first change, so a result other than DONE leaves level, coins
    // and record untouched.
    if (entry == nullptr || info == nullptr || data == nullptr || entry->currentStrikerState != StrikerState::UPGRADABLE)
        return PurchaseResult::NOT_OFFERED;
    // Priced at the present level, so this must come before Upgrade: going from level 3 to 4 costs
    // the level 3 price.
    const int price = info->GetUpgradePrice(entry->currentLevel);
    // A balance equal to the price is enough.
    if (data->revaroPlayerData.coins < price) return PurchaseResult::NOT_ENOUGH_COINS;
    entry->Upgrade(*info);
    SortStrikerInfos();
    // The new level goes into the record before the charge, whose save then keeps both at once.
    data->revaroPlayerData.inventoryData = InventoryDataConverter::ConvertInventory();
    // The charge is a coin reward with a negative amount: a price of 250 is added as -250. The
    // analytics call below gets the positive figure.
    data->AddReward(RewardData(RewardType::COINS, -price, 0, 0));
    Analytics::AnalyticsManager::LogEvent_Resource_Used(RewardType::COINS, static_cast<float>(price), "Equipment",
                                                        "Striker_Upgrade");
    Analytics::EquipmentAnalyticsManager::OnStrikerUpgrade(info->rarityType, info->name, "ShopCard");
    TaskEventHandler::RaiseProgressEvent(UPGRADE_STRIKER, 1);
    EventManager::RaiseOnStrikerPanelUpdate();
    return PurchaseResult::DONE;
}

// An unknown striker or a missing catalogue gives 0 without a log entry, so 0 alone does not mean
// the striker is free. A striker with no entry is priced as holding no cards.
int InventoryManager::GemUnlockPrice(int id) const {
    const StrikerAndPucksManager* catalogue = Catalogue();
    const StrikerInfo* info = catalogue != nullptr ? catalogue->FindStriker(id) : nullptr;
    if (info == nullptr) return 0;
    const StrikerInventoryInfo* entry = FindStriker(id);
    return catalogue->GetGemUnlockPrice(*info, entry != nullptr ? entry->currentLevelStrikerCards : 0);
}

PurchaseResult InventoryManager::UnlockStrikerWithGems(int id) {
    const StrikerInfo* info = StrikerEntry(id);
    DataManager* data = DataManager::Instance.get();
    const StrikerInventoryInfo* found = FindStriker(id);
    // Both a striker never found and one found but still locked can be bought. Checking `info`
    // here also rules out the 0 that GemUnlockPrice returns for an unknown id.
    if (info == nullptr || data == nullptr || !info->canUnlockByGem || (found != nullptr && !found->IsLocked()))
        return PurchaseResult::NOT_OFFERED;
    // Must be worked out before cards are added, because the price depends on the cards held now.
    const int price = GemUnlockPrice(id);
    if (data->revaroPlayerData.gems < price) return PurchaseResult::NOT_ENOUGH_GEMS;
    StrikerState oldState = StrikerState::LOCKED;
    // This may append and move the list's storage, so `found` must not be used below.
    StrikerInventoryInfo& entry = FindOrAddStriker(*info, oldState);
    // The full unlock count is added on top of the cards held: with 10 required and 4 held, 10
    // more are added, not 6.
    entry.OnAddCards(info->numberOfRequiredCardsToUnlockStriker, *info);
    entry.isNewCard = true;
    SortStrikerInfos();
    // The unlocked striker enters the record before the gems are charged, as with an upgrade, so
    // the save that follows the charge holds both.
    data->revaroPlayerData.inventoryData = InventoryDataConverter::ConvertInventory();
    data->AddReward(RewardData(RewardType::GEMS, -price, 0, 0));
    EventManager::RaiseOnStrikerPanelUpdate();
    Analytics::EquipmentAnalyticsManager::OnStrikerUnlockedWithGems(info->name);
    return PurchaseResult::DONE;
}

// ---- Saving ----

void InventoryManager::SetInventoryData() const {
    // Replaces the whole stored inventory rather than one entry. Without a data manager the change
    // stays in the lists but is not stored.
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return;
    data->revaroPlayerData.inventoryData = InventoryDataConverter::ConvertInventory();
    data->SavePlayerData();
}

// Rebuilds each list from the entries that pass. It neither sorts nor saves, so a dropped entry
// stays in the record's text until a later change writes the lists back.
void InventoryManager::InitEntries() {
    const StrikerAndPucksManager* catalogue = Catalogue();
    // Without a catalogue nothing can be checked; the entries wait as stored rather than be lost.
    if (catalogue == nullptr) {
        Logger::LogError("InventoryManager: no catalogue to check the inventory against");
        return;
    }
    std::vector<StrikerInventoryInfo> strikers;
    for (StrikerInventoryInfo& entry : strikerInventoryInfos) {
        const StrikerInfo* info = catalogue->FindStriker(entry.strikerId);
        // Compared with the entries already kept, so the first of several repeats wins. Stored ids
        // 4, 7, 4, 99, with 99 absent from the catalogue, come out as 4, 7.
        const bool repeated = std::any_of(strikers.begin(), strikers.end(),
                                          [&](const StrikerInventoryInfo& s) { return s.strikerId == entry.strikerId; });
        if (info == nullptr || repeated) {
            Logger::LogError("InventoryManager: dropped a stored striker entry " + std::to_string(entry.strikerId) +
                             (repeated ? " (repeated)" : " (not in the catalogue)"));
            continue;
        }
        // Init runs before the copy, so the kept entry carries the derived values.
        entry.Init(*info);
        strikers.push_back(entry);
    }
    // Replacing the list invalidates pointers and references to the old entries.
    strikerInventoryInfos = std::move(strikers);
    // Puck sets follow the same rules: the first entry for an id stays, while repeats and unknown
    // ids go.
    std::vector<PuckInventoryInfo> pucks;
    for (PuckInventoryInfo& entry : puckInventoryInfos) {
        const PuckInfo* info = catalogue->FindPuck(entry.puckId);
        const bool repeated =
            std::any_of(pucks.begin(), pucks.end(), [&](const PuckInventoryInfo& p) { return p.puckId == entry.puckId; });
        if (info == nullptr || repeated) {
            Logger::LogError("InventoryManager: dropped a stored puck entry " + std::to_string(entry.puckId) +
                             (repeated ? " (repeated)" : " (not in the catalogue)"));
            continue;
        }
        entry.Init(*info);
        pucks.push_back(entry);
    }
    puckInventoryInfos = std::move(pucks);
}

}  // namespace Orlek::Verivi::InventorySystem
