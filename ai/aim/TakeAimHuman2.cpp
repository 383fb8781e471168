#include "ai/aim/TakeAimHuman2.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman2::Read(AIAssetReader& reader) {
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
}

Engine::Routine TakeAimHuman2::Sequence() {
    co_await Wait(waitBeforeMove);
    // Named first: a braced temporary in a co_await argument is destroyed twice by some compilers.
    TwoMoves placement{moveError, moveTime, curveMove, waitBeforeSecondMove, moveTimeSecond, curveMoveSecond};
    co_await PlaceInTwoMoves(std::move(placement));
    co_await Wait(waitBeforeSwipe);
    co_await AimFromAnywhere(shot.angle, shot.power, swipeTime, curveSwipe);
    DragOver();
    RaiseOnComplete();
}

}  // namespace Kovra::Verivi
