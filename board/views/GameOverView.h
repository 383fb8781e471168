#pragma once

#include "board/match/IMatchHost.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

class PlayerTeam;

// The end of a match as the rules drive it: the winner banner, and the game-over screen shown 4 s
// later.
class GameOverView : public Engine::Component {
public:
    bool isShown = false;
    PlayerTeam* winnerTeam = nullptr;

    // Opens once per match; a second call while it is open, or a call with no match, changes nothing.
    virtual void ShowView(PlayerTeam* winner) {
        if (isShown || IMatchHost::Mode() == nullptr) return;
        isShown = true;
        winnerTeam = winner;
    }
    virtual void HideView() { isShown = false; }
    // Run by the feedback queue's winner entry.
    virtual void ShowWinnerBanner(PlayerTeam* winner, bool isMeWin) {
        (void)winner;
        (void)isMeWin;
    }
};

}  // namespace Kovra::Verivi
