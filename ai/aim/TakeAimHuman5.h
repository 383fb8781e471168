#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// Aimed at a wrong angle from a wrong (but free) spot, held, withdrawn, the striker moved onto its spot, aimed again and corrected onto the angle.
class TakeAimHuman5 : public TakeAimProfile {
public:
    Range waitBeforeMove;
    Range moveTime;
    Engine::AnimationCurve curveMove;
    Range moveError;
    Range waitBeforeSwipe;
    Range swipeTime;
    Engine::AnimationCurve curveSwipe;
    Range angleError;
    Range waitBeforeSwipeEnd;
    Range waitBeforeSecondMove;
    Range moveTimeSecond;
    Engine::AnimationCurve curveMoveSecond;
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
