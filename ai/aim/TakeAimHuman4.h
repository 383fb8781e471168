#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// The two-move placement, then a first aim off the shot's angle and corrective pulls onto it.
class TakeAimHuman4 : public TakeAimProfile {
public:
    Range waitBeforeMove;
    Range moveTime;
    Engine::AnimationCurve curveMove;
    Range moveError;
    Range waitBeforeSecondMove;
    Range moveTimeSecond;
    Engine::AnimationCurve curveMoveSecond;
    Range waitBeforeSwipe;
    Range swipeTime;
    Engine::AnimationCurve curveSwipe;
    Range angleError;
    Range adjustCount;
    Range adjustAngle;
    Range adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
