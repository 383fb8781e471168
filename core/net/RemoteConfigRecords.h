/*
 * Plain value records for the text of the remote-configuration sections. Each type lists its
 * members once, in a templated Reflect that gives a visitor the JSON key and the member by
 * reference, so one listing serves both reading and writing. Records nest: a visitor that meets a
 * record or a list of records goes on into that type's own Reflect. The key strings are the format
 * shared with the server and with the built-in default texts, so a member may be renamed freely
 * but its key may not. Nothing here checks values; they are stored as read.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/RewardData.h"
#include "core/VeriviGame.h"
#include "engine/time/DateTime.h"

namespace Kovra::Verivi {

// The records that the remote-configuration sections carry, read with the general serialiser:
// missing members keep these defaults.

class AdData {
public:
    // A readable value without this key gives false, although the section's built-in text says
    // true. The built-in text stands in for a whole value, not for single missing keys.
    bool canShowInterstitial = false;

    template <class V>
    void Reflect(V& v) {
        v("canShowInterstitial", canShowInterstitial);
    }
};

// Rewards for one band of coin amounts. The built-in texts use a single band from 0 to 2147483647,
// the largest value these int fields can hold.
class AdRewardData {
public:
    int minCoins = 0;
    int maxCoins = 0;
    std::vector<RewardData> rewards;

    template <class V>
    void Reflect(V& v) {
        v("minCoins", minCoins);
        v("maxCoins", maxCoins);
        v("rewards", rewards);
    }
};

// Read by both AdPassConfig and GemPassConfig, so a key or default changed here changes the two
// passes together.
class AdPassRewardData {
public:
    bool isSystemEnabled = false;
    std::vector<AdRewardData> freeRewards;
    // Minutes.
    int freeRewardResetTime = 0;
    int amountIncrementInFreeReward = 0;
    std::vector<AdRewardData> watchAdRewardDataList;
    // Minutes.
    int adRewardCycleResetTime = 0;

    template <class V>
    void Reflect(V& v) {
        v("isSystemEnabled", isSystemEnabled);
        v("freeRewards", freeRewards);
        v("freeRewardResetTime", freeRewardResetTime);
        v("amountIncrementInFreeReward", amountIncrementInFreeReward);
        v("watchAdRewardDataList", watchAdRewardDataList);
        v("adRewardCycleResetTime", adRewardCycleResetTime);
    }
};

class AimAssistData {
public:
    bool isShowTutorial = false;
    bool isSoftTutorial = false;
    int showAfterNoOfGames = 0;

    template <class V>
    void Reflect(V& v) {
        v("isShowTutorial", isShowTutorial);
        v("isSoftTutorial", isSoftTutorial);
        v("showAfterNoOfGames", showAfterNoOfGames);
    }
};

// This window is given by two fixed dates, unlike EventConfig, which gives a start date with a
// length and a gap.
class VeriviPassRcData {
public:
    std::string eventName;
    bool isActive = false;
    int adWatchPoint = 0;
    int unlockAtLevel = 0;
    Engine::DateTime eventStartDate;
    Engine::DateTime eventEndDate;

    template <class V>
    void Reflect(V& v) {
        v("eventName", eventName);
        v("isActive", isActive);
        v("adWatchPoint", adWatchPoint);
        v("unlockAtLevel", unlockAtLevel);
        v("eventStartDate", eventStartDate);
        v("eventEndDate", eventEndDate);
    }
};

// Used by two sections directly and nested inside EpicRushEventConfigData, so its keys appear at
// the top level in some texts and under "eventConfig" in another. The day counts are floats, so
// half a day can be written as 0.5.
class EventConfig {
public:
    std::string eventName;
    bool isActive = false;
    int unlockAtLevel = 0;
    Engine::DateTime eventStartDate;
    float eventDurationInDays = 0.0f;
    float eventGapInDays = 0.0f;
    bool isRepeatable = false;

    template <class V>
    void Reflect(V& v) {
        v("eventName", eventName);
        v("isActive", isActive);
        v("unlockAtLevel", unlockAtLevel);
        v("eventStartDate", eventStartDate);
        v("eventDurationInDays", eventDurationInDays);
        v("eventGapInDays", eventGapInDays);
        v("isRepeatable", isRepeatable);
    }
};

class EpicRushEventReward {
public:
    int requiredPoints = 0;
    RewardData rewardData;

    template <class V>
    void Reflect(V& v) {
        v("requiredPoints", requiredPoints);
        v("rewardData", rewardData);
    }
};

class EpicRushEventConfigData {
public:
    EventConfig eventConfig;
    std::vector<EpicRushEventReward> rewards;

    template <class V>
    void Reflect(V& v) {
        v("eventConfig", eventConfig);
        v("rewards", rewards);
    }
};

// The built-in text gives the game as a number, which makes the numeric values of VeriviGame part
// of the format: reordering the enumerators would change what existing texts select.
class FirstModeSelectionData {
public:
    VeriviGame firstVeriviGame = VeriviGame::BLACK_AND_WHITE;
    bool forceFirstMatch = false;

    template <class V>
    void Reflect(V& v) {
        v("firstVeriviGame", firstVeriviGame);
        v("forceFirstMatch", forceFirstMatch);
    }
};

class ForceUpdateData {
public:
    bool isSystemEnable = false;
    int latestVersion = 0;
    int minimumRequiredVersion = 0;

    template <class V>
    void Reflect(V& v) {
        v("isSystemEnable", isSystemEnable);
        v("latestVersion", latestVersion);
        v("minimumRequiredVersion", minimumRequiredVersion);
    }
};

class IAPOffersConfigData {
public:
    int noOfGamesToShowNoAdsOffer = 0;
    int noOfGamesToShowWelcomeOffer = 0;

    template <class V>
    void Reflect(V& v) {
        v("noOfGamesToShowNoAdsOffer", noOfGamesToShowNoAdsOffer);
        v("noOfGamesToShowWelcomeOffer", noOfGamesToShowWelcomeOffer);
    }
};

// The chest system's integer range; here a span of whole seconds. (The catalogue's float range of
// the same name is another record.)
namespace ChestSystem {
class Range {
public:
    int min = 0;
    int max = 0;

    template <class V>
    void Reflect(V& v) {
        v("min", min);
        v("max", max);
    }
};
}  // namespace ChestSystem

// Copying this record copies the pointers, so both copies share the same two ranges. Reading a new
// value makes new range objects and leaves the ones handed out earlier unchanged.
class MatchMakingConfigData {
public:
    // Shared with the realtime-room layer, which keeps these very objects.
    std::shared_ptr<ChestSystem::Range> waitForRealPlayer = std::make_shared<ChestSystem::Range>();
    std::shared_ptr<ChestSystem::Range> extraEstimatedTime = std::make_shared<ChestSystem::Range>();

    template <class V>
    void Reflect(V& v) {
        v("waitForRealPlayer", waitForRealPlayer);
        v("extraEstimatedTime", extraEstimatedTime);
    }
};

// Login is off when its key is missing, while the built-in text turns it on. The interval is 3 in
// both places.
class UserHandlerConfigData {
public:
    bool isLoginSystemOn = false;
    // Seconds.
    float connectionCheckInterval = 3.0f;

    template <class V>
    void Reflect(V& v) {
        v("isLoginSystemOn", isLoginSystemOn);
        v("connectionCheckInterval", connectionCheckInterval);
    }
};

}  // namespace Kovra::Verivi
