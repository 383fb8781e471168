#include "ai/aim/TakeAimHuman6.h"

#include "ai/AIAssetReader.h"

#include <utility>
#include "engine/math/Mathf.h"

namespace Kovra::Verivi {

void TakeAimHuman6::Read(AIAssetReader& reader) {
    waitBeforeMove = reader.WaitRange("waitBeforeMove");
    moveTime = reader.TimeRange("moveTime");
    curveMove = reader.Curve("curveMove");
    waitBeforeSwipe = reader.WaitRange("waitBeforeSwipe");
    swipeTime = reader.TimeRange("swipeTime");
    curveSwipe = reader.Curve("curveSwipe");
    powerError = reader.Range("powerError");
    adjustCount = reader.Range("adjustCount");
    adjustPowerVal = reader.Range("adjustPowerVal");
    adjustTime = reader.TimeRange("adjustTime");
    curveAdjust = reader.Curve("curveAdjust");
    waitBetweenAdjust = reader.WaitRange("waitBetweenAdjust");
}

Engine::Routine TakeAimHuman6::Sequence() {
    co_await Wait(waitBeforeMove);
    co_await Slide(StrikerPosition(), shot.strikerPos, moveTime, curveMove);
    co_await Wait(waitBeforeSwipe);
    const float wrongPower = shot.power + GetRandom(powerError);
    co_await AimFromAnywhere(shot.angle, Engine::Mathf::Clamp01(wrongPower), swipeTime, curveSwipe);
    // The corrections start from the unclamped power, as the finger would have pulled it.
    Corrections corrections{adjustCount, adjustPowerVal, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await CorrectPower(wrongPower, std::move(corrections));
    DragOver();
    RaiseOnComplete();
}

}  // namespace Kovra::Verivi
