#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// The cricket scoreboard of the match screen: runs, wickets, balls played and the last six balls.
class CricketScore : public Engine::Component {
public:
    static constexpr std::size_t LAST_BALLS_SHOWN = 6;

    // The ball symbols shown, oldest first; never more than six.
    std::vector<std::string> lastSixBalls;
    int runs = 0;
    int wickets = 0;
    int ballsPlayed = 0;
    bool isShown = false;

    virtual void ShowView() { isShown = true; }
    virtual void HideView() { isShown = false; }
    virtual void UpdateScore(int runsValue, int wicketsValue, int ballsPlayedValue) {
        runs = runsValue;
        wickets = wicketsValue;
        ballsPlayed = ballsPlayedValue;
    }
    // A seventh symbol pushes the oldest one out.
    virtual void UpdateLastSixBalls(const std::string& lastBall) {
        if (lastSixBalls.size() >= LAST_BALLS_SHOWN) lastSixBalls.erase(lastSixBalls.begin());
        lastSixBalls.push_back(lastBall);
    }
    // A rejoin adopts the stored results; a longer record than six keeps the newest six.
    virtual void SetRejoinScore(const std::vector<std::string>& balls) {
        const std::size_t from = balls.size() > LAST_BALLS_SHOWN ? balls.size() - LAST_BALLS_SHOWN : 0;
        lastSixBalls.assign(balls.begin() + static_cast<std::ptrdiff_t>(from), balls.end());
    }
};

}  // namespace Kovra::Verivi
