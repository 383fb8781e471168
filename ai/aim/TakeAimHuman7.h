#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// As the wrong-spot re-aim with a wrong power in place of the wrong angle, corrected onto the power.
class TakeAimHuman7 : public TakeAimProfile {
public:
    Range waitBeforeMove;
    Range moveTime;
    Engine::AnimationCurve curveMove;
    Range moveError;
    Range waitBeforeSwipe;
    Range swipeTime;
    Engine::AnimationCurve curveSwipe;
    Range powerError;
    Range waitBeforeSwipeEnd;
    Range waitBeforeSecondMove;
    Range moveTimeSecond;
    Engine::AnimationCurve curveMoveSecond;
    Range adjustCount;
    Range adjustPower;
    Range adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
