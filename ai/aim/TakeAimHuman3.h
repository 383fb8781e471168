#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// The plain placement, a first aim off the shot's angle, then small corrective pulls onto it.
class TakeAimHuman3 : public TakeAimProfile {
public:
    Range waitBeforeMove, moveTime;
    Engine::AnimationCurve curveMove;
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
