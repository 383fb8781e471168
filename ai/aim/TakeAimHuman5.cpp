#include "ai/aim/TakeAimHuman5.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman5::Read(AIAssetReader& reader) {
    waitBeforeMove = reader.WaitRange("waitBeforeMove");
    moveTime = reader.TimeRange("moveTime");
    curveMove = reader.Curve("curveMove");
    moveError = reader.Range("moveError");
    waitBeforeSwipe = reader.WaitRange("waitBeforeSwipe");
    swipeTime = reader.TimeRange("swipeTime");
    curveSwipe = reader.Curve("curveSwipe");
    angleError = reader.Range("angleError");
    waitBeforeSwipeEnd = reader.WaitRange("waitBeforeSwipeEnd");
    waitBeforeSecondMove = reader.WaitRange("waitBeforeSecondMove");
    moveTimeSecond = reader.TimeRange("moveTimeSecond");
    curveMoveSecond = reader.Curve("curveMoveSecond");
    adjustCount = reader.Range("adjustCount");
    adjustAngle = reader.Range("adjustAngle");
    adjustTime = reader.TimeRange("adjustTime");
    curveAdjust = reader.Curve("curveAdjust");
    waitBetweenAdjust = reader.WaitRange("waitBetweenAdjust");
}

Engine::Routine TakeAimHuman5::Sequence() {
    co_await Wait(waitBeforeMove);
    const Engine::Vector3 from = StrikerPosition();
    const Engine::Vector3 wrong = WrongFreeSpot(GetRandom(moveError));
    co_await Slide(from, wrong, moveTime, curveMove);
    co_await Wait(waitBeforeSwipe);
    const float wrongAngle = shot.angle + GetRandom(angleError);
    co_await AimFromAnywhere(wrongAngle, shot.power, swipeTime, curveSwipe);
    ReAim reAim{wrong, wrongAngle, shot.power, waitBeforeSwipeEnd, swipeTime, curveSwipe,
                waitBeforeSecondMove, moveTimeSecond, curveMoveSecond};
    co_await WithdrawAndReAim(std::move(reAim));
    Corrections corrections{adjustCount, adjustAngle, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await CorrectAngle(wrongAngle, std::move(corrections));
    DragOver();
    RaiseOnComplete();
}

}  // namespace Kovra::Verivi
