#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "inventory/chests/Chest.h"
#include "inventory/chests/ChestTypeWiseData.h"

namespace Kovra::Verivi::ChestSystem {

// One home slot and the chest it holds: the chest's state from stored through unlocking to
// unlocked, its timer on the server clock and its opening, at once or for gems. The drawn slot
// reads `chest`, `unlockTimeText` and `unlockTimerText`.
class ChestSlot : public Engine::Component {
public:
    static constexpr int SKIP_SECONDS = 5400;

    // An empty slot holds a chest of type NONE.
    Chest chest;
    // The chest data entry of the chest's type; empty for an empty slot.
    ChestTypeWiseData chestTypeWiseData;
    // A stored chest's full unlock time, as a time text.
    std::string unlockTimeText;
    // An unlocking chest's time left, as a time text, renewed every second.
    std::string unlockTimerText;
    bool initDone = false;

    // Puts a stored chest in the slot; a slot off screen finishes when it is next enabled.
    void Init(const Chest& stored);
    // A new slot chest from a won match (or the developer panel), stored at once.
    void AddChest(int roomId, ChestType chestType, int chestId, bool isCricket);
    void StartUnlockingChest();
    // Moves the unlock start 5400 s earlier, so a chest with that much or less left unlocks.
    void SkipTime();
    // Opens an unlocked chest; the slot is empty afterwards.
    void OnClaim();
    // Opens the chest for that many gems; false, with nothing changed, when the player has fewer.
    bool OnClaimWithGems(int requiredGems);

    // Whole seconds left, the fraction dropped, so 0.4 s left counts as unlocked.
    int GetRemainingTime() const;
    bool IsChestUnlocked() const;
    // What opening the chest now costs: the full price while stored, a share of it by the time
    // left while unlocking, never below 2 gems, and nothing during the chest walkthrough.
    int GetUnlockPriceInGems() const;
    int GetSlotId() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OnScreen() const;
    void UnlockCheck();
    void UnlockChest();
    void SetSlotUI();
    void Empty();
    Engine::Routine UnlockTimer();

    Engine::RoutineHandle timer_;
};

}  // namespace Kovra::Verivi::ChestSystem
