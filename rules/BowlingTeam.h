#pragma once

#include "rules/CricketTeam.h"

namespace Kovra::Verivi {

// A ball played by the bowling side: wickets with the black pucks; a pocketed striker is a no ball.
class BowlingTeam : public CricketTeam {
public:
    static constexpr float HINT_POPUP_TIME = 2.0f;

    void AddLastBall() override;
    bool IsChangeTurn() override;
    void RulesForStrikerPocketed() override;
    void RulesForPocketedCoins() override;
    void OnTurnStart() override;
};

}  // namespace Kovra::Verivi
