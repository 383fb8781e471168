/*
 * Passes each call made through the IRecordNeighbours binding to the inventory, chest, skill-shot,
 * cosmetics, advertising or analytics code. Awake makes the binding and OnDestroy drops it. Where
 * a reward or an unlock needs a manager that is missing, an error is logged and nothing is kept
 * for later; the questions answer false in that case.
 */
#include "flow/RecordNeighbours.h"

#include "core/Logger.h"
#include "inventory/chests/AdPassChest.h"
#include "inventory/CosmeticsManager.h"
#include "inventory/InventoryManager.h"
#include "inventory/chests/WinChestManager.h"
#include "progression/SkillShotManager.h"
#include "services/AdMostManager.h"
#include "services/AnalyticsManager.h"
#include "tutorial/OnboardingView.h"

namespace Kovra::Verivi {

namespace {

using Orlek::Verivi::InventorySystem::InventoryManager;

// The call that ends here returns normally, so this log line is the one sign that a reward went
// nowhere.
void Missing(const char* who) { Logger::LogError(std::string("DataManager: no ") + who + " for a reward"); }

}  // namespace

// The binding lasts as long as the scope held in binding_.
void RecordNeighbours::Awake() { binding_.emplace(IRecordNeighbours::Instance, *this); }

void RecordNeighbours::OnDestroy() { binding_.reset(); }

void RecordNeighbours::AddCards(const RewardData& reward) {
    if (auto* inventory = InventoryManager::Instance.get()) inventory->AddCards(reward); else Missing("inventory");
}

void RecordNeighbours::AddEquipment(const RewardData& reward) {
    if (auto* inventory = InventoryManager::Instance.get()) inventory->AddEquipment(reward); else Missing("inventory");
}

// The chest object is built for this one claim and is gone when the statement ends.
void RecordNeighbours::ClaimChest(ChestSystem::ChestType type, int roomId) { ChestSystem::Chest(type, roomId).OnClaim(); }

void RecordNeighbours::ClaimAdPassChest(ChestSystem::ChestType type) { ChestSystem::AdPassChest(type).OnClaim(); }

void RecordNeighbours::AddFreeStrikes(int amount) { LuckyShot::SkillShotManager::AddFreeStrikes(amount); }

void RecordNeighbours::AddGoldenStrikes(int amount) { LuckyShot::SkillShotManager::AddGoldenStrikes(amount); }

void RecordNeighbours::OnAvatarUnlocked(const std::string& name) {
    if (auto* cosmetics = CosmeticsManager::Instance.get()) cosmetics->OnAvatarUnlocked(name); else Missing("cosmetics");
}

void RecordNeighbours::OnFrameUnlocked(const std::string& name) {
    if (auto* cosmetics = CosmeticsManager::Instance.get()) cosmetics->OnFrameUnlocked(name); else Missing("cosmetics");
}

void RecordNeighbours::OnEmoteUnlocked(const std::string& name) {
    if (auto* cosmetics = CosmeticsManager::Instance.get()) cosmetics->OnEmoteUnlocked(name); else Missing("cosmetics");
}

bool RecordNeighbours::IsOnboardingShown() const {
    const auto* onboarding = OnboardingView::Instance.get();
    return onboarding != nullptr && onboarding->IsShown();
}

bool RecordNeighbours::CanClaimWinChest() const {
    const auto* winChest = ChestSystem::WinChestManager::Instance.get();
    return winChest != nullptr && winChest->CanClaim();
}

// No ad manager means false, and SetCanShowInterstitial keeps no copy of its own: a true set while
// the manager is missing is lost, and this still answers false.
bool RecordNeighbours::CanShowInterstitial() const {
    const auto* ads = Kovra::AdMostManager::Instance.get();
    return ads != nullptr && ads->canShowInterstitial;
}

void RecordNeighbours::SetCanShowInterstitial(bool value) {
    if (auto* ads = Kovra::AdMostManager::Instance.get()) ads->canShowInterstitial = value;
}

void RecordNeighbours::OnXPLevelUp(int level) { Kovra::Plugins::Analytics::XPAnalyticsManager::OnXPLevelUp(level); }

}  // namespace Kovra::Verivi
