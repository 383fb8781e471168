#pragma once

#include <string>
#include <vector>

#include "board/match/CoinCountInfo.h"
#include "rules/BaseVeriviGame.h"
#include "rules/TotalPointsInfo.h"

// The target score of the match is the base's `totalPoints`, which the board's points foul reads.

namespace Kovra::Verivi {

// The points race: either side may pocket coins of either colour and scores them, the king scores
// once covered, and the first side to reach the target wins (the higher score when the board is
// cleared first). Pocketing the last coin while the king is still on the board is a foul.
class FreeStyleVeriviGame : public BaseVeriviGame {
public:
    FreeStyleVeriviGame();

    int blackPoint = 10;
    int whitePoint = 20;
    int kingPoint = 50;
    std::vector<TotalPointsInfo> totalPointsInfos;
    std::vector<CoinCountInfo> coinPositionInfos;

    std::string GetName() override { return "FREE STYLE"; }
    void Init(BaseGameMode* gameMode) override;
    void RejoinInit(BaseGameMode* gameMode) override;
    VeriviGame GetVeriviGameType() override { return VeriviGame::FREE_STYLE; }
    int GetCoinCount(PlayerTeam* team) override;
    void OnTurnResume() override;
    void OnTurnStart() override;
    void OnTurnEnd() override;
    const CoinPosition* GetCoinPositionFor(int coinCount) const override;
    // Takes the snapshot's puck count and its target first; after the common restore every panel
    // counts up to its restored points and shows its cover.
    void SetRejoinGameData(const std::string& text) override;
    void ShowPlayerCoinTypeFeedback(int coinIndex) override;

    // The target for the room's puck count.
    void OnModeSelect() override;
    int GetPuckPoints(CoinType coinType) const override;

    bool IsChangeTurn();
    void RulesForStrikerPocketed();
    // Only the king is left on the board.
    bool CheckForKingFoul();
    void RulesForKingFoul();
    void RulesForCoveringQueen();
    void RulesForKingPocketed();
    void OnKingCoverDone();
    // One coin and the king are left on the board.
    bool CheckIfOnlyKingAndCoinLeft();
    bool CheckForGameOver();

private:
    void ShowKingFirstHintIfDue();
};

}  // namespace Kovra::Verivi
