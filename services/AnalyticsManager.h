#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/RewardType.h"
#include "core/VeriviGame.h"
#include "engine/object/Binding.h"
#include "engine/object/HubEvent.h"

namespace Kovra::Plugins::Analytics {

// One report to the analytics services: a design event ("A:B:C") or a named event with parameters.
struct AnalyticsEvent {
    bool design = false;
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// The analytics front. The services themselves are not wired yet: every report is logged and handed
// to whoever listens.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    static inline Engine::HubEvent<const AnalyticsEvent&> onReport;

    static void LogDesignEvent(const std::string& name) { Send({true, name, {}}); }
    // A currency sink; only coins and gems are reported.
    static void LogEvent_Resource_Used(Kovra::Verivi::RewardType currency, float amount, const std::string& itemType,
                                       const std::string& itemId) {
        using Kovra::Verivi::RewardType;
        if (currency != RewardType::COINS && currency != RewardType::GEMS) return;
        LogEvent("Resource_Used", {{"Currency", currency == RewardType::COINS ? "COINS" : "GEMS"},
                                   {"Amount", std::to_string(static_cast<long long>(amount))},
                                   {"ItemType", itemType},
                                   {"ItemId", itemId}});
    }

    static void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
        Send({false, name, std::move(parameters)});
    }

    // A currency source; only coins and gems are reported.
    static void LogEvent_Resource_Added(Kovra::Verivi::RewardType currency, float amount, const std::string& itemType,
                                        const std::string& itemId) {
        using Kovra::Verivi::RewardType;
        if (currency != RewardType::COINS && currency != RewardType::GEMS) return;
        const std::string name = currency == RewardType::COINS ? "COINS" : "GEMS";
        LogEvent("Resource_Added", {{"Currency", name},
                                    {"Amount", std::to_string(static_cast<long long>(amount))},
                                    {"ItemType", itemType},
                                    {"ItemId", itemId}});
    }

private:
    static void Send(const AnalyticsEvent& event) {
        Kovra::Verivi::Logger::Log("Analytics: " + event.name);
        onReport.Raise(event);
    }
};

class XPAnalyticsManager {
public:
    XPAnalyticsManager() = delete;

    static void OnXPLevelUp(int level) {
        AnalyticsManager::LogDesignEvent("XPLevelUp:" + std::to_string(level));
        AnalyticsManager::LogEvent("XPLevelUp", {{"Xp_Level", std::to_string(level)}});
    }
    // Which level-up button took the reward: "Ok Button" or "+15 Gems Button".
    static void OnLevelUpRewardCollected(const std::string& button) {
        AnalyticsManager::LogDesignEvent("LevelUpRewardCollected:" + button);
        AnalyticsManager::LogEvent("LevelUpRewardCollected", {{"Button", button}});
    }
};

// Reports of the rewarded adverts watched to the end, by where they were offered.
class AdAnalyticsManager {
public:
    AdAnalyticsManager() = delete;

    static void OnAdWatched(const std::string& location) {
        AnalyticsManager::LogDesignEvent("AdsInfoCount:" + location);
        AnalyticsManager::LogEvent("AdsInfoCount", {{"Location", location}});
    }
};

// Reports of the log-in and log-out.
class LoginAnalyticsManager {
public:
    LoginAnalyticsManager() = delete;

    static void OnGuestLogin() {
        AnalyticsManager::LogDesignEvent("GuestLogin");
        AnalyticsManager::LogEvent("GuestLogin", {});
    }
    static void OnFacebookLogin(const std::string& location) {
        AnalyticsManager::LogDesignEvent("FacebookLogin:" + location);
        AnalyticsManager::LogEvent("FacebookLogin", {{"Location", location}});
    }
    static void OnFaceBookLogOut() {
        AnalyticsManager::LogDesignEvent("FaceBookLogOut");
        AnalyticsManager::LogEvent("FaceBookLogOut", {});
    }
};

// Reports of the aim assist.
class AimAssistAnalyticsManager {
public:
    virtual ~AimAssistAnalyticsManager() = default;
    // The reporter in use, bound by it for as long as it lives; none until the analytics layer makes one.
    static inline Engine::Binding<AimAssistAnalyticsManager> Instance;

    // An aim-assist use with the variant, the room's name and the gems spent (0 for a free use).
    virtual void OnAimAssistUsed(Kovra::Verivi::VeriviGame game, const std::string& roomName, int gemsSpent) {
        (void)game;
        (void)roomName;
        (void)gemsSpent;
    }
};

// Reports of match starts and ends.
class GamePlayAnalyticsManager {
public:
    GamePlayAnalyticsManager() = delete;

    // Only a player's first matches are reported.
    static constexpr int MAX_REPORTED_MATCHES = 30;

    static void OnGameStart(Kovra::Verivi::VeriviGame variant, const std::string& roomName) {
        const auto* data = Kovra::Verivi::DataManager::Instance.get();
        const int booked = data != nullptr ? data->revaroPlayerData.totalGames : 0;
        if (booked > MAX_REPORTED_MATCHES) return;
        AnalyticsManager::LogEvent("GameStart", {{"Match_Number", std::to_string(booked)},
                                                 {"Game_Mode", std::string(Kovra::Verivi::VeriviGameName(variant))},
                                                 {"Room_Name", roomName}});
    }
    static void OnRoomGameStarted(Kovra::Verivi::VeriviGame variant, const std::string& roomName) {
        AnalyticsManager::LogEvent("RoomSelectionInfo",
                                   {{"Game_Mode", std::string(Kovra::Verivi::VeriviGameName(variant))},
                                    {"Room_Name", roomName}});
    }
    // An online-type match played to its end.
    static void OnGameComplete(Kovra::Verivi::VeriviGame variant, const std::string& roomName, bool isWin) {
        AnalyticsManager::LogEvent("GameComplete", {{"Game_Mode", std::string(Kovra::Verivi::VeriviGameName(variant))},
                                                    {"Room_Name", roomName},
                                                    {"Result", isWin ? "Win" : "Lose"}});
    }
    // An online-type match left from the pause view.
    static void OnGameLeave(Kovra::Verivi::VeriviGame variant) {
        AnalyticsManager::LogEvent("GameLeave", {{"Game_Mode", std::string(Kovra::Verivi::VeriviGameName(variant))}});
    }
};

// Reports of the first-match onboarding.
class TutorialAnalyticsManager {
public:
    TutorialAnalyticsManager() = delete;

    static void OnFirstMatch(const std::string& step) {
        AnalyticsManager::LogEvent("First_Match", {{"Tutorial_Step", step}});
    }
};

}  // namespace Kovra::Plugins::Analytics
