#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// The daily-task progress banner: shows the pending progress banners one after another.
class TaskProgressNudge : public Engine::Component {
public:
    int notificationRuns = 0;

    virtual void StartNotifications() { ++notificationRuns; }
};

}  // namespace Kovra::Verivi
