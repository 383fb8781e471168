/*
 * Shows a ball count for a set time, plays the closing clip if the animator has it, then hides.
 */
#include "hud/feedback/RemainingBalls.h"

#include "engine/anim/Animation.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

void RemainingBalls::ShowView(int count, float waitTime) {
    if (remainingBallsCount) remainingBallsCount->text = std::to_string(count);
    BaseView::ShowView();
    // Stops the previous timer, which would otherwise hide the new count early.
    StopAllCoroutines();
    StartCoroutine(Run(waitTime));
}

Engine::Routine RemainingBalls::Run(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    float closing = 0.0f;
    if (animator && animator->HasState(outAnimationClip)) {
        animator->Play(outAnimationClip);
        closing = animator->ClipLength(outAnimationClip);
    }
    // Without a clip the view hides at once.
    if (closing > 0.0f) co_await Engine::WaitForSeconds{closing};
    HideView();
}

}  // namespace Kovra::Verivi
