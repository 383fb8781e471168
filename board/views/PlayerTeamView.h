#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

class PlayerTeam;

// A side's panel on the match screen: what the board, the players and the match flow drive of it.
class PlayerTeamView : public Engine::Component {
public:
    PlayerTeam* team = nullptr;  // the side bound at the match start
    float timer = 1.0f;  // the current player's turn ring, the part left
    bool isTurnRingShown = false;
    bool isKingFirstFeedbackActive = false;

    // Binds the panel to a side at the match start.
    virtual void Init(PlayerTeam* playerTeam) { team = playerTeam; }
    // The same for a restored match.
    virtual void ReInit(PlayerTeam* playerTeam) { team = playerTeam; }
    virtual void InitPlayerXPLevels() {}
    virtual void SetTurnStart(int playerIndex) {
        (void)playerIndex;
        isTurnRingShown = true;
        timer = 1.0f;
    }
    virtual void ShowTurnChangeAnimation(int playerIndex) { (void)playerIndex; }
    virtual void SetTurnEnd() {}
    // Hides the current player's turn ring; used when the turn passes.
    virtual void SetTurnEndModified() { isTurnRingShown = false; }
    virtual void SetBorderAsDeactive() {}
    // The current player's turn ring shows the part `val` (0 to 1) of the turn left.
    virtual void SetTimer(float val) { timer = val; }
    virtual void SetActivePocketKingFirstFeedback(bool isActive) { isKingFirstFeedbackActive = isActive; }
    virtual void UpdatePoints(int score, int totalScore) {
        (void)score;
        (void)totalScore;
    }
    virtual void SetKingData() {}
    // Counts the shown number of pocketed coins to the side's count in the running variant.
    virtual void UpdateScore() {}
    // The quick-chat message or emote with that id in the slot's speech bubble.
    virtual void ShowMessage(int messageIndex, int playerSlot) {
        (void)messageIndex;
        (void)playerSlot;
    }
    virtual void ShowEmoji(int emojiIndex, int playerSlot) {
        (void)emojiIndex;
        (void)playerSlot;
    }
};

}  // namespace Kovra::Verivi
