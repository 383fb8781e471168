#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// The two-move placement, then a first aim off the shot's angle and corrective pulls onto it.
class TakeAimHuman4 : public TakeAimProfile {
public:
    Range waitBeforeMove, moveTime;
    Engine::AnimationCurve curveMove;
    Range moveError, waitBeforeSecondMove, moveTimeSecond;
    Engine::AnimationCurve curveMoveSecond;
    Range waitBeforeSwipe, swipeTime;
    Engine::AnimationCurve curveSwipe;
    Range angleError, adjustCount, adjustAngle, adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
