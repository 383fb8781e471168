/*
 * Joins the placement in two slides with a first aim off by angleError that is then corrected, so
 * both the striker and the line can miss before they settle.
 */
#include "ai/aim/TakeAimHuman4.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman4::Read(AIAssetReader& reader) {
    TakeAimHuman2::Read(reader);
    ReadFields(reader,
               {{"angleError", &angleError}, {"adjustCount", &adjustCount},
                {"adjustAngle", &adjustAngle}, {"adjustTime", &adjustTime}, {"waitBetweenAdjust", &waitBetweenAdjust}},
               {{"curveAdjust", &curveAdjust}});
}

Engine::Routine TakeAimHuman4::Sequence() {
    co_await Wait(waitBeforeMove);
    // Named first: a braced temporary in a co_await argument is destroyed twice by some compilers.
    TwoMoves placement{moveError, moveTime, curveMove, waitBeforeSecondMove, moveTimeSecond, curveMoveSecond};
    co_await PlaceInTwoMoves(std::move(placement));
    Corrections corrections{adjustCount, adjustAngle, adjustTime, waitBetweenAdjust, curveAdjust};
    // waitBeforeSwipe is handed over, not awaited here, because AimOffThenCorrect waits first; a
    // Wait before this call would pause twice.
    co_await AimOffThenCorrect(Off::ANGLE, waitBeforeSwipe, angleError, swipeTime, curveSwipe, std::move(corrections));
    Finish();
}

}  // namespace Kovra::Verivi
