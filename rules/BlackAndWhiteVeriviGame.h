#pragma once

#include <string>
#include <vector>

#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

class BasePlayer;
class PlayerTeam;

// The classic variant: each side owns white (A) or black (B) and must pocket all its coins; the
// king has to be covered (pocketed, then followed by a coin of the shooter's colour) before a side
// may pocket its last coin. Everything the rules need lives in the sides and players: the side's
// credited coins, its foul debt and cover, and the player's owed cover (`isCoveringQueen`).
class BlackAndWhiteVeriviGame : public BaseVeriviGame {
public:
    static constexpr float SMALL_MESSAGE_TIME = 2.0f;
    static constexpr float COLOUR_FEEDBACK_TIME = 3.0f;

    BlackAndWhiteVeriviGame() { veriviGame = VeriviGame::BLACK_AND_WHITE; }

    std::string GetName() override { return "VERIVI"; }
    bool IsPuckSpriteChange() const override { return true; }
    VeriviGame GetVeriviGameType() override { return VeriviGame::BLACK_AND_WHITE; }
    // The common restore, then every panel shows its restored coins.
    void SetRejoinGameData(const std::string& text) override;
    // Minus the debt while the side owes fouls; otherwise its credited coins without a covered king.
    int GetCoinCount(PlayerTeam* team) override;
    void OnTurnResume() override;
    void OnTurnStart() override;
    void OnTurnEnd() override;
    void ShowPlayerCoinTypeFeedback(int coinIndex) override;

    // Judged before any coin of the shot is credited.
    bool IsChangeTurn();
    void RulesForStrikerPocketed();
    // Settles the cover a player owes for a king it pocketed on its previous shot.
    void RulesForCoveringQueen();
    void RulesForKingPocketed();
    void OnKingCoverDone();
    // Ends the match through the game mode when a side has won or the shooter has lost.
    bool CheckForGameOver();
    bool IsWin(PlayerTeam* team, bool isKingCoverDone, bool isOurTurn);
    bool IsLoose(PlayerTeam* team, bool isKingCoverDone, bool isOurTurn);

private:
    BasePlayer* CurrentPlayer() const;
    // The side has had a coin credited and owes no foul: a king it pockets waits for one cover coin.
    static bool IsReadyForKing(const PlayerTeam& team);
    // Failed cover and early king messages are for the person whose side shot, or for both
    // players on one phone.
    bool IsFeedbackForThisPhone() const;
    void ShowKingFirstHintIfNeeded();
};

}  // namespace Kovra::Verivi
