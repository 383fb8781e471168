#pragma once

#include <functional>

#include "board/views/PopUpType.h"

namespace Kovra::Verivi {

// One entry of the feedback queue.
struct PopUpAction {
    PopUpType popUpType = PopUpType::Role;
    // Opens the feedback when the entry runs.
    std::function<void()> action;
    // The entry's time was added to the next turn's start delay.
    bool stopTime = false;
    // Seconds of game time the queue waits after calling the action.
    float timeTakenByAction = 0.0f;
};

}  // namespace Kovra::Verivi
