/*
 * Turns the elapsed share of the shown time into an overlay alpha. Each Update takes the urgency
 * from that share, speeds the blink by it and blends between two alpha ranges. Show stores the
 * time first; an activation then zeroes the counters through OnEnable.
 */
#include "menus/anim/TimeLeftAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void TimeLeftAnimation::Show(float remainingTime) {
    isShown = true;
    time = remainingTime;
    gameObject()->SetActive(true);
}

void TimeLeftAnimation::Hide() {
    isShown = false;
    gameObject()->SetActive(false);
}

void TimeLeftAnimation::OnEnable() {
    i = 0.0f;
    totalTime = 0.0f;
}

void TimeLeftAnimation::OnDisable() {
    if (redFlow) redFlow->alpha = 0.0f;
}

void TimeLeftAnimation::Update() {
    const float dt = Engine::Time::deltaTime();
    // Nothing left to show counts as fully elapsed, not as 0 ÷ 0.
    mappedTime = time > 0.0f ? totalTime / time : 1.0f;
    totalTime += dt;
    const float u = Engine::Mathf::Clamp01(overTimeCurve.Evaluate(mappedTime));
    i += dt * (speed.x + (speed.y - speed.x) * u);
    if (i < 1.0f) {
        const float b = Engine::Mathf::Clamp01(blinkCurve.Evaluate(i));
        const float low = minValue.x + (minValue.y - minValue.x) * b;
        const float high = maxValue.x + (maxValue.y - maxValue.x) * b;
        // With low at 0.1, high at 0.7 and an urgency of 0.5 the alpha is 0.4.
        if (redFlow) redFlow->alpha = low + (high - low) * u;
    } else {
        i = 0.0f;
    }
    // Deactivating runs OnDisable, which clears the alpha.
    if (totalTime >= time) Hide();
}
