#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// The plain placement, a first aim off the shot's angle, then small corrective pulls onto it.
class TakeAimHuman3 : public TakeAimProfile {
public:
    Range waitBeforeMove;
    Range moveTime;
    Engine::AnimationCurve curveMove;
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
