/*
 * Counts wins towards the win chest and opens it. The progress and the claimed count live in
 * ChestDataManager, while the goal depends on the same tutorial flag that WinChest reads and sets,
 * so claiming the first chest also switches the goal.
 */
#include "inventory/chests/WinChestManager.h"

#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/NeighbourCalls.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/chests/WinChest.h"

namespace Kovra::Verivi::ChestSystem {

void WinChestManager::Awake() {
    if (!Instance) Instance = Engine::Ref<WinChestManager>(this);
}

int WinChestManager::GoalToWin() const {
    const DataManager* data = DataManager::Instance.get();
    // FIRST_GOAL applies until the first win chest is claimed; without a data manager the ordinary
    // goal holds.
    return data != nullptr && data->tutorialStateData.isFirstWinChestClaimed == 0 ? FIRST_GOAL : goalToWin;
}

void WinChestManager::IncreaseWinProgress() {
    const IGameManager* game = IGameManager::Instance.get();
    // Friendly matches add no progress. With no game manager the win still counts.
    if (game != nullptr && game->matchMode == MatchMode::FRIENDLY_MATCH) return;
    NeighbourCalls::Note("WinChestManager.IncreaseWinProgress");
    if (ChestDataManager* chests = ChestDataManager::Instance.get()) chests->IncrementWinChestProgress();
}

bool WinChestManager::CanClaim() const {
    const ChestDataManager* chests = ChestDataManager::Instance.get();
    return chests != nullptr && chests->GetWinChestProgress() >= GoalToWin();
}

// Does not test the progress itself, so callers ask CanClaim first.
void WinChestManager::ClaimChest() {
    if (ChestDataManager* chests = ChestDataManager::Instance.get()) chests->IncrementWinChestClaimedCount();
    // Built and claimed in one statement, so the constructor sees the first-win flag before
    // OnClaim sets it.
    WinChest(ChestType::GOLD).OnClaim();
    ResetProgress();
}

void WinChestManager::ResetProgress() {
    if (ChestDataManager* chests = ChestDataManager::Instance.get()) chests->ResetWinChestProgress();
}

}  // namespace Kovra::Verivi::ChestSystem
