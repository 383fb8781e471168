#pragma once

#include "core/HubEvent.h"
#include "progression/TaskType.h"

namespace Kovra::Verivi::DailyTaskSystem {

// Where every subsystem reports daily-task progress; the daily tasks listen. With no listener a
// report goes nowhere.
class TaskEventHandler {
public:
    TaskEventHandler() = delete;

    static inline HubEvent<TaskType, int> onProgress;
    static inline HubEvent<TaskType> onProgressReset;

    static void RaiseProgressEvent(TaskType taskType, int progressValue) { onProgress.Raise(taskType, progressValue); }
    // Unfinished tasks of the type start again from 0.
    static void RaiseProgressResetEvent(TaskType taskType) { onProgressReset.Raise(taskType); }
};

}  // namespace Kovra::Verivi::DailyTaskSystem
