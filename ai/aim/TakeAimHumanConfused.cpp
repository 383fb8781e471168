#include "ai/aim/TakeAimHumanConfused.h"


namespace Kovra::Verivi {

Engine::Routine TakeAimHumanConfused::Sequence() {
    // No touch is shown: the aim is abandoned and another animation aims the shot really played.
    co_await Wait(waitBeforeMove);
    co_await Move(StrikerPosition(), shot.strikerPos, moveTime, curveMove);
    co_await Wait(waitBeforeSwipe);
    co_await Swing(GetRandom(0.0f, 360.0f), shot.angle, 0.0f, shot.power, swipeTime, curveSwipe);
    co_await Wait(waitBeforeSwipe);
    co_await Swing(shot.angle, shot.angle, shot.power, 0.0f, swipeTime, curveSwipe);
    RaiseOnComplete();
}

}  // namespace Kovra::Verivi
