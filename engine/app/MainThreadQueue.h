#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Where worker threads (HTTP, services, audio) hand results to the game: posted work runs on the
// main thread in step 1 of the next frame, in the order it was posted.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next frame.
    static void Drain();
    static std::size_t PendingCount();
};

}  // namespace Engine
