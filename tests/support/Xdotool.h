#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/TestApp.h"

namespace Testing {

// xdotool, for window tests that act on the real window as a person would.
class Xdotool {
public:
    // Starts xdotool with fixed arguments (no shell); its pid, or -1 when it cannot be started.
    static pid_t Start(const std::vector<std::string>& args);
    // Steps frames of 1/60 s while xdotool works, so the window keeps taking its events, then ten
    // more; xdotool's exit status, or -1 when it did not end normally.
    static int RunWhile(TestApp& app, pid_t pid);
};

}  // namespace Testing
