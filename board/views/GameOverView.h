#pragma once

#include "board/match/IMatchHost.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

class PlayerTeam;

// The game-over screen of a match.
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
};

}  // namespace Kovra::Verivi
