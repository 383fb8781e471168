#include "ai/aim/TakeAimHuman6.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman6::Read(AIAssetReader& reader) {
    ReadFields(reader, {{"waitBeforeMove", &waitBeforeMove}, {"moveTime", &moveTime},
                        {"waitBeforeSwipe", &waitBeforeSwipe}, {"swipeTime", &swipeTime},
                        {"powerError", &powerError}, {"adjustCount", &adjustCount},
                        {"adjustPowerVal", &adjustPowerVal}, {"adjustTime", &adjustTime},
                        {"waitBetweenAdjust", &waitBetweenAdjust}},
               {{"curveMove", &curveMove}, {"curveSwipe", &curveSwipe}, {"curveAdjust", &curveAdjust}});
}

Engine::Routine TakeAimHuman6::Sequence() {
    co_await Wait(waitBeforeMove);
    co_await Slide(StrikerPosition(), shot.strikerPos, moveTime, curveMove);
    Corrections corrections{adjustCount, adjustPowerVal, adjustTime, waitBetweenAdjust, curveAdjust};
    co_await AimOffThenCorrect(Off::POWER, waitBeforeSwipe, powerError, swipeTime, curveSwipe, std::move(corrections));
    Finish();
}

}  // namespace Kovra::Verivi
