#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

// A preset of a scale pulse that AnimateScaleWithCurve::SetProfile copies into the component.
struct ScaleAnimationProfiles {
    Engine::Vector3 startSize;
    Engine::Vector3 endSize;
    float speed = 1.0f;
    Engine::AnimationCurve animationCurve;
    bool useLoop = false;
    Engine::Vector3 onDisableSize = Engine::Vector3::one();
    bool disableScriptAfterAnimation = true;
};
