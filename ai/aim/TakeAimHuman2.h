#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// The striker first stopped short of or past its spot, wherever that lands (it may show invalid there), then nudged onto it; then the plain aim.
class TakeAimHuman2 : public TakeAimProfile {
public:
    Range waitBeforeMove, moveTime;
    Engine::AnimationCurve curveMove;
    Range moveError, waitBeforeSecondMove, moveTimeSecond;
    Engine::AnimationCurve curveMoveSecond;
    Range waitBeforeSwipe, swipeTime;
    Engine::AnimationCurve curveSwipe;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
