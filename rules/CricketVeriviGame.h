#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/match/CoinCountInfo.h"
#include "engine/routine/Routine.h"
#include "rules/BaseVeriviGame.h"
#include "rules/BattingTeam.h"
#include "rules/BowlingTeam.h"
#include "rules/CricketVeriviGameRejoinData.h"

namespace Kovra::Verivi {

class Coin;

// The two-innings cricket game: every shot is a ball, judged by the role of the side that plays
// it; the second innings chases the first innings' runs plus one. This object owns the sequence of
// a ball, the innings change and the ball counters.
class CricketVeriviGame : public BaseVeriviGame {
public:
    static constexpr float CHANGE_INNINGS_POPUP_TIME = 5.0f;
    static constexpr float SECOND_INNINGS_START_WAIT = 2.0f;

    CricketVeriviGame();

    int wickets = 0;  // the black pucks of the room's rack
    int target = 0;   // runs the second innings must reach
    int noOfShots = 0;  // balls played in the innings
    int pocketStreak = 0;  // the batting spell's streak, 0 to 2
    std::vector<CoinCountInfo> coinPositionInfos;  // only the first entry's layout is used
    CricketVeriviGameRejoinData cricketVeriviGameRejoinData;
    std::unique_ptr<BowlingTeam> bowlingTeam;
    std::unique_ptr<BattingTeam> battingTeam;
    CricketTeam* currentTeam = nullptr;

    // A puck's runs: its pocket's multiplier times its face (Two to Ten; every other face counts 1).
    static int GetPoints(const Coin& coin);

    bool IsPuckSpriteChange() const override { return false; }
    void Init(BaseGameMode* gameMode) override;
    void RejoinInit(BaseGameMode* gameMode) override;
    VeriviGame GetVeriviGameType() override { return VeriviGame::CRICKET; }
    // Every puck with its multiplier, and the balls per innings.
    VeriviGameData GetVeriviGameData() override;
    // The whole shot record, its kings and colour flags included.
    ShotInfoData GetShotInfoData();
    // Each side with its role and picture set; no player owes a cover here.
    std::vector<TeamData> GetTeamData() override;
    // The cricket record: the innings, the chase, the ball counters, the rack and the last balls.
    std::string GetRejoinGameDataJson() override;
    // Takes the snapshot's counters, rack and innings, runs the common restore (without the room's
    // aim record) and puts the scoreboard back.
    void SetRejoinGameData(const std::string& text) override;
    void SetShotInfoData();
    int GetCoinCount(PlayerTeam* team) override;
    void OnTurnResume() override;
    void OnTurnStart() override;
    void OnTurnEnd() override;
    void PlayPocketSFX(Coin& coin) override;
    const CoinPosition* GetCoinPositionFor(int coinCount) const override;
    void ShowPlayerCoinTypeFeedback(int coinIndex) override;

    void SetTeams();
    void SetCurrentTeam();
    void ChangeInnings(int targetRuns, const std::string& finalScore);
    // Takes a wicket puck off the board, then deactivates it a frame later.
    Engine::Routine HitWicketCoroutine(Coin* coin);
    void StartHitWicket(Coin* coin);

private:
    void OnTargetShown();
    void StartTurn();
    Engine::Routine StartTurnAfterWait();
    void TurnLabelsToLocalSeat();
};

}  // namespace Kovra::Verivi
