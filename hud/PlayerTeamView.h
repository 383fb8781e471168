#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// A side's panel on the match screen: what the board and the players drive of it.
class PlayerTeamView : public Engine::Component {
public:
    virtual void SetTurnStart(int playerIndex) { (void)playerIndex; }
    virtual void ShowTurnChangeAnimation(int playerIndex) { (void)playerIndex; }
    virtual void SetTurnEnd() {}
    virtual void SetBorderAsDeactive() {}
    virtual void UpdatePoints(int score, int totalScore) {
        (void)score;
        (void)totalScore;
    }
    virtual void SetKingData() {}
    virtual void ShowMessage(int messageIndex, int playerSlot) {
        (void)messageIndex;
        (void)playerSlot;
    }
};

}  // namespace Kovra::Verivi
