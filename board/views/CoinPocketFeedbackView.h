#pragma once

#include <functional>

#include "core/CoinType.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

class Coin;
class PlayerTeamView;

// What the board calls of the in-game view that flies puck icons between the board and the panels.
class CoinPocketFeedbackView : public Engine::Component {
public:
    // Flies the coin type's icon from the side panel's coin icon to a board point, then calls back
    // with true.
    virtual void Show(CoinType coinType, PlayerTeamView* fromView, Engine::Vector3 toWorldPos,
                      std::function<void(bool)> onComplete) = 0;
    // The same from a board point.
    virtual void Show(CoinType coinType, Engine::Vector3 fromWorldPos, Engine::Vector3 toWorldPos,
                      std::function<void(bool)> onComplete) = 0;
    // Flies a pocketed puck's icon from its board position to the side's panel.
    virtual void Show(Coin* coin, Engine::Vector3 position, PlayerTeamView* view) {
        (void)coin;
        (void)position;
        (void)view;
    }
    // The cricket feedback of a pocketed puck at its board position.
    virtual void Show(Coin* coin, Engine::Vector3 position) {
        (void)coin;
        (void)position;
    }
    // Gives the icons of the type's pool the puck sprite of that index.
    virtual void SetCoinSprite(CoinType type, int coinIndex) = 0;
};

}  // namespace Kovra::Verivi
