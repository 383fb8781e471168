#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "menus/anim/FillDirection.h"

// The common progress bar: filling moves one edge of a rectangle instead of stretching its image,
// so the bar shows exactly the filled share of its full length.
class UIPerfectFill : public Engine::Component {
public:
    // How far the moving edge travels between empty and full.
    float totalWidth = 1.0f;
    float fill = 0.0f;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // The rectangle on the same object when none is set.
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector2 offset;
    // The edge's offset when full.
    float zero = 0.0f;
    // The sign that turns the far edge's offset inwards.
    float minusOne = -1.0f;

    // `fill` is clamped to 0..1.
    void Fill(float value);

protected:
    void Awake() override;

private:
    void TakeRectangle();
};
