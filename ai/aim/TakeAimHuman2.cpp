/*
 * Places the striker in two slides, the first ending off the shot's spot by moveError, then draws
 * the aim in one swing onto the shot's angle and power.
 */
#include "ai/aim/TakeAimHuman2.h"

#include "ai/AIAssetReader.h"

#include <utility>

namespace Kovra::Verivi {

void TakeAimHuman2::Read(AIAssetReader& reader) {
    ReadFields(reader, {{"waitBeforeMove", &waitBeforeMove}, {"moveTime", &moveTime}, {"moveError", &moveError},
                        {"waitBeforeSecondMove", &waitBeforeSecondMove}, {"moveTimeSecond", &moveTimeSecond},
                        {"waitBeforeSwipe", &waitBeforeSwipe}, {"swipeTime", &swipeTime}},
               {{"curveMove", &curveMove}, {"curveMoveSecond", &curveMoveSecond}, {"curveSwipe", &curveSwipe}});
}

Engine::Routine TakeAimHuman2::Sequence() {
    co_await Wait(waitBeforeMove);
    // Named first: a braced temporary in a co_await argument is destroyed twice by some compilers.
    TwoMoves placement{moveError, moveTime, curveMove, waitBeforeSecondMove, moveTimeSecond, curveMoveSecond};
    // moveError is a share of the way, not a distance: 1 is the spot itself, 0.8 stops short and
    // 1.2 goes past.
    co_await PlaceInTwoMoves(std::move(placement));
    co_await Wait(waitBeforeSwipe);
    co_await AimFromAnywhere(shot.angle, shot.power, swipeTime, curveSwipe);
    Finish();
}

}  // namespace Kovra::Verivi
