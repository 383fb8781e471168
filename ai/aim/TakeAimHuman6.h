#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// The plain placement, a first aim with a wrong power, then corrective pulls onto the power.
class TakeAimHuman6 : public TakeAimProfile {
public:
    Range waitBeforeMove, moveTime;
    Engine::AnimationCurve curveMove;
    Range waitBeforeSwipe, swipeTime;
    Engine::AnimationCurve curveSwipe;
    Range powerError, adjustCount, adjustPowerVal, adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
