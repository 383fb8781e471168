/*
 * Places the striker in one slide, then swings onto the shot's angle with a power off by
 * powerError and pulls it onto the shot's power.
 */
#include "ai/aim/TakeAimHuman6.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman6::Read(AIAssetReader& reader) {
    TakeAimHuman1::Read(reader);
    ReadFields(reader,
               {{"powerError", &powerError}, {"adjustCount", &adjustCount},
                {"adjustPowerVal", &adjustPowerVal}, {"adjustTime", &adjustTime}, {"waitBetweenAdjust", &waitBetweenAdjust}},
               {{"curveAdjust", &curveAdjust}});
}

Engine::Routine TakeAimHuman6::Sequence() {
    co_await Wait(waitBeforeMove);
    co_await Slide(StrikerPosition(), shot.strikerPos, moveTime, curveMove);
    Corrections corrections{adjustCount, adjustPowerVal, adjustTime, waitBetweenAdjust, curveAdjust};
    // Off::POWER makes powerError and adjustPowerVal offsets added to the shot's power, not to its
    // angle.
    co_await AimOffThenCorrect(Off::POWER, waitBeforeSwipe, powerError, swipeTime, curveSwipe, std::move(corrections));
    Finish();
}

}  // namespace Kovra::Verivi
