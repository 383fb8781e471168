#pragma once

#include "board/views/CricketMessage.h"
#include "hud/TimedText.h"

namespace Kovra::Verivi {

// The role banner at an innings start ("You are Batsman / To Score More Runs"), for the 3 s of the
// role popup that opens it.
class CricketRoleView : public CricketMessage {
public:
    static constexpr float SHOW_TIME = 3.0f;
    TimedText label;

    void ShowView(TeamType teamType) override;
    void HideView() override;

protected:
    void Update() override;
};

}  // namespace Kovra::Verivi
