#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// An aim at a shot the bot then thinks better of: placed, aimed, held and withdrawn to no power, with no touch shown.
class TakeAimHumanConfused : public TakeAimProfile {
public:
    Range waitBeforeMove, moveTime;
    Engine::AnimationCurve curveMove;
    Range waitBeforeSwipe, swipeTime;
    Engine::AnimationCurve curveSwipe;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
