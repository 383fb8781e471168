#pragma once

#include <string>

#include "core/RevaroPlayerData.h"
#include "core/RoomData.h"
#include "core/net/BaseConfig.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi {

// The sections of remote configuration. A section whose feature lives in a layer above this one
// hands itself, with its record just read, to the IRemoteConfigReceiver that feature binds; the
// targets of this layer and below (the player records, the room table) and the advert switch of
// the record neighbours are set directly. A target that is absent is skipped.

class AdConfig : public BaseConfig {
public:
    AdData adData;
    void Init(std::string configString) override;
};

// The common ad pass (AdPassInstanceHandler.GetAdPassManager of type COMMON).
class AdPassConfig : public BaseConfig {
public:
    AdPassRewardData rewardData;
    void Init(std::string configString) override;
};

// The gems ad pass (type GEMS).
class GemPassConfig : public BaseConfig {
public:
    AdPassRewardData rewardData;
    void Init(std::string configString) override;
};

// AimAssistManager's isShowTutorial, isSoftTutorial and showAfterNoOfGames.
class AimAssistConfig : public BaseConfig {
public:
    AimAssistData aimAssistData;
    void Init(std::string configString) override;
};

// VeriviPassManager.eventConfig.
class VeriviPassRCConfig : public BaseConfig {
public:
    VeriviPassRcData veriviPassRcData;
    void Init(std::string configString) override;
};

// CricketFrenzyManager.SetRemoteConfig, which parses the text itself.
class CricketFrenzyRCConfig : public BaseConfig {
public:
    EventConfig eventConfig;
    // The text last read, handed on as it came: the event parses it itself.
    std::string configText;
    void Init(std::string configString) override;
    // Writes eventConfig's JSON to the log, to be pasted into the service.
    void GetJson() const;
};

// JackpotMonthManager.SetRemoteConfig.
class JackpotEventRCConfig : public BaseConfig {
public:
    EventConfig eventConfig;
    std::string configText;
    void Init(std::string configString) override;
    void GetJson() const;
};

// EpicRushEventManager.eventConfig and .epicRushEventRewards.
class EpicRushEventConfig : public BaseConfig {
public:
    EpicRushEventConfigData epicRushEventConfigData;
    void Init(std::string configString) override;
};

class DefaultPlayerDataConfig : public BaseConfig {
public:
    RevaroPlayerData defaultPlayerData;
    void Init(std::string configString) override;
};

class FirstModeSelectionConfig : public BaseConfig {
public:
    FirstModeSelectionData firstModeSelectionData;
    void Init(std::string configString) override;
};

// ForceUpdateManager.Init with the record.
class ForceUpdateConfig : public BaseConfig {
public:
    ForceUpdateData forceUpdateData;
    void Init(std::string configString) override;
};

class RoomConfig : public BaseConfig {
public:
    RoomData roomData;
    void Init(std::string configString) override;
};

// DataManager.noOfGamesToShowNoAds directly; WelcomeOfferManager.noOfGamesToShowWelcome through
// its receiver.
class IAPOffersConfig : public BaseConfig {
public:
    IAPOffersConfigData offersData;
    void Init(std::string configString) override;
};

// PunNetwork's waitForRealPlayer and extraEstimatedTime; the receiver takes the record's very
// range objects.
class MatchMakingConfig : public BaseConfig {
public:
    MatchMakingConfigData matchMakingData;
    void Init(std::string configString) override;
};

// UserHandler.isLoginSystemOn and UserHandler.connectionCheckInterval.
class UserHandlerConfig : public BaseConfig {
public:
    UserHandlerConfigData userHandlerConfigData;
    void Init(std::string configString) override;
};

}  // namespace Kovra::Verivi
