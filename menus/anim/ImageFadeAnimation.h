#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Image.h"

// Fades an image's alpha between two values along a curve, on game time; a new fade replaces the
// running one at once.
class ImageFadeAnimation : public Engine::Component {
public:
    // Seconds a fade takes.
    float fadeSpeed = 1.0f;
    Engine::Ref<Engine::UI::Image> image;
    // The alpha when faded out (x) and in (y).
    Engine::Vector2 alphaRange{0.0f, 1.0f};
    Engine::AnimationCurve curve;
    // The colour last applied.
    Engine::Color imageColor;
    Engine::RoutineHandle alphaAnimation;

    void AnimateIn();
    void AnimateOut();
    void Animate(float start, float end);
    // The alpha at once; the colour stays.
    void SetAlpha(float a);

private:
    void ApplyAlpha(float start, float end, float t);
    Engine::Routine Fade(float start, float end);
};
