#include "menus/anim/AnimateScaleWithCurve.h"

#include "engine/time/Time.h"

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
    if (!profile) return;
    startSize = profile->startSize;
    endSize = profile->endSize;
    speed = profile->speed;
    animationCurve = profile->animationCurve;
    useLoop = profile->useLoop;
    onDisableSize = profile->onDisableSize;
    disableScriptAfterAnimation = profile->disableScriptAfterAnimation;
}

void AnimateScaleWithCurve::Update() {
    if (stop) return;
    i += Engine::Time::unscaledDeltaTime() * speed;
    if (i < 1.0f) {
        if (me) me->setLocalScale(startSize + (endSize - startSize) * animationCurve.Evaluate(i));
        return;
    }
    i = 0.0f;
    if (useLoop) return;
    if (disableScriptAfterAnimation) {
        setEnabled(false);
    } else {
        stop = true;
    }
}

void AnimateScaleWithCurve::OnDisable() { Reset(); }
