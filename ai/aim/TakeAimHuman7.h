#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// As the wrong-spot re-aim with a wrong power in place of the wrong angle, corrected onto the power.
class TakeAimHuman7 : public TakeAimProfile {
public:
    Range waitBeforeMove, moveTime;
    Engine::AnimationCurve curveMove;
    Range moveError, waitBeforeSwipe, swipeTime;
    Engine::AnimationCurve curveSwipe;
    Range powerError, waitBeforeSwipeEnd, waitBeforeSecondMove, moveTimeSecond;
    Engine::AnimationCurve curveMoveSecond;
    Range adjustCount, adjustPower, adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
