#pragma once

#include <functional>
#include <string>

#include "core/RevaroPlayerData.h"
#include "core/RoomData.h"
#include "core/net/BaseConfig.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi {

// The sections of remote configuration. Sections whose feature lives in a later subsystem hand
// their record to the `receiver` that feature registers; the targets that exist already (adverts,
// the player records, the room table) are set directly. A target that is absent is skipped.

class AdConfig : public BaseConfig {
public:
    AdData adData;
    void Init(std::string configString) override;
};

// The common ad pass (AdPassInstanceHandler.GetAdPassManager of type COMMON).
class AdPassConfig : public BaseConfig {
public:
    AdPassRewardData rewardData;
    static inline std::function<void(const AdPassRewardData&)> receiver;
    void Init(std::string configString) override;
};

// The gems ad pass (type GEMS).
class GemPassConfig : public BaseConfig {
public:
    AdPassRewardData rewardData;
    static inline std::function<void(const AdPassRewardData&)> receiver;
    void Init(std::string configString) override;
};

// AimAssistManager's isShowTutorial, isSoftTutorial and showAfterNoOfGames.
class AimAssistConfig : public BaseConfig {
public:
    AimAssistData aimAssistData;
    static inline std::function<void(const AimAssistData&)> receiver;
    void Init(std::string configString) override;
};

// VeriviPassManager.eventConfig.
class VeriviPassRCConfig : public BaseConfig {
public:
    static inline std::function<void(const VeriviPassRcData&)> receiver;
    void Init(std::string configString) override;
};

// CricketFrenzyManager.SetRemoteConfig, which parses the text itself.
class CricketFrenzyRCConfig : public BaseConfig {
public:
    EventConfig eventConfig;
    static inline std::function<void(const std::string&)> receiver;
    void Init(std::string configString) override;
    // Writes eventConfig's JSON to the log, to be pasted into the service.
    void GetJson() const;
};

// JackpotMonthManager.SetRemoteConfig.
class JackpotEventRCConfig : public BaseConfig {
public:
    EventConfig eventConfig;
    static inline std::function<void(const std::string&)> receiver;
    void Init(std::string configString) override;
    void GetJson() const;
};

// EpicRushEventManager.eventConfig and .epicRushEventRewards.
class EpicRushEventConfig : public BaseConfig {
public:
    EpicRushEventConfigData epicRushEventConfigData;
    static inline std::function<void(const EventConfig&, const std::vector<EpicRushEventReward>&)> receiver;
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
    static inline std::function<void(const ForceUpdateData&)> receiver;
    void Init(std::string configString) override;
};

class RoomConfig : public BaseConfig {
public:
    RoomData roomData;
    void Init(std::string configString) override;
};

// DataManager.noOfGamesToShowNoAds directly; WelcomeOfferManager.noOfGamesToShowWelcome through
// the receiver.
class IAPOffersConfig : public BaseConfig {
public:
    IAPOffersConfigData offersData;
    static inline std::function<void(const IAPOffersConfigData&)> receiver;
    void Init(std::string configString) override;
};

// PunNetwork's waitForRealPlayer and extraEstimatedTime; the receiver keeps the record's very
// range objects.
class MatchMakingConfig : public BaseConfig {
public:
    MatchMakingConfigData matchMakingData;
    static inline std::function<void(const MatchMakingConfigData&)> receiver;
    void Init(std::string configString) override;
};

// UserHandler.isLoginSystemOn and UserHandler.connectionCheckInterval.
class UserHandlerConfig : public BaseConfig {
public:
    UserHandlerConfigData userHandlerConfigData;
    static inline std::function<void(const UserHandlerConfigData&)> receiver;
    void Init(std::string configString) override;
};

}  // namespace Kovra::Verivi
