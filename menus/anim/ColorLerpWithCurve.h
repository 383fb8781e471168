#pragma once

#include "engine/anim/Gradient.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

// Colours the image on its object along a gradient, driven by the frame update while enabled, on
// game time; `speed` is a rate (passes per second). A pass that neither loops nor disables the
// component ends by deactivating the whole object.
class ColorLerpWithCurve : public Engine::Component {
public:
    Engine::Gradient colors;
    float speed = 1.0f;
    // Progress to a position on the gradient.
    Engine::AnimationCurve animationCurve;
    bool useLoop = false;
    // The curve input of the colour shown while disabled.
    float onDisableColorPosition = 0.0f;
    bool disableScriptAfterAnimation = false;
    // Taken from the same object at each activation.
    Engine::Ref<Engine::UI::Image> myImage;
    float i = 0.0f;

    void Animate();
    void Reset();
    void SetColorOnPos(float pos);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
