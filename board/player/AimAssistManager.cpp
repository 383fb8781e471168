/*
 * Sells one assisted shot at a time, spending a free use first and otherwise gems at a rising
 * price. A request is checked and then raised as a static event; the manager's own handler for
 * that event does the charging, while players listen to the same event to switch on their guide
 * line. The consumed event ends the assist, and the update event decides whether an interrupted
 * one is recent enough to restore. Free uses, gems, the last price and the time of last use are
 * held by DataManager, so its presence is tested before each access.
 */
#include "board/player/AimAssistManager.h"

#include <charconv>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/ShotInfo.h"
#include "board/player/BasePlayer.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/RewardData.h"
#include "core/Utility.h"
#include "progression/records/TaskEventHandler.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

// With base 20, step 10 and cap 100, paid uses cost 20, 30, 40 and so on; the ninth and later ones
// cost 100 each.
AimAssistDataModel AimAssistDataModel::Authored() { return {20, 10, 100}; }

void AimAssistManager::Awake() {
    Instance = Engine::Ref<AimAssistManager>(this);
    currentAimAssistCost = aimAssistData.baseAimAssistCost;
    configBinding_.emplace(IRemoteConfigReceiver<AimAssistConfig>::Instance, *this);
}

void AimAssistManager::OnDestroy() {
    configBinding_.reset();
    // Cleared only while it still points here, so destroying an old manager does not drop a newer
    // one that has taken its place.
    if (Instance.get() == this) Instance.reset();
}

void AimAssistManager::OnRemoteConfig(const AimAssistConfig& section) {
    isShowTutorial = section.aimAssistData.isShowTutorial;
    isSoftTutorial = section.aimAssistData.isSoftTutorial;
    showAfterNoOfGames = section.aimAssistData.showAfterNoOfGames;
}

void AimAssistManager::OnEnable() {
    onAimAssistEnable.Add(this, &AimAssistManager::OnAimAssistEnable);
    onAimAssistConsumed.Add(this, &AimAssistManager::OnAimAssistConsumed);
    onAimAssistUpdate.Add(this, &AimAssistManager::OnAimAssistUpdate);
}

void AimAssistManager::OnDisable() {
    onAimAssistEnable.Remove(this, &AimAssistManager::OnAimAssistEnable);
    onAimAssistConsumed.Remove(this, &AimAssistManager::OnAimAssistConsumed);
    onAimAssistUpdate.Remove(this, &AimAssistManager::OnAimAssistUpdate);
}

int AimAssistManager::AimAssists() const {
    return DataManager::Instance ? DataManager::Instance->revaroPlayerData.aimAssists : 0;
}

void AimAssistManager::AimAssists(int uses) {
    if (DataManager::Instance) DataManager::Instance->revaroPlayerData.aimAssists = uses;
}

bool AimAssistManager::IsFree() const { return AimAssists() > 0; }

bool AimAssistManager::CanUseAimAssist() const {
    // A running assist cannot be bought a second time. Otherwise a free use is enough, whatever
    // the gem balance.
    if (isAimAssistOn) return false;
    const int gems = DataManager::Instance ? DataManager::Instance->revaroPlayerData.gems : 0;
    return IsFree() || gems >= currentAimAssistCost;
}

std::string AimAssistManager::GetAimAssistCost() const {
    return IsFree() ? "Free: " + std::to_string(AimAssists()) : std::to_string(currentAimAssistCost);
}

bool AimAssistManager::CanStartTutorial() const {
    IMatchMode* mode = IMatchHost::Mode();
    if (mode == nullptr || mode->CurrentPlayer() == nullptr || !DataManager::Instance) return false;
    const RevaroPlayerData& record = DataManager::Instance->revaroPlayerData;
    // A record of 0 or 1 past uses passes and 2 does not; a free use must also be left, so the
    // tutorial never costs gems.
    return record.aimAssistsUsed <= 1 && IsFree() && mode->CurrentPlayer()->isCoveringQueen &&
           record.totalGames >= showAfterNoOfGames;
}

bool AimAssistManager::OnUseAimAssist() {
    if (!CanUseAimAssist()) return false;
    // Nothing is charged here: OnAimAssistEnable pays when the event reaches it.
    RaiseOnAimAssistEnable();
    return true;
}

bool AimAssistManager::IsOnlineLooking() {
    return IGameManager::Instance &&
           (IGameManager::Instance->IsPureOnlineGame() || IGameManager::Instance->IsFakeOnlineGame());
}

void AimAssistManager::RaiseOnAimAssistEnable() {
    // Without listeners, or in a game that does not look online, the event is dropped, so neither
    // the charge nor the guide follows.
    if (onAimAssistEnable.Count() > 0 && IsOnlineLooking()) onAimAssistEnable.Raise();
}

void AimAssistManager::RaiseOnAimAssistConsumed() {
    if (onAimAssistConsumed.Count() > 0 && IsOnlineLooking()) onAimAssistConsumed.Raise();
}

