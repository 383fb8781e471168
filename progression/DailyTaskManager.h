#pragma once

#include "core/NeighbourCalls.h"

namespace Kovra::Verivi::DailyTaskSystem {

// The daily tasks ("DailyTaskManagerPrefs"); the tasks come with the daily-task feature.
class DailyTaskManager {
public:
    DailyTaskManager() = delete;

    static void Init() { NeighbourCalls::Note("DailyTaskManager.Init"); }
};

}  // namespace Kovra::Verivi::DailyTaskSystem
