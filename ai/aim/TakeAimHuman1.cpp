#include "ai/aim/TakeAimHuman1.h"

#include "ai/AIAssetReader.h"

namespace Kovra::Verivi {

void TakeAimHuman1::Read(AIAssetReader& reader) {
    waitBeforeMove = reader.WaitRange("waitBeforeMove");
    moveTime = reader.TimeRange("moveTime");
    curveMove = reader.Curve("curveMove");
    waitBeforeSwipe = reader.WaitRange("waitBeforeSwipe");
    swipeTime = reader.TimeRange("swipeTime");
    curveSwipe = reader.Curve("curveSwipe");
}

Engine::Routine TakeAimHuman1::Sequence() {
    co_await Wait(waitBeforeMove);
    co_await Slide(StrikerPosition(), shot.strikerPos, moveTime, curveMove);
    co_await Wait(waitBeforeSwipe);
    co_await AimFromAnywhere(shot.angle, shot.power, swipeTime, curveSwipe);
    DragOver();
    RaiseOnComplete();
}

}  // namespace Kovra::Verivi
