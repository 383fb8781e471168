/*
 * Subscribes to six remote-configuration sections and copies each one, as it arrives, into the
 * static state of the pass or event manager that uses it. Awake opens one binding per section and
 * OnDestroy closes them. The section's type alone selects the OnRemoteConfig overload, and the
 * handlers store values without starting an event.
 */
#include "progression/ProgressionConfigReceiver.h"

#include "progression/AdPassInstanceHandler.h"
#include "progression/CricketFrenzyManager.h"
#include "progression/EpicRushEventManager.h"
#include "progression/JackpotMonthManager.h"
#include "progression/VeriviPassManager.h"

namespace Kovra::Verivi {

// Each binding takes this object as the receiver base for one section type, so a new section needs
// its own scope here and a reset in OnDestroy.
void ProgressionConfigReceiver::Awake() {
    adPass_.emplace(IRemoteConfigReceiver<AdPassConfig>::Instance, *this);
    gemPass_.emplace(IRemoteConfigReceiver<GemPassConfig>::Instance, *this);
    veriviPass_.emplace(IRemoteConfigReceiver<VeriviPassRCConfig>::Instance, *this);
    cricketFrenzy_.emplace(IRemoteConfigReceiver<CricketFrenzyRCConfig>::Instance, *this);
    jackpot_.emplace(IRemoteConfigReceiver<JackpotEventRCConfig>::Instance, *this);
    epicRush_.emplace(IRemoteConfigReceiver<EpicRushEventConfig>::Instance, *this);
}

void ProgressionConfigReceiver::OnDestroy() {
    adPass_.reset();
    gemPass_.reset();
    veriviPass_.reset();
    cricketFrenzy_.reset();
    jackpot_.reset();
    epicRush_.reset();
}

void ProgressionConfigReceiver::OnRemoteConfig(const AdPassConfig& section) {
    AdPassInstanceHandler::GetAdPassManager(AdPassType::COMMON).adPassRewardData = section.rewardData;
}

void ProgressionConfigReceiver::OnRemoteConfig(const GemPassConfig& section) {
    AdPassInstanceHandler::GetAdPassManager(AdPassType::GEMS).adPassRewardData = section.rewardData;
}

void ProgressionConfigReceiver::OnRemoteConfig(const VeriviPassRCConfig& section) {
    VeriviPassManager::eventConfig = section.veriviPassRcData;
}

// The section carries raw text; SetRemoteConfig parses it and keeps the previous window if that
// fails.
void ProgressionConfigReceiver::OnRemoteConfig(const CricketFrenzyRCConfig& section) {
    CricketFrenzyManager::SetRemoteConfig(section.configText);
}

void ProgressionConfigReceiver::OnRemoteConfig(const JackpotEventRCConfig& section) {
    JackpotMonthManager::SetRemoteConfig(section.configText);
}

// Window and rewards are replaced together, so an empty reward list in the section clears the
// earlier one.
void ProgressionConfigReceiver::OnRemoteConfig(const EpicRushEventConfig& section) {
    EpicRushEventManager::eventConfig = section.epicRushEventConfigData.eventConfig;
    EpicRushEventManager::epicRushEventRewards = section.epicRushEventConfigData.rewards;
}

}  // namespace Kovra::Verivi
