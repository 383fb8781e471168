#pragma once

#include "ai/aim/TakeAimHuman1.h"

namespace Kovra::Verivi {

// The plain aim's values, its first swing off the shot's angle, then small corrective pulls onto it.
class TakeAimHuman3 : public TakeAimHuman1 {
public:
    Range angleError, adjustCount, adjustAngle, adjustTime;
    Engine::AnimationCurve curveAdjust;
    Range waitBetweenAdjust;

    void Read(AIAssetReader& reader) override;

protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
