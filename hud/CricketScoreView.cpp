/*
 * Passes each score change to the base class first, then rebuilds the whole line from the base's
 * fields, so the label holds no score of its own.
 */
#include "hud/CricketScoreView.h"

namespace Kovra::Verivi {

void CricketScoreView::ShowView() {
    CricketScore::ShowView();
    Redraw();
}

void CricketScoreView::HideView() {
    CricketScore::HideView();
    label.Hide();
}

void CricketScoreView::UpdateScore(int runsValue, int wicketsValue, int ballsPlayedValue) {
    CricketScore::UpdateScore(runsValue, wicketsValue, ballsPlayedValue);
    Redraw();
}

void CricketScoreView::UpdateLastSixBalls(const std::string& lastBall) {
    CricketScore::UpdateLastSixBalls(lastBall);
    Redraw();
}

void CricketScoreView::SetRejoinScore(const std::vector<std::string>& balls) {
    CricketScore::SetRejoinScore(balls);
    Redraw();
}

std::string CricketScoreView::Line() const {
    // 45 runs, 2 wickets and 18 balls start the line as "45/2   Balls 18".
    std::string line = std::to_string(runs) + "/" + std::to_string(wickets) + "   Balls " + std::to_string(ballsPlayed);
    if (!lastSixBalls.empty()) {
        line += "   ";
        for (const std::string& ball : lastSixBalls) line += " " + ball;
    }
    return line;
}

void CricketScoreView::Redraw() {
    // While hidden, changes reach only the base's fields.
    if (isShown) label.Show(Line(), 0.0f);
}

}  // namespace Kovra::Verivi
