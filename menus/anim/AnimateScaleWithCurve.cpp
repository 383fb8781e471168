/*
 * Moves the object's scale between startSize and endSize as the progress i runs through the curve.
 * Stop only disables the component; the disable hook then restores the resting scale and zeroes
 * the progress.
 */
#include "menus/anim/AnimateScaleWithCurve.h"

#include "engine/time/Time.h"
#include "menus/anim/PassProgress.h"

void AnimateScaleWithCurve::Awake() { me = transform(); }

void AnimateScaleWithCurve::Animate() {
    setEnabled(true);
    if (me) me->setLocalScale(startSize);
}

void AnimateScaleWithCurve::Stop() { setEnabled(false); }

void AnimateScaleWithCurve::Reset() {
    if (me) me->setLocalScale(onDisableSize);
    i = 0.0f;
}

void AnimateScaleWithCurve::SetProfile(int profileIndex) {
    if (profileIndex < 0 || profileIndex >= static_cast<int>(scaleAnimationProfiles.size())) return;
    const auto& profile = scaleAnimationProfiles[static_cast<std::size_t>(profileIndex)];
    // The cast assigns just the preset part, leaving the progress, the stop flag and the preset
    // list as they were.
    if (profile) static_cast<ScaleAnimationProfiles&>(*this) = *profile;
}

void AnimateScaleWithCurve::Update() {
    if (stop) return;
    if (PassProgress::Advance(i, Engine::Time::unscaledDeltaTime() * speed)) {
        // The blend is not clamped: from 1 to 1.2, a curve value of 0.5 gives 1.1 and a value
        // above 1 goes past endSize.
        if (me) me->setLocalScale(startSize + (endSize - startSize) * animationCurve.Evaluate(i));
        return;
    }
    if (!useLoop) PassProgress::EndWithoutLoop(*this, disableScriptAfterAnimation, stop);
}

void AnimateScaleWithCurve::OnDisable() { Reset(); }
