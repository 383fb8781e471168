#pragma once

#include "ai/aim/TakeAimHuman2.h"

namespace Kovra::Verivi {

// The two-move placement's values, then a first aim off the shot's angle and corrective pulls onto it.
class TakeAimHuman4 : public TakeAimHuman2 {
public:
    Range angleError, adjustCount, adjustAngle, adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
