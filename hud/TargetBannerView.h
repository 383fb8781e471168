#pragma once

#include "board/views/CricketTargetAnimation.h"
#include "hud/TimedText.h"

namespace Kovra::Verivi {

// The innings-change banner: the first innings' score and the target, while the banner runs.
class TargetBannerView : public CricketTargetAnimation {
public:
    TimedText label;

protected:
    void Update() override;
};

}  // namespace Kovra::Verivi
