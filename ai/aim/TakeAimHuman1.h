#pragma once

#include "ai/aim/TakeAimProfile.h"

namespace Kovra::Verivi {

// The plain aim: the striker slid onto its spot, then the line swung in from anywhere onto the shot.
class TakeAimHuman1 : public TakeAimProfile {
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
