/*
 * Each update advances the progress `i`, and ApplyRect maps it through the curve to a texture
 * window. Animate and Stop switch the component on and off. Switching off leads to OnDisable,
 * which shows onDisableValue and returns the progress to 0, so the next run starts from the
 * beginning.
 */
#include "menus/anim/RawImageOffsetAnimation.h"

#include "engine/time/Time.h"
#include "menus/anim/PassProgress.h"

void RawImageOffsetAnimation::Awake() {
    if (!rawImage) rawImage = GetComponent<Engine::RawImage>();
}

void RawImageOffsetAnimation::Animate() {
    setEnabled(true);
    ApplyRect(0.0f);
}

void RawImageOffsetAnimation::Stop() { setEnabled(false); }

void RawImageOffsetAnimation::Reset() {
    ApplyRect(onDisableValue);
    i = 0.0f;
}

void RawImageOffsetAnimation::ApplyRect(float value) {
    const float c = animationCurve.Evaluate(value);
    uvRect = {xOffset.x + (xOffset.y - xOffset.x) * c, yOffset.x + (yOffset.y - yOffset.x) * c,
              xScale.x + (xScale.y - xScale.x) * c, yScale.x + (yScale.y - yScale.x) * c};
    if (rawImage) rawImage->uvRect = uvRect;
}

void RawImageOffsetAnimation::Update() {
    if (stop) return;
    // True means the pass is still under way; false is handled as its end.
    if (PassProgress::Advance(i, Engine::Time::deltaTime() * speed)) {
        ApplyRect(i);
        return;
    }
    if (useLoop) return;
    PassProgress::EndWithoutLoop(*this, disableScriptAfterAnimation, stop);
    afterAnimaton.Raise();
}

void RawImageOffsetAnimation::OnDisable() { Reset(); }
