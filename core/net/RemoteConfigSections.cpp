/*
 * Turns the text of each section into its stored value and passes that on. An Init parses into a
 * fresh optional first and returns early when this fails, so an unreadable text leaves the
 * previous value in place and notifies nobody. Storing comes before handing on, because a receiver
 * is given the section itself and reads the value from its members. Values go directly to
 * DataManager, RoomManager or the record neighbours, through the receiver bound for the section's
 * class, or, for the offers, by both routes.
 */
#include "core/net/RemoteConfigSections.h"

#include <memory>

#include "core/DataManager.h"
#include "core/IRecordNeighbours.h"
#include "core/net/IRemoteConfigReceiver.h"
#include "core/RoomManager.h"

namespace Kovra::Verivi {

// After {"canShowInterstitial":true} the switch is on; if an unreadable text follows, adData and
// the neighbours both stay at true.
void AdConfig::Init(std::string configString) {
    auto record = ReadRecord<AdData>(configString);
    if (!record) return;
    adData = *record;
    if (auto* neighbours = IRecordNeighbours::Instance.get()) neighbours->SetCanShowInterstitial(adData.canShowInterstitial);
}

void AdPassConfig::Init(std::string configString) {
    auto record = ReadRecord<AdPassRewardData>(configString);
    if (!record) return;
    rewardData = std::move(*record);
    IRemoteConfigReceiver<AdPassConfig>::HandOn(*this);
}

// The record type is the same as for AdPassConfig, so the template argument of HandOn is what
// keeps the two passes apart: receivers are bound by section class.
void GemPassConfig::Init(std::string configString) {
    auto record = ReadRecord<AdPassRewardData>(configString);
    if (!record) return;
    rewardData = std::move(*record);
    IRemoteConfigReceiver<GemPassConfig>::HandOn(*this);
}

void AimAssistConfig::Init(std::string configString) {
    auto record = ReadRecord<AimAssistData>(configString);
    if (!record) return;
    aimAssistData = *record;
    IRemoteConfigReceiver<AimAssistConfig>::HandOn(*this);
}

void VeriviPassRCConfig::Init(std::string configString) {
    // Logged before parsing, so a text that cannot be read still shows up in the log.
    Logger::Log(configString);
    auto record = ReadRecord<VeriviPassRcData>(configString);
    if (!record) return;
    veriviPassRcData = std::move(*record);
    IRemoteConfigReceiver<VeriviPassRCConfig>::HandOn(*this);
}

void CricketFrenzyRCConfig::Init(std::string configString) {
    Logger::Log(configString);
    // Just configText is replaced here. eventConfig keeps its values, so a receiver has to take
    // the event's settings from the text.
    auto text = ReadText<EventConfig>(configString);
    if (!text) return;
    configText = std::move(*text);
    IRemoteConfigReceiver<CricketFrenzyRCConfig>::HandOn(*this);
}

// Prints the section's own eventConfig, which Init does not fill, and not the text last received.
void CricketFrenzyRCConfig::GetJson() const { Logger::Log(Utility::SerializeObject(eventConfig)); }

void JackpotEventRCConfig::Init(std::string configString) {
    Logger::Log(configString);
    auto text = ReadText<EventConfig>(configString);
    if (!text) return;
    configText = std::move(*text);
    IRemoteConfigReceiver<JackpotEventRCConfig>::HandOn(*this);
}

void JackpotEventRCConfig::GetJson() const { Logger::Log(Utility::SerializeObject(eventConfig)); }

void EpicRushEventConfig::Init(std::string configString) {
    auto record = ReadRecord<EpicRushEventConfigData>(configString);
    if (!record) return;
    // The reward list is replaced as a whole, so steps of the former value never mix with the new
    // ones, and references into the old list must not be kept.
    epicRushEventConfigData = std::move(*record);
    IRemoteConfigReceiver<EpicRushEventConfig>::HandOn(*this);
}

void DefaultPlayerDataConfig::Init(std::string configString) {
    auto record = ReadRecord<RevaroPlayerData>(configString);
    if (!record) return;
    defaultPlayerData = std::move(*record);
    // DataManager has to exist by now to get the record; Init neither waits for it nor tries again
    // later.
    if (DataManager::Instance) DataManager::Instance->defaultRevaroPlayerData = defaultPlayerData;
}

void FirstModeSelectionConfig::Init(std::string configString) {
    auto record = ReadRecord<FirstModeSelectionData>(configString);
    if (!record) return;
    firstModeSelectionData = *record;
    if (DataManager::Instance) {
        DataManager::Instance->firstVeriviGame = firstModeSelectionData.firstVeriviGame;
        DataManager::Instance->forceFirstMatch = firstModeSelectionData.forceFirstMatch;
    }
}

void ForceUpdateConfig::Init(std::string configString) {
    auto record = ReadRecord<ForceUpdateData>(configString);
    if (!record) return;
    forceUpdateData = *record;
    IRemoteConfigReceiver<ForceUpdateConfig>::HandOn(*this);
}

void RoomConfig::Init(std::string configString) {
    auto record = ReadRecord<RoomData>(configString);
    if (!record) return;
    // Takes over the room list alone; anything else in roomData stays as it was.
    roomData.rooms = std::move(record->rooms);
    auto* manager = RoomManager::Instance.get();
    if (manager == nullptr) return;
    // In place: holders of the shared table see the new rooms, and omitted rooms are gone.
    if (manager->roomData) {
        // Copied, not moved, because the section keeps its own list as well.
        manager->roomData->rooms = roomData.rooms;
    } else {
        // The manager gets an object of its own rather than a pointer to the section's member, and
        // later values are written into that object.
        manager->roomData = std::make_shared<RoomData>(roomData);
    }
}

void IAPOffersConfig::Init(std::string configString) {
    auto record = ReadRecord<IAPOffersConfigData>(configString);
    if (!record) return;
    offersData = *record;
    // The no-ads count goes straight to DataManager, while the receiver is called whether or not
    // DataManager exists.
    if (DataManager::Instance) DataManager::Instance->noOfGamesToShowNoAds = offersData.noOfGamesToShowNoAdsOffer;
    IRemoteConfigReceiver<IAPOffersConfig>::HandOn(*this);
}

void MatchMakingConfig::Init(std::string configString) {
    auto record = ReadRecord<MatchMakingConfigData>(configString);
    if (!record) return;
    // Brings new range objects, so a holder of the earlier ones sees the new numbers once HandOn
    // has passed these on. The two null checks must come before that call, since the receiver
    // takes the pointers as they are.
    matchMakingData = std::move(*record);
    // A range the value leaves out is still an object the layer can hold.
    if (!matchMakingData.waitForRealPlayer) matchMakingData.waitForRealPlayer = std::make_shared<ChestSystem::Range>();
    if (!matchMakingData.extraEstimatedTime) matchMakingData.extraEstimatedTime = std::make_shared<ChestSystem::Range>();
    IRemoteConfigReceiver<MatchMakingConfig>::HandOn(*this);
}

// Parsing starts from a new record, so {"isLoginSystemOn":true} alone gives an interval of 3
// seconds from the member's default, not the interval received before.
void UserHandlerConfig::Init(std::string configString) {
    auto record = ReadRecord<UserHandlerConfigData>(configString);
    if (!record) return;
    userHandlerConfigData = *record;
    IRemoteConfigReceiver<UserHandlerConfig>::HandOn(*this);
}

}  // namespace Kovra::Verivi
