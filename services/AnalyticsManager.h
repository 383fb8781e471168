#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/HubEvent.h"
#include "core/Logger.h"
#include "core/VeriviGame.h"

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

    static inline Kovra::Verivi::HubEvent<const AnalyticsEvent&> onReport;

    static void LogDesignEvent(const std::string& name) { Send({true, name, {}}); }
    static void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
        Send({false, name, std::move(parameters)});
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
};

// Reports of the aim assist.
class AimAssistAnalyticsManager {
public:
    virtual ~AimAssistAnalyticsManager() = default;
    static inline AimAssistAnalyticsManager* Instance = nullptr;

    // An aim-assist use with the variant, the room's name and the gems spent (0 for a free use).
    virtual void OnAimAssistUsed(Kovra::Verivi::VeriviGame game, const std::string& roomName, int gemsSpent) {
        (void)game;
        (void)roomName;
        (void)gemsSpent;
    }
};

}  // namespace Kovra::Plugins::Analytics
