#pragma once

#include "rules/CricketTeam.h"

namespace Kovra::Verivi {

// A ball played by the batting side: runs with the white pucks and the king; a pocketed striker is
// a hit wicket.
class BattingTeam : public CricketTeam {
public:
    static constexpr float WICKET_POPUP_TIME = 1.0f;
    static constexpr float HINT_POPUP_TIME = 2.0f;

    void AddLastBall() override;
    bool IsChangeTurn() override;
    void RulesForStrikerPocketed() override;
    void RulesForPocketedCoins() override;
    void OnTurnStart() override;
    void OnTurnEnd() override;

private:
    void HitWicketFeedback();
};

}  // namespace Kovra::Verivi
