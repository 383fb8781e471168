/*
 * Brings the markers in through one coroutine that sets size and number before each entry
 * animation; a new start or a reset stops the running one first, so a stale run cannot overwrite
 * markers.
 */
#include "board/views/HoleObjectIntroAnimation.h"

#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

void HoleObjectIntroAnimation::AnimateIn(int multiplier, float delay) {
    if (running_.IsRunning()) StopCoroutine(running_);
    index.fill(multiplier);
    running_ = StartCoroutine(Intro(delay));
}

void HoleObjectIntroAnimation::ResetAnimation() {
    if (running_.IsRunning()) StopCoroutine(running_);
    index.fill(1);
    for (const Engine::Ref<HoleObjectAnimations>& marker : holeObjectAnimations) {
        if (marker) marker->SetIndex(1);
    }
}

Engine::Routine HoleObjectIntroAnimation::Intro(float delay) {
    for (std::size_t i = 0; i < holeObjectAnimations.size(); ++i) {
        if (const Engine::Ref<HoleObjectAnimations>& marker = holeObjectAnimations[i]) {
            marker->size = size;
            marker->SetIndex(index[i]);
            marker->PlayInAnimation();
        }
        // Empty slots wait too: with a delay of 0.2 the fourth marker comes about 0.6 s after the
        // start.
        co_await Engine::WaitForSeconds{delay};
    }
}

}  // namespace Kovra::Verivi
