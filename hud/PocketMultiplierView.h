#pragma once

#include "board/views/HoleObjectIntroAnimation.h"
#include "hud/TimedText.h"

namespace Kovra::Verivi {

// The pockets' multiplier while it is above 1 ("Pockets x2").
class PocketMultiplierView : public HoleObjectIntroAnimation {
public:
    TimedText label;
    int multiplier = 1;

    void AnimateIn(int value, float delay) override;
    void ResetAnimation() override;
};

}  // namespace Kovra::Verivi
