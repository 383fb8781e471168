/*
 * Places the striker in one slide, swings to an angle off by angleError, then pulls the line onto
 * the shot's angle.
 */
#include "ai/aim/TakeAimHuman3.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman3::Read(AIAssetReader& reader) {
    // The sequence below also uses the base's waits, times and curves, so both reads are needed to
    // fill it.
    TakeAimHuman1::Read(reader);
    ReadFields(reader,
               {{"angleError", &angleError}, {"adjustCount", &adjustCount},
                {"adjustAngle", &adjustAngle}, {"adjustTime", &adjustTime}, {"waitBetweenAdjust", &waitBetweenAdjust}},
               {{"curveAdjust", &curveAdjust}});
}

Engine::Routine TakeAimHuman3::Sequence() {
    co_await Wait(waitBeforeMove);
    co_await Slide(StrikerPosition(), shot.strikerPos, moveTime, curveMove);
    Corrections corrections{adjustCount, adjustAngle, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await AimOffThenCorrect(Off::ANGLE, waitBeforeSwipe, angleError, swipeTime, curveSwipe, std::move(corrections));
    Finish();
}

}  // namespace Kovra::Verivi
