/*
 * Slides the striker from where it stands to the shot's spot, then draws the aim in one swing,
 * with a drawn pause before each.
 */
#include "ai/aim/TakeAimHuman1.h"

#include "ai/AIAssetReader.h"

namespace Kovra::Verivi {

void TakeAimHuman1::Read(AIAssetReader& reader) {
    ReadFields(reader, {{"waitBeforeMove", &waitBeforeMove}, {"moveTime", &moveTime},
                        {"waitBeforeSwipe", &waitBeforeSwipe}, {"swipeTime", &swipeTime}},
               {{"curveMove", &curveMove}, {"curveSwipe", &curveSwipe}});
}

Engine::Routine TakeAimHuman1::Sequence() {
    co_await Wait(waitBeforeMove);
    co_await Slide(StrikerPosition(), shot.strikerPos, moveTime, curveMove);
    co_await Wait(waitBeforeSwipe);
    // AimFromAnywhere opens the drag that Finish closes, so the two calls belong together.
    co_await AimFromAnywhere(shot.angle, shot.power, swipeTime, curveSwipe);
    Finish();
}

}  // namespace Kovra::Verivi
