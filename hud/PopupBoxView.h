#pragma once

#include <string>

#include "board/views/PopupGameplayMassage.h"
#include "hud/TimedText.h"

namespace Kovra::Verivi {

// The short message in the centre of the board ("Failed to cover !", the cricket hints), shown for
// 2 s; a row of puck icons is written as the puck it stands for between the two texts.
class PopupBoxView : public PopupGameplayMassage {
public:
    static constexpr float SHOW_TIME = 2.0f;
    TimedText label;

    void ShowView(int row, const std::string& textBefore, const std::string& textAfter) override;
    void ShowView(const std::string& msg) override;
    void HideView() override;

protected:
    void Update() override;
};

}  // namespace Kovra::Verivi
