#pragma once

#include <string>

#include "board/views/PucksPointInfoPanel.h"
#include "hud/TimedText.h"

namespace Kovra::Verivi {

// The free-style point values of white, black and king coins, read from the running variant.
class PointValuesView : public PucksPointInfoPanel {
public:
    TimedText label;

    void ShowView() override;
    void HideView() override;
    std::string Line() const;

protected:
    void OnDestroy() override;
};

}  // namespace Kovra::Verivi
