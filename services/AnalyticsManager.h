#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/HubEvent.h"
#include "core/Logger.h"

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

}  // namespace Kovra::Plugins::Analytics
