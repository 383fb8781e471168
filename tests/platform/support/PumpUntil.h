#pragma once

#include <chrono>
#include <thread>

#include "engine/app/MainThreadQueue.h"

namespace PlatformTest {

// Drains the main-thread queue until `done` holds or 10 s pass: the answers come from sockets.
template <class F>
bool PumpUntil(F done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Engine::MainThreadQueue::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace PlatformTest
