/*
 * Aims with a wrong power from a wrong free spot, withdraws, moves the striker to the shot's spot
 * and repeats that power there before correcting it. Each swing ends on the shot's own angle.
 */
#include "ai/aim/TakeAimHuman7.h"

#include "ai/AIAssetReader.h"

#include <utility>
#include "engine/math/Mathf.h"

namespace Kovra::Verivi {

void TakeAimHuman7::Read(AIAssetReader& reader) {
    ReadFields(reader, {{"waitBeforeMove", &waitBeforeMove}, {"moveTime", &moveTime}, {"moveError", &moveError},
                        {"waitBeforeSwipe", &waitBeforeSwipe}, {"swipeTime", &swipeTime},
                        {"powerError", &powerError}, {"waitBeforeSwipeEnd", &waitBeforeSwipeEnd},
                        {"waitBeforeSecondMove", &waitBeforeSecondMove}, {"moveTimeSecond", &moveTimeSecond},
                        {"adjustCount", &adjustCount}, {"adjustPower", &adjustPower}, {"adjustTime", &adjustTime},
                        {"waitBetweenAdjust", &waitBetweenAdjust}},
               {{"curveMove", &curveMove}, {"curveSwipe", &curveSwipe}, {"curveMoveSecond", &curveMoveSecond},
                {"curveAdjust", &curveAdjust}});
}

Engine::Routine TakeAimHuman7::Sequence() {
    co_await Wait(waitBeforeMove);
    Engine::Vector3 wrong;
    co_await PlaceOnFreeWrongSpot(moveError, moveTime, curveMove, &wrong);
    co_await Wait(waitBeforeSwipe);
    // Clamped here because the same number serves the first aim, the second aim and the start of
    // the corrections. A shot power of 0.9 with an error of 0.3 gives 1, and the corrections then
    // start from 1, not 1.2.
    const float wrongPower = Engine::Mathf::Clamp01(shot.power + GetRandom(powerError));
    co_await AimFromAnywhere(shot.angle, wrongPower, swipeTime, curveSwipe);
    ReAim reAim{wrong, shot.angle, wrongPower, waitBeforeSwipeEnd, swipeTime, curveSwipe,
                waitBeforeSecondMove, moveTimeSecond, curveMoveSecond};
    co_await WithdrawAndReAim(std::move(reAim));
    Corrections corrections{adjustCount, adjustPower, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await CorrectPower(wrongPower, std::move(corrections));
    Finish();
}

}  // namespace Kovra::Verivi