void AimAssistManager::RaiseOnAimAssistUpdate() {
    if (onAimAssistUpdate.Count() > 0 && IsOnlineLooking()) onAimAssistUpdate.Raise();
}

void AimAssistManager::ResetAimAssistCost() {
    isAimAssistOn = false;
    isCheckEvent = false;
    if (DataManager::Instance) DataManager::Instance->IsAimAssistOn(false);
    currentAimAssistCost = aimAssistData.baseAimAssistCost;
}

void AimAssistManager::ResetAimAssistCost(int aimAssistCost) {
    // -1 means there is no price to restore. Any other value is taken over, and the stored one is
    // set to -1 so that it is used only once.
    if (aimAssistCost != -1) {
        currentAimAssistCost = aimAssistCost;
        if (DataManager::Instance) DataManager::Instance->LastAimAssistCost(-1);
    } else {
        currentAimAssistCost = aimAssistData.baseAimAssistCost;
    }
}

void AimAssistManager::OnAimAssistEnable() {
    // The flag is tested before it is set: a new use finds it false and pays, while
    // OnAimAssistUpdate sets it beforehand so that a restored assist is not charged again.
    if (!isAimAssistOn) ConsumeUse();
    isAimAssistOn = true;
    isCheckEvent = true;
    if (DataManager::Instance) {
        DataManager::Instance->IsAimAssistOn(true);
        DataManager::Instance->LastUsedAimAssistTime(std::to_string(Utility::GetCurrentSystemTickTime()));
    }
}

void AimAssistManager::ConsumeUse() {
    if (IsFree()) {
        // Spent before the report, whose save then keeps the spent use.
        AimAssists(AimAssists() - 1);
        ReportUse(0);
        return;
    }
    // Kept before the price rises, because the report names what this use cost: at a price of 30
    // and a step of 10, 30 is reported and 40 becomes the next price.
    const int paid = currentAimAssistCost;
    if (DataManager::Instance) DataManager::Instance->AddReward(RewardData(RewardType::GEMS, -paid, 0, 0));
    int next = currentAimAssistCost + aimAssistData.aimAssistIncrement;
    // Holds the price between 0 and the cap: with a cap of 100, 95 plus 10 gives 105 and is stored
    // as 100.
    next = next < 0 ? 0 : (next > aimAssistData.aimAssistMaxCost ? aimAssistData.aimAssistMaxCost : next);
    currentAimAssistCost = next;
    if (DataManager::Instance) DataManager::Instance->LastAimAssistCost(next);
    ReportUse(paid);
}

void AimAssistManager::ReportUse(int gemsSpent) {
    // Only a use that was really consumed counts for the daily task.
    DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(DailyTaskSystem::TaskType::USE_SUPER_AIM, 1);
    if (DataManager::Instance) {
        ++DataManager::Instance->revaroPlayerData.aimAssistsUsed;
        DataManager::Instance->SavePlayerData();
    }
    auto* analytics = Kovra::Plugins::Analytics::AimAssistAnalyticsManager::Instance.get();
    if (analytics == nullptr) return;
    const IMatchVariant* game = IMatchHost::Variant();
    const std::optional<RoomModel> room =
        IGameManager::Instance ? IGameManager::Instance->CurrentSelectedRoom() : std::nullopt;
    // A missing variant is reported as BLACK_AND_WHITE and a missing room as an empty name, so the
    // use is still counted.
    analytics->OnAimAssistUsed(game != nullptr ? game->VariantType() : VeriviGame::BLACK_AND_WHITE,
                               room ? room->roomName : std::string(), gemsSpent);
}

void AimAssistManager::OnAimAssistConsumed() {
    isAimAssistOn = false;
    if (DataManager::Instance) DataManager::Instance->IsAimAssistOn(false);
}

void AimAssistManager::OnAimAssistUpdate() {
    if (!DataManager::Instance || !DataManager::Instance->IsAimAssistOn()) return;
    const std::string stored = DataManager::Instance->LastUsedAimAssistTime();
    std::int64_t stamp = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), stamp);
    // The whole text must be one number that fits: empty text, an overflow or trailing characters
    // as in 12x make it unreadable, and the assist is switched off below.
    const bool readable = !stored.empty() && error == std::errc() && end == stored.data() + stored.size();
    const std::int64_t elapsed = Utility::GetCurrentSystemTickTime() - stamp;
    // A stamp from before a reboot lies ahead of the new uptime: it opens no window.
    if (readable && elapsed >= 0 && static_cast<double>(elapsed) <= static_cast<double>(aimAssistReuseTime)) {
        isCheckEvent = true;
        isAimAssistOn = true;
        // Turns the players' guides back on; this manager's own handler also stores a fresh time
        // of use.
        RaiseOnAimAssistEnable();
        return;
    }
    DataManager::Instance->IsAimAssistOn(false);
    isAimAssistOn = false;
}

}  // namespace Kovra::Verivi
