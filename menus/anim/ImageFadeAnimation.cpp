/*
 * Blends an image's alpha along a curve. AnimateIn and AnimateOut pass the range in opposite
 * orders to Animate, which stops the stored fade before starting another, so the two do not
 * compete.
 */
#include "menus/anim/ImageFadeAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

void ImageFadeAnimation::AnimateIn() { Animate(alphaRange.x, alphaRange.y); }

void ImageFadeAnimation::AnimateOut() { Animate(alphaRange.y, alphaRange.x); }

void ImageFadeAnimation::Animate(float start, float end) {
    StopCoroutine(alphaAnimation);
    alphaAnimation = StartCoroutine(Fade(start, end));
}

void ImageFadeAnimation::SetAlpha(float a) {
    if (image) image->color.a = a;
}

void ImageFadeAnimation::ApplyAlpha(float start, float end, float t) {
    // From 1 to 0.2, a curve value of 0.25 gives 0.8.
    imageColor.a = start + (end - start) * Engine::Mathf::Clamp01(curve.Evaluate(t));
    if (image) image->color = imageColor;
}

Engine::Routine ImageFadeAnimation::Fade(float start, float end) {
    // The colour is read once, so a tint set during the fade is overwritten.
    if (image) imageColor = image->color;
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::deltaTime() / fadeSpeed;
        ApplyAlpha(start, end, t);
        co_await Engine::NextFrame{};
    }
    ApplyAlpha(start, end, 1.0f);
}
