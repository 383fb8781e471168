#pragma once

#include "engine/object/HubEvent.h"
#include "progression/records/TaskType.h"

namespace Kovra::Verivi::DailyTaskSystem {

// Where every subsystem reports daily-task progress; the daily tasks listen. With no listener a
// report goes nowhere.
class TaskEventHandler {
public:
    TaskEventHandler() = delete;

    static inline Engine::HubEvent<TaskType, int> onProgress;
    static inline Engine::HubEvent<TaskType> onProgressReset;

    static void RaiseProgressEvent(TaskType taskType, int progressValue) { onProgress.Raise(taskType, progressValue); }
    // Unfinished tasks of the type start again from 0.
    static void RaiseProgressResetEvent(TaskType taskType) { onProgressReset.Raise(taskType); }
};

}  // namespace Kovra::Verivi::DailyTaskSystem
