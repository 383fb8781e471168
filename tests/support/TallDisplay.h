#pragma once

#include <sys/types.h>

#include <string>

namespace Testing {

// A private X server whose screen holds a whole 1080 × 1920 window, for the window tests that show
// the game at its full size: a shared test display is usually smaller, and the pointer cannot
// reach past its edge. It takes a free display number, listens on no network, and this process
// (and what it starts, such as xdotool) uses it until the object goes.
class TallDisplay {
public:
    TallDisplay();
    ~TallDisplay();
    TallDisplay(const TallDisplay&) = delete;
    TallDisplay& operator=(const TallDisplay&) = delete;

    // Why the server could not be started, or empty.
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string error_;
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace Testing
