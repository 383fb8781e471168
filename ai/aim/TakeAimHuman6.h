#pragma once

#include "ai/aim/TakeAimHuman1.h"

namespace Kovra::Verivi {

// The plain aim's values, its first swing with a wrong power, then corrective pulls onto the power.
class TakeAimHuman6 : public TakeAimHuman1 {
public:
    Range powerError, adjustCount, adjustPowerVal, adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
