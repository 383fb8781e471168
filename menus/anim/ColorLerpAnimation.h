#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

// Blinks a world sprite: it fades out in steps, rests hidden, fades back in, and again while the
// blink is on. Both halves write the alpha of the sprite's own material colour, so the sprite is
// hidden exactly while that alpha is low.
class ColorLerpAnimation : public Engine::Component {
public:
    static constexpr float STEP_SECONDS = 0.05f;
    static constexpr float ALPHA_STEP = 0.05f;
    static constexpr float HIDDEN_SECONDS = 0.5f;

    Engine::Ref<Engine::SpriteRenderer> sprite;
    // The material colour last written.
    Engine::Color c;
    bool _isAnimate = false;

    // Starts a blink (a running one is not ended).
    void StartAnimation();
    // Ends every blink; the alpha stays where it was.
    void StopAnimation();

protected:
    void Start() override;

private:
    void SetAlpha(float alpha);
    Engine::Routine Blink();
};
