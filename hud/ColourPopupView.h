#pragma once

#include "board/views/CoinBlackOrWhitePopUp.h"
#include "hud/TimedText.h"

namespace Kovra::Verivi {

// Tells the local side its coin colour at the match start, for the 3 s of the role popup.
class ColourPopupView : public CoinBlackOrWhitePopUp {
public:
    static constexpr float SHOW_TIME = 3.0f;
    TimedText label;

    void ShowView(int index, bool canHide) override;

protected:
    void OnDestroy() override;
    void Update() override;
};

}  // namespace Kovra::Verivi
