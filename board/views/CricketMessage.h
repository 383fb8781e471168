/*
 * Turns a side's role into the three banner texts and a shown flag; hiding clears only the flag,
 * so the texts of the last call stay in place.
 */
#pragma once

#include <string>

#include "board/match/PlayerTeam.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// The cricket role banner shown when a side starts its innings.
class CricketMessage : public Engine::Component {
public:
    std::string title;
    std::string role;
    std::string goal;
    bool isShown = false;

    virtual void ShowView(TeamType teamType) {
        title = "You are";
        if (teamType == TeamType::BOWLING) {
            role = "Bowler";
            goal = "to Get All Pucks to Win";
        } else {
            // Any team type other than BOWLING lands here.
            role = "Batsman";
            goal = "To Score More Runs";
        }
        isShown = true;
    }
    virtual void HideView() { isShown = false; }
};

}  // namespace Kovra::Verivi
