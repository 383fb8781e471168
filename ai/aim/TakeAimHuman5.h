#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// Aimed at a wrong angle from a wrong (but free) spot, held, withdrawn, the striker moved onto its spot, aimed again and corrected onto the angle.
class TakeAimHuman5 : public TakeAimProfile {
public:
    Range waitBeforeMove, moveTime;
    Engine::AnimationCurve curveMove;
    Range moveError, waitBeforeSwipe, swipeTime;
    Engine::AnimationCurve curveSwipe;
    Range angleError, waitBeforeSwipeEnd, waitBeforeSecondMove, moveTimeSecond;
    Engine::AnimationCurve curveMoveSecond;
    Range adjustCount, adjustAngle, adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
