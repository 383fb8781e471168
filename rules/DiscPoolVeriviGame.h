#pragma once

#include <string>
#include <vector>

#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

class PlayerTeam;

// The race without a king: each side owns white (A) or black (B), and the first side with all its
// coins credited wins, whoever pocketed them. A king that drops is neither credited nor put back.
class DiscPoolVeriviGame : public BaseVeriviGame {
public:

    DiscPoolVeriviGame() : BaseVeriviGame(VeriviGame::DISC_POOL) {}

    // The snapshot being restored.
    RejoinGameData discPoolVeriviGameRejoinData;

    std::string GetName() override { return "POOL DISK"; }
    bool IsPuckSpriteChange() const override { return true; }
    // No cover is ever owed.
    bool IsKingCoverDone() override { return true; }
    VeriviGame GetVeriviGameType() override { return VeriviGame::DISC_POOL; }
    void RejoinInit(BaseGameMode* gameMode) override;
    // No side ever owes or makes a cover here, whatever the sides hold.
    std::vector<TeamData> GetTeamData() override;
    VeriviGameData GetVeriviGameData() override;
    // The common shot record, with the king always written as dropped.
    ShotInfoData GetShotInfoData();
    // The common restore, keeping the record read; then every panel shows its restored coins.
    void SetRejoinGameData(const std::string& text) override;
    void SetShotInfoData();
    // Minus the debt while the side owes fouls; otherwise its credited coins.
    int GetCoinCount(PlayerTeam* team) override;
    void OnTurnResume() override {}
    void OnTurnEnd() override;
    void ShowPlayerCoinTypeFeedback(int coinIndex) override;

    // The turn passes unless a coin of the shooter's colour dropped without a striker foul.
    bool IsChangeTurn();
    void RulesForStrikerPocketed();
    bool CheckForGameOver();
    bool IsWin(PlayerTeam* team);
};

}  // namespace Kovra::Verivi
