#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"

// The turn-time warning: a red overlay that blinks faster and stronger as the shown time runs out,
// and hides itself when that time has passed, on game time.
class TimeLeftAnimation : public Engine::Component {
public:
    // Blink progress per second at low and at full urgency.
    Engine::Vector2 speed{1.0f, 1.0f};
    // The overlay's alpha at blink curve 0 and 1, at low urgency and at full urgency.
    Engine::Vector2 minValue;
    Engine::Vector2 maxValue;
    // The remaining time being shown, in seconds.
    float time = 0.0f;
    Engine::Ref<Engine::CanvasGroup> redFlow;
    Engine::AnimationCurve blinkCurve;
    // Urgency by the elapsed share of `time`.
    Engine::AnimationCurve overTimeCurve;
    // Read by callers so as not to show twice.
    bool isShown = false;
    float i = 0.0f;
    float totalTime = 0.0f;
    float mappedTime = 0.0f;

    void Show(float remainingTime);
    void Hide();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
