/*
 * Fades a sprite out and in by writing its material's alpha in timed steps. StartAnimation raises
 * the flag and runs Blink, which tests it only between whole cycles; StopAnimation also stops the
 * routine, so a blink can end mid-fade.
 */
#include "menus/anim/ColorLerpAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"

namespace {
// Whole steps from 1 down to 0 and back, so the alphas land on 0 and 1 exactly.
constexpr int kSteps = 20;
}  // namespace

void ColorLerpAnimation::Start() {
    _isAnimate = false;
    // Red, green and blue are read once here, and every later SetAlpha writes them back.
    if (sprite) c = sprite->material().color();
    SetAlpha(0.0f);
}

void ColorLerpAnimation::SetAlpha(float alpha) {
    c.a = alpha;
    if (sprite) sprite->material().setColor(c);
}

void ColorLerpAnimation::StartAnimation() {
    _isAnimate = true;
    StartCoroutine(Blink());
}

void ColorLerpAnimation::StopAnimation() {
    _isAnimate = false;
    StopAllCoroutines();
}

Engine::Routine ColorLerpAnimation::Blink() {
    while (_isAnimate) {
        for (int k = kSteps; k >= 0; --k) {
            // Step 13 gives alpha 0.65.
            SetAlpha(static_cast<float>(k) * ALPHA_STEP);
            co_await Engine::WaitForSeconds{STEP_SECONDS};
        }
        if (sprite) sprite->gameObject()->SetActive(true);
        co_await Engine::WaitForSeconds{HIDDEN_SECONDS};
        // Starts at 1 because alpha 0 is already showing.
        for (int k = 1; k <= kSteps; ++k) {
            SetAlpha(static_cast<float>(k) * ALPHA_STEP);
            co_await Engine::WaitForSeconds{STEP_SECONDS};
        }
        co_await Engine::NextFrame{};
    }
}
