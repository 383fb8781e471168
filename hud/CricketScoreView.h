#pragma once

#include <string>

#include "board/views/CricketScore.h"
#include "hud/TimedText.h"

namespace Kovra::Verivi {

// The cricket scoreboard: "runs/wickets", the balls played and the last six balls, on one line.
class CricketScoreView : public CricketScore {
public:
    TimedText label;

    void ShowView() override;
    void HideView() override;
    void UpdateScore(int runsValue, int wicketsValue, int ballsPlayedValue) override;
    void UpdateLastSixBalls(const std::string& lastBall) override;
    void SetRejoinScore(const std::vector<std::string>& balls) override;
    // The line as drawn.
    std::string Line() const;

private:
    void Redraw();
};

}  // namespace Kovra::Verivi
