#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/log/CallSite.h"

namespace Engine {

// Where worker threads (HTTP, services, audio) hand results to the game: posted work runs on the
// main thread in step 1 of the next frame, in the order it was posted.
//
// Posted work is the edge between the game and whatever the outside world sent (a server's answer,
// a file), so an exception that escapes one piece of work is logged with the place that posted it
// and that piece alone is dropped; the rest of the queue and the game go on.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work, CallSite from = {});
    // Runs everything posted so far; work posted while draining waits for the next frame.
    static void Drain();
    static std::size_t PendingCount();
};

}  // namespace Engine
