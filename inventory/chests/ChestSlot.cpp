/*
 * Runs one slot's chest from storing through the unlock countdown to opening, and saves state
 * changes through the chest manager before the texts are rebuilt. Time left is derived from the
 * saved start time and the clock rather than counted down, so the chest keeps unlocking while the
 * slot is hidden. Enabling, loading and the one-second timer share the same unlock step. Opening
 * removes the saved chest first, then draws the rewards, then empties the slot.
 */
#include "inventory/chests/ChestSlot.h"

#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/chests/ChestSlotsManager.h"

namespace Kovra::Verivi::ChestSystem {

namespace {

ChestTypeWiseData EntryOf(ChestType type) {
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    const ChestTypeWiseData* entry = manager != nullptr ? manager->GetChestTypeWiseData(type) : nullptr;
    return entry != nullptr ? *entry : ChestTypeWiseData{};
}

void Store(const Chest& chest) {
    if (ChestDataManager* manager = ChestDataManager::Instance.get()) manager->StoreChestInData(chest);
}

}  // namespace

void ChestSlot::Init(const Chest& stored) {
    chest = stored;
    chestTypeWiseData = EntryOf(chest.chestType);
    if (!OnScreen()) return;
    initDone = true;
    UnlockCheck();
}

// Every enabling checks the clock and restarts the timer: a slot that was hidden while its chest
// unlocked would otherwise keep a frozen time and an expired chest locked.
void ChestSlot::OnEnable() { UnlockCheck(); }

void ChestSlot::OnDisable() { timer_.Stop(); }

void ChestSlot::UnlockCheck() {
    if (IsChestUnlocked()) {
        UnlockChest();
    } else {
        SetSlotUI();
    }
}

void ChestSlot::AddChest(int roomId, ChestType chestType, int chestId, bool isCricket) {
    chest = Chest(roomId, GetSlotId(), chestId, chestType);
    chest.isCricket = isCricket;
    chestTypeWiseData = EntryOf(chestType);
    Store(chest);
    SetSlotUI();
}

void ChestSlot::StartUnlockingChest() {
    chest.StartUnlocking();
    Store(chest);
    SetSlotUI();
}

void ChestSlot::SkipTime() {
    const std::int64_t skip = static_cast<std::int64_t>(SKIP_SECONDS) * Engine::TimeSpan::TicksPerSecond;
    chest.chestUnlockStartTime =
        Engine::DateTime(chest.chestUnlockStartTime.Ticks() - skip, chest.chestUnlockStartTime.Kind());
    Store(chest);
    // Init gets the slot's own chest and, on screen, runs the unlock check: 5000 s left becomes
    // -400 and unlocks, 6000 s left becomes 600 and the timer restarts.
    Init(chest);
}

// The chest's state is not tested here, which lets the gem path open one that is still locked;
// other callers have to check it themselves.
void ChestSlot::OnClaim() {
    if (ChestDataManager* manager = ChestDataManager::Instance.get()) manager->RemoveChestFromData(chest);
    Chest opened = chest;
    opened.OnClaim();
    Empty();
}

bool ChestSlot::OnClaimWithGems(int requiredGems) {
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr || data->revaroPlayerData.gems < requiredGems) return false;
    // Paid as a negative reward before the chest opens, so gems won from it cannot count towards
    // the price.
    data->AddReward(RewardData(RewardType::GEMS, -requiredGems, 0, 0));
    OnClaim();
    return true;
}

void ChestSlot::Empty() {
    // Clears the slot's own copy alone; the saved chest must already have been removed, or it
    // would return with the next load.
    chest = Chest();
    chestTypeWiseData = ChestTypeWiseData{};
    SetSlotUI();
}

int ChestSlot::GetRemainingTime() const {
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    return manager != nullptr ? static_cast<int>(manager->GetRemainingSeconds(chest)) : 0;
}

// True for a chest that is due to unlock, not for one already marked UNLOCKED, so the unlock step
// and its save are not repeated at each enabling.
bool ChestSlot::IsChestUnlocked() const { return chest.chestState == ChestState::UNLOCKING && GetRemainingTime() <= 0; }

int ChestSlot::GetUnlockPriceInGems() const {
    const int full = chestTypeWiseData.unlockAmountInGems;
    // Testing the state first keeps the zero start time of a stored chest out of the time
    // calculation below.
    if (chest.chestState != ChestState::UNLOCKING) return full;
    const DataManager* data = DataManager::Instance.get();
    if (data != nullptr && data->tutorialStateData.chestTutorial == 0) return 0;
    return Utility::GetGemsCountBasedOnTime(chestTypeWiseData.GetUnlockTime(chest.chestId), full, GetRemainingTime());
}

bool ChestSlot::OnScreen() const { return enabled() && gameObject()->activeInHierarchy(); }

int ChestSlot::GetSlotId() const {
    const ChestSlotsManager* slots = ChestSlotsManager::Instance.get();
    return slots != nullptr ? slots->GetSlotId(this) : 0;
}

void ChestSlot::UnlockChest() {
    chest.chestState = ChestState::UNLOCKED;
    Store(chest);
    SetSlotUI();
}

void ChestSlot::SetSlotUI() {
    // Stopping first leaves at most one timer per slot, since an unlocking chest starts a new one
    // below.
    timer_.Stop();
    unlockTimeText.clear();
    unlockTimerText.clear();
    switch (chest.chestState) {
        case ChestState::STORED:
            unlockTimeText = Utility::GetTimeStringFromSeconds(chestTypeWiseData.GetUnlockTime(chest.chestId));
            break;
        case ChestState::UNLOCKING:
            if (OnScreen()) timer_ = StartCoroutine(UnlockTimer());
            break;
        default: break;
    }
}

Engine::Routine ChestSlot::UnlockTimer() {
    for (;;) {
        // Read from the clock on each pass, so late wake-ups do not add up to a drifting
        // countdown.
        const int left = GetRemainingTime();
        if (left <= 0) {
            // The slot view rebuild stops the timer; this routine is ending by itself.
            timer_ = Engine::RoutineHandle();
            UnlockChest();
            co_return;
        }
        unlockTimerText = Utility::GetTimeStringFromSeconds(left);
        co_await Engine::WaitForSecondsRealtime{1.0f};
    }
}

}  // namespace Kovra::Verivi::ChestSystem
