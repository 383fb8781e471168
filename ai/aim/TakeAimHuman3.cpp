#include "ai/aim/TakeAimHuman3.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman3::Read(AIAssetReader& reader) {
    waitBeforeMove = reader.WaitRange("waitBeforeMove");
    moveTime = reader.TimeRange("moveTime");
    curveMove = reader.Curve("curveMove");
    waitBeforeSwipe = reader.WaitRange("waitBeforeSwipe");
    swipeTime = reader.TimeRange("swipeTime");
    curveSwipe = reader.Curve("curveSwipe");
    angleError = reader.Range("angleError");
    adjustCount = reader.Range("adjustCount");
    adjustAngle = reader.Range("adjustAngle");
    adjustTime = reader.TimeRange("adjustTime");
    curveAdjust = reader.Curve("curveAdjust");
    waitBetweenAdjust = reader.WaitRange("waitBetweenAdjust");
}

Engine::Routine TakeAimHuman3::Sequence() {
    co_await Wait(waitBeforeMove);
    co_await Slide(StrikerPosition(), shot.strikerPos, moveTime, curveMove);
    co_await Wait(waitBeforeSwipe);
    const float wrongAngle = shot.angle + GetRandom(angleError);
    co_await AimFromAnywhere(wrongAngle, shot.power, swipeTime, curveSwipe);
    Corrections corrections{adjustCount, adjustAngle, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await CorrectAngle(wrongAngle, std::move(corrections));
    DragOver();
    RaiseOnComplete();
}

}  // namespace Kovra::Verivi
