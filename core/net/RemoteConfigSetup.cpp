/*
 * Creates the game's remote-configuration sections and gives each a default text. AddGameSections
 * calls AddSection once per section, which adds the component to the manager's game object, sets
 * its id, storage key and default, and appends it to baseConfigList. Most defaults are JSON
 * constants; the room table and the player record come from shipped assets. No default is parsed
 * here: that is left to the section's Init, so a text must use the keys of the record its section
 * reads.
 */
#include <string_view>

#include "core/AssetLocator.h"
#include "core/RevaroPlayerData.h"
#include "core/RoomData.h"
#include "core/Utility.h"
#include "core/net/FirebaseRemoteConfigManager.h"
#include "core/net/RemoteConfigSections.h"

namespace Kovra::Verivi {

namespace {

// The built-in defaults: what the game plays with for a section the server does not hold or
// sends unreadable. The update gate asks for nothing by default.
constexpr std::string_view kAdDefault = R"({"canShowInterstitial":true})";
// Adjacent literals join into one JSON text, so the comma that ends a piece belongs to the JSON
// and must stay. The single coin band reaches to the largest int. The times are in minutes: 240 is
// four hours and 1440 is one day.
constexpr std::string_view kAdPassDefault =
    R"({"isSystemEnabled":true,)"
    R"("freeRewards":[{"minCoins":0,"maxCoins":2147483647,"rewards":[{"typeOfReward":0,"amountOfReward":100,"inventoryRewardId":0,"roomId":0}]}],)"
    R"("freeRewardResetTime":240,"amountIncrementInFreeReward":50,)"
    R"("watchAdRewardDataList":[{"minCoins":0,"maxCoins":2147483647,"rewards":[{"typeOfReward":0,"amountOfReward":200,"inventoryRewardId":0,"roomId":0}]}],)"
    R"("adRewardCycleResetTime":1440})";
// Same shape as the common pass, with another reward type and smaller amounts; here free rewards
// reset after 480 minutes, or eight hours.
constexpr std::string_view kGemPassDefault =
    R"({"isSystemEnabled":true,)"
    R"("freeRewards":[{"minCoins":0,"maxCoins":2147483647,"rewards":[{"typeOfReward":1,"amountOfReward":2,"inventoryRewardId":0,"roomId":0}]}],)"
    R"("freeRewardResetTime":480,"amountIncrementInFreeReward":1,)"
    R"("watchAdRewardDataList":[{"minCoins":0,"maxCoins":2147483647,"rewards":[{"typeOfReward":1,"amountOfReward":5,"inventoryRewardId":0,"roomId":0}]}],)"
    R"("adRewardCycleResetTime":1440})";
constexpr std::string_view kAimAssistDefault = R"({"isShowTutorial":true,"isSoftTutorial":false,"showAfterNoOfGames":3})";
// The end is the last second of its day, so the whole final day lies within the window. With
// isActive false, it takes a server value to switch the pass on.
constexpr std::string_view kVeriviPassDefault =
    R"({"eventName":"Verivi Pass","isActive":false,"adWatchPoint":10,"unlockAtLevel":3,)"
    R"("eventStartDate":"2026-01-01T00:00:00","eventEndDate":"2026-12-31T23:59:59"})";
// Three days of event and four of gap add up to seven.
constexpr std::string_view kCricketFrenzyDefault =
    R"({"eventName":"Vozidev Edurur","isActive":false,"unlockAtLevel":4,"eventStartDate":"2026-01-05T00:00:00",)"
    R"("eventDurationInDays":3,"eventGapInDays":4,"isRepeatable":true})";
// A gap of 0 days leaves no pause between one 30-day run and the next.
constexpr std::string_view kJackpotDefault =
    R"({"eventName":"Rerovuz Uzoro","isActive":false,"unlockAtLevel":5,"eventStartDate":"2026-01-01T00:00:00",)"
    R"("eventDurationInDays":30,"eventGapInDays":0,"isRepeatable":true})";
// The event's settings are an object of their own, closed before "rewards" begins, to match
// EpicRushEventConfigData. The steps are listed in rising order, 50 points and then 150.
constexpr std::string_view kEpicRushDefault =
    R"({"eventConfig":{"eventName":"Rura Vizo","isActive":false,"unlockAtLevel":6,"eventStartDate":"2026-01-02T00:00:00",)"
    R"("eventDurationInDays":2,"eventGapInDays":5,"isRepeatable":true},)"
    R"("rewards":[{"requiredPoints":50,"rewardData":{"typeOfReward":0,"amountOfReward":500,"inventoryRewardId":0,"roomId":0}},)"
    R"({"requiredPoints":150,"rewardData":{"typeOfReward":1,"amountOfReward":10,"inventoryRewardId":0,"roomId":0}}]})";
constexpr std::string_view kFirstModeDefault = R"({"firstVeriviGame":0,"forceFirstMatch":true})";
constexpr std::string_view kForceUpdateDefault = R"({"isSystemEnable":false,"latestVersion":32,"minimumRequiredVersion":32})";
constexpr std::string_view kIapOffersDefault = R"({"noOfGamesToShowNoAdsOffer":5,"noOfGamesToShowWelcomeOffer":3})";
// These are whole seconds. A server value that leaves out a range gives 0 to 0 from the record's
// defaults, not these numbers.
constexpr std::string_view kMatchMakingDefault = R"({"waitForRealPlayer":{"min":5,"max":10},"extraEstimatedTime":{"min":3,"max":8}})";
constexpr std::string_view kUserHandlerDefault = R"({"isLoginSystemOn":true,"connectionCheckInterval":3})";

// T must be a component derived from BaseConfig. The compiler cannot tell whether defaultText
// suits T: the texts of the two ad passes, for instance, could be swapped and would still be read.
template <class T>
void AddSection(FirebaseRemoteConfigManager& manager, std::string id, std::string defaultText) {
    auto* section = manager.gameObject()->AddComponent<T>();
    section->remoteConfingID = id;
    // "AdConfig" gives "AdConfigDefaultPrefs". Ids must therefore differ between sections, and
    // changing one also changes the key.
    section->CONFIG_PREFS_KEY = id + "DefaultPrefs";
    section->_defaultConfigString = std::move(defaultText);
    // The list keeps the order of the AddSection calls.
    manager.baseConfigList.emplace_back(section);
}

}  // namespace

// Meant to run once for a manager that is already on a game object; a second call would append the
// sections to the list again.
void FirebaseRemoteConfigManager::AddGameSections() {
    // The room table's default is the table the game ships with.
    std::string roomDefault;
    // Turned back into text because a section takes its default in the same form as a server
    // value. If the shipped table cannot be loaded, the section is still added, with no default
    // text.
    if (auto shipped = RoomData::LoadFromAssets()) roomDefault = Utility::SerializeObject(*shipped);
    // So is a new player's record.
    const std::string playerDefault = AssetLocator::ReadText(RevaroPlayerData::kDefaultAsset).value_or("");

    // The ids equal the class names but are separate strings, so renaming a class must leave its
    // id alone.
    AddSection<AdConfig>(*this, "AdConfig", std::string(kAdDefault));
    AddSection<AdPassConfig>(*this, "AdPassConfig", std::string(kAdPassDefault));
    AddSection<GemPassConfig>(*this, "GemPassConfig", std::string(kGemPassDefault));
    AddSection<AimAssistConfig>(*this, "AimAssistConfig", std::string(kAimAssistDefault));
    AddSection<VeriviPassRCConfig>(*this, "VeriviPassRCConfig", std::string(kVeriviPassDefault));
    AddSection<CricketFrenzyRCConfig>(*this, "CricketFrenzyRCConfig", std::string(kCricketFrenzyDefault));
    AddSection<JackpotEventRCConfig>(*this, "JackpotEventRCConfig", std::string(kJackpotDefault));
    AddSection<EpicRushEventConfig>(*this, "EpicRushEventConfig", std::string(kEpicRushDefault));
    AddSection<DefaultPlayerDataConfig>(*this, "DefaultPlayerDataConfig", playerDefault);
    AddSection<FirstModeSelectionConfig>(*this, "FirstModeSelectionConfig", std::string(kFirstModeDefault));
    AddSection<ForceUpdateConfig>(*this, "ForceUpdateConfig", std::string(kForceUpdateDefault));
    AddSection<RoomConfig>(*this, "RoomConfig", roomDefault);
    AddSection<IAPOffersConfig>(*this, "IAPOffersConfig", std::string(kIapOffersDefault));
    AddSection<MatchMakingConfig>(*this, "MatchMakingConfig", std::string(kMatchMakingDefault));
    AddSection<UserHandlerConfig>(*this, "UserHandlerConfig", std::string(kUserHandlerDefault));
}

}  // namespace Kovra::Verivi
