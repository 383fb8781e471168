#pragma once

#include <string>

namespace Kovra::Verivi {

class Coin;
class CricketVeriviGame;
class PlayerTeam;
class ShotInfo;

// The judgement of one cricket ball for the role of the side that plays it. The running totals live
// in the sides: the batting side's score is its runs, the bowling side's the wickets it has taken.
class CricketTeam {
public:
    static constexpr int NO_BALL_RUNS = 5;

    virtual ~CricketTeam() = default;

    ShotInfo* shotInfo = nullptr;  // the ball being judged; set at each turn start
    PlayerTeam* bowlingPlayerTeam = nullptr;
    PlayerTeam* battingPlayerTeam = nullptr;
    CricketVeriviGame* cricketVeriviGame = nullptr;
    int currentBallRuns = 0;
    int currentBallWickets = 0;

    void Init(PlayerTeam* bowlingTeam, PlayerTeam* battingTeam);

    virtual void AddLastBall() {}
    virtual bool IsChangeTurn() { return true; }
    // The white pucks and the king of the ball go back on the board.
    virtual void RulesForStrikerPocketed();
    // Black pucks are wickets for the bowling side, white pucks and the king runs for the batting side.
    virtual void RulesForPocketedCoins();
    // Ends the innings or the match when its wickets or balls are used up, or the target is reached.
    virtual bool CheckForInningOver();
    virtual void OnTurnStart() {}
    virtual void OnTurnEnd();

    // Counts the ball and adds its runs and wickets to the sides and the scoreboard.
    void UpdateScore();
    void UpdateLastBall(const std::string& lastBall);
    // The pucks credited to the batting side go back on the board.
    void ResetCoins();

protected:
    static Coin* CoinById(int id);
    // The run value of the pocketed kings of the ball.
    int PocketedKingRuns() const;
};

}  // namespace Kovra::Verivi
