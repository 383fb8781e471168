/*
 * Slides the striker to a free spot off its own and swings to a wrong angle, then withdraws, moves
 * the striker to the shot's spot and draws the same wrong angle again. Only then do the
 * corrections bring the angle in.
 */
#include "ai/aim/TakeAimHuman5.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman5::Read(AIAssetReader& reader) {
    ReadFields(reader, {{"waitBeforeMove", &waitBeforeMove}, {"moveTime", &moveTime}, {"moveError", &moveError},
                        {"waitBeforeSwipe", &waitBeforeSwipe}, {"swipeTime", &swipeTime},
                        {"angleError", &angleError}, {"waitBeforeSwipeEnd", &waitBeforeSwipeEnd},
                        {"waitBeforeSecondMove", &waitBeforeSecondMove}, {"moveTimeSecond", &moveTimeSecond},
                        {"adjustCount", &adjustCount}, {"adjustAngle", &adjustAngle}, {"adjustTime", &adjustTime},
                        {"waitBetweenAdjust", &waitBetweenAdjust}},
               {{"curveMove", &curveMove}, {"curveSwipe", &curveSwipe}, {"curveMoveSecond", &curveMoveSecond},
                {"curveAdjust", &curveAdjust}});
}

Engine::Routine TakeAimHuman5::Sequence() {
    co_await Wait(waitBeforeMove);
    // Lives in this coroutine's frame, so the pointer passed to the slide stays valid while the
    // routine is suspended.
    Engine::Vector3 wrong;
    co_await PlaceOnFreeWrongSpot(moveError, moveTime, curveMove, &wrong);
    co_await Wait(waitBeforeSwipe);
    // Drawn once and shared by the first aim, the second aim and the start of the corrections, so
    // the line doesn't jump between them.
    const float wrongAngle = shot.angle + GetRandom(angleError);
    co_await AimFromAnywhere(wrongAngle, shot.power, swipeTime, curveSwipe);
    ReAim reAim{wrong, wrongAngle, shot.power, waitBeforeSwipeEnd, swipeTime, curveSwipe,
                waitBeforeSecondMove, moveTimeSecond, curveMoveSecond};
    co_await WithdrawAndReAim(std::move(reAim));
    Corrections corrections{adjustCount, adjustAngle, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await CorrectAngle(wrongAngle, std::move(corrections));
    Finish();
}

}  // namespace Kovra::Verivi
