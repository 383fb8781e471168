#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/RawImage.h"

// Moves and resizes the texture window of a raw image along a curve, driven by the frame update
// while enabled, on game time; `speed` is a rate (passes per second).
class RawImageOffsetAnimation : public Engine::Component {
public:
    // The raw image on the same object when none is set at creation.
    Engine::Ref<Engine::RawImage> rawImage;
    // From and to values of the window's x, y, width and height.
    Engine::Vector2 xOffset;
    Engine::Vector2 yOffset;
    Engine::Vector2 xScale;
    Engine::Vector2 yScale;
    float speed = 1.0f;
    Engine::AnimationCurve animationCurve;
    bool useLoop = false;
    // The progress shown while disabled.
    float onDisableValue = 1.0f;
    bool disableScriptAfterAnimation = true;
    // Raised at the end of each pass that does not loop.
    Engine::Event<> afterAnimaton;
    float i = 0.0f;
    // Set at the end of a pass that neither loops nor disables; never cleared.
    bool stop = false;
    Engine::Rect uvRect;

    // Enables the component, showing progress 0.
    void Animate();
    void Stop();
    void Reset();
    void ApplyRect(float value);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};
