#pragma once

#include "core/NeighbourCalls.h"

namespace Kovra {

// Local notifications; the channel and schedule come with the notification service.
class LocalNotificationHandler {
public:
    LocalNotificationHandler() = delete;

    static void Init() { Verivi::NeighbourCalls::Note("LocalNotificationHandler.Init"); }
};

}  // namespace Kovra
