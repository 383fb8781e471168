/*
 * Colours the turn ring every frame and empties it after a turn. HideView only records where the
 * drain starts; Update advances it and, one frame after it is complete, lets EndDrain restore the
 * resting look. ShowView and disabling both cancel a drain.
 */
#include "hud/TurnIndicator.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Kovra::Verivi {

void TurnIndicator::ShowView() {
    draining_ = false;
    if (fillGlow) fillGlow->gameObject()->SetActive(true);
    if (turnIndicatorImage) turnIndicatorImage->setFillAmount(1.0f);
    if (fillGlow) fillGlow->Fill(1.0f);
    targetColor = {0, 1, 0, 1};
}

void TurnIndicator::HideView() {
    if (!gameObject()->activeInHierarchy()) return;
    draining_ = true;
    drainProgress_ = 0.0f;
    drainFrom_ = turnIndicatorImage ? turnIndicatorImage->fillAmount() : 0.0f;
}

void TurnIndicator::Update() {
    tempTimer += Engine::Time::deltaTime();
    // Ending comes before Colour, so the refilled ring gets its resting colour in the same frame.
    if (draining_ && drainProgress_ >= 1.0f) EndDrain();
    Colour();
    // The drain's opacity is laid over the frame's colour, so it governs while it runs.
    if (draining_) Drain();
}

void TurnIndicator::OnDisable() { draining_ = false; }

void TurnIndicator::Colour() {
    if (!turnIndicatorImage) return;
    if (turnIndicatorImage->fillAmount() > LOW_FILL) {
        targetColor = {0, 1, 0, 0.5f};
    } else {
        const float cycle = tempTimer * BLINKS_PER_SECOND;
        // Only the fraction of the cycle reaches the curve: 3.25 reads it at 0.25, so every blink
        // repeats the same shape.
        targetColor = {1, 0, 0, animationCurve.Evaluate(cycle - std::floor(cycle))};
    }
    turnIndicatorImage->color = targetColor;
}

// The waiting side's ring rests full, green and half seen, without its glow.
void TurnIndicator::EndDrain() {
    draining_ = false;
    if (turnIndicatorImage) turnIndicatorImage->setFillAmount(1.0f);
    if (fillGlow) {
        fillGlow->Fill(1.0f);
        fillGlow->gameObject()->SetActive(false);
    }
}

void TurnIndicator::Drain() {
    drainProgress_ += Engine::Time::deltaTime() / DRAIN_SECONDS;
    const float p = Engine::Mathf::Clamp01(drainProgress_);
    // A ring that stood at 0.6 shows a fill of 0.3 and an opacity of 0.5 halfway through.
    const float fill = drainFrom_ + (0.0f - drainFrom_) * p;
    if (turnIndicatorImage) {
        turnIndicatorImage->color.a = 1.0f - p;
        turnIndicatorImage->setFillAmount(fill);
    }
    if (fillGlow) fillGlow->Fill(fill);
}

}  // namespace Kovra::Verivi
