#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/TestApp.h"

namespace NetTest {

// Frames until `done` holds or `seconds` of wall time pass: the answers come from real sockets.
inline bool StepUntilReal(Testing::TestApp& app, const std::function<bool()>& done, double seconds = 10.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        app.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Frames for `seconds` of wall time.
inline void StepFor(Testing::TestApp& app, double seconds) {
    StepUntilReal(app, [] { return false; }, seconds);
}

}  // namespace NetTest
