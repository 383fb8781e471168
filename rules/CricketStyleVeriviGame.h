#pragma once

#include <string>
#include <vector>

#include "rules/BaseVeriviGame.h"
#include "rules/CricketVeriviGameRejoinData.h"
#include "rules/TotalPointsInfo.h"

namespace Kovra::Verivi {

class Coin;

// The numbered points race: each coin scores its number times the multiplier of the pocket it
// dropped into, for the side whose colour it has; the king scores for the shooter. The pockets'
// multiplier grows while a shooter keeps the turn, and a cleared colour comes back as three coins
// numbered 1 to 3.
class CricketStyleVeriviGame : public BaseVeriviGame {
public:
    static constexpr int STRIKER_FOUL_POINTS = 5;
    static constexpr int MAX_POCKET_STREAK = 2;

    CricketStyleVeriviGame();

    CricketVeriviGameRejoinData cricketStyleRejoinData;
    std::vector<TotalPointsInfo> totalPointsInfos;
    // Shots in a row in which the shooter kept the turn; the pockets play at one more than this.
    int pocketStreak = 0;

    std::string GetName() override { return "CRICKET STYLE"; }
    void Init(BaseGameMode* gameMode) override;
    void RejoinInit(BaseGameMode* gameMode) override;
    VeriviGame GetVeriviGameType() override { return VeriviGame::CRICKET_STYLE; }
    // Every coin with its points and multiplier.
    VeriviGameData GetVeriviGameData() override;
    // The cricket record, carrying the streak beside the common fields.
    std::string GetRejoinGameDataJson() override;
    // Takes the snapshot's puck count, target and streak; after the common restore (without the
    // room's aim record) every panel counts up to its restored points.
    void SetRejoinGameData(const std::string& text) override;
    void SetShotInfoData();
    int GetCoinCount(PlayerTeam* team) override;
    void OnTurnResume() override;
    void OnTurnStart() override;
    void OnTurnEnd() override;
    void ShowPlayerCoinTypeFeedback(int coinIndex) override;

    void OnModeSelect() override;
    bool IsChangeTurn();
    void RulesForStrikerPocketed();
    bool CheckForGameOver();
    void ResetCoinsIfAllPocketed();
    // No coin of the colour is on the board.
    bool AreAllCoinsPocketed(CoinType coinType);
    // Puts coins numbered 1, 2 and 3 of the side's list back on the board.
    void ResetCoins(std::vector<Coin*>& coins);

private:
    void TurnLabelsToLocalSeat();
};

}  // namespace Kovra::Verivi
