#include "ai/aim/TakeAimHuman4.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman4::Read(AIAssetReader& reader) {
    waitBeforeMove = reader.WaitRange("waitBeforeMove");
    moveTime = reader.TimeRange("moveTime");
    curveMove = reader.Curve("curveMove");
    moveError = reader.Range("moveError");
    waitBeforeSecondMove = reader.WaitRange("waitBeforeSecondMove");
    moveTimeSecond = reader.TimeRange("moveTimeSecond");
    curveMoveSecond = reader.Curve("curveMoveSecond");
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

Engine::Routine TakeAimHuman4::Sequence() {
    co_await Wait(waitBeforeMove);
    // Named first: a braced temporary in a co_await argument is destroyed twice by some compilers.
    TwoMoves placement{moveError, moveTime, curveMove, waitBeforeSecondMove, moveTimeSecond, curveMoveSecond};
    co_await PlaceInTwoMoves(std::move(placement));
    co_await Wait(waitBeforeSwipe);
    const float wrongAngle = shot.angle + GetRandom(angleError);
    co_await AimFromAnywhere(wrongAngle, shot.power, swipeTime, curveSwipe);
    Corrections corrections{adjustCount, adjustAngle, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await CorrectAngle(wrongAngle, std::move(corrections));
    DragOver();
    RaiseOnComplete();
}

}  // namespace Kovra::Verivi
