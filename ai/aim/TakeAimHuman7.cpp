#include "ai/aim/TakeAimHuman7.h"

#include "ai/AIAssetReader.h"

#include <utility>
#include "engine/math/Mathf.h"

namespace Kovra::Verivi {

void TakeAimHuman7::Read(AIAssetReader& reader) {
    waitBeforeMove = reader.WaitRange("waitBeforeMove");
    moveTime = reader.TimeRange("moveTime");
    curveMove = reader.Curve("curveMove");
    moveError = reader.Range("moveError");
    waitBeforeSwipe = reader.WaitRange("waitBeforeSwipe");
    swipeTime = reader.TimeRange("swipeTime");
    curveSwipe = reader.Curve("curveSwipe");
    powerError = reader.Range("powerError");
    waitBeforeSwipeEnd = reader.WaitRange("waitBeforeSwipeEnd");
    waitBeforeSecondMove = reader.WaitRange("waitBeforeSecondMove");
    moveTimeSecond = reader.TimeRange("moveTimeSecond");
    curveMoveSecond = reader.Curve("curveMoveSecond");
    adjustCount = reader.Range("adjustCount");
    adjustPower = reader.Range("adjustPower");
    adjustTime = reader.TimeRange("adjustTime");
    curveAdjust = reader.Curve("curveAdjust");
    waitBetweenAdjust = reader.WaitRange("waitBetweenAdjust");
}

Engine::Routine TakeAimHuman7::Sequence() {
    co_await Wait(waitBeforeMove);
    const Engine::Vector3 from = StrikerPosition();
    const Engine::Vector3 wrong = WrongFreeSpot(GetRandom(moveError));
    co_await Slide(from, wrong, moveTime, curveMove);
    co_await Wait(waitBeforeSwipe);
    const float wrongPower = Engine::Mathf::Clamp01(shot.power + GetRandom(powerError));
    co_await AimFromAnywhere(shot.angle, wrongPower, swipeTime, curveSwipe);
    ReAim reAim{wrong, shot.angle, wrongPower, waitBeforeSwipeEnd, swipeTime, curveSwipe,
                waitBeforeSecondMove, moveTimeSecond, curveMoveSecond};
    co_await WithdrawAndReAim(std::move(reAim));
    Corrections corrections{adjustCount, adjustPower, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await CorrectPower(wrongPower, std::move(corrections));
    DragOver();
    RaiseOnComplete();
}

}  // namespace Kovra::Verivi
