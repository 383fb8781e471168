/*
 * Maps a 0..1 value to an edge offset and writes it to one side of the rectangle, leaving the
 * other axis as it was read.
 */
#include "menus/anim/UIPerfectFill.h"

#include "engine/math/Mathf.h"

void UIPerfectFill::Awake() { TakeRectangle(); }

void UIPerfectFill::TakeRectangle() {
    if (!rectTransform) rectTransform = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
}

void UIPerfectFill::Fill(float value) {
    TakeRectangle();
    fill = value;
    if (!rectTransform) return;
    // With totalWidth 200 and zero 0, a value of 0.25 gives 150: the edge still lies 150 short of
    // full.
    const float e = totalWidth + (zero - totalWidth) * Engine::Mathf::Clamp01(value);
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            offset = rectTransform->offsetMax();
            // With minusOne at -1 those 150 become -150, which pulls the right edge inwards.
            rectTransform->setOffsetMax({minusOne * e, offset.y});
            break;
        case FillDirection::RightToLeft:
            offset = rectTransform->offsetMin();
            rectTransform->setOffsetMin({e, offset.y});
            break;
        case FillDirection::TopToBottom:
            offset = rectTransform->offsetMin();
            rectTransform->setOffsetMin({offset.x, e});
            break;
        case FillDirection::BottomToTop:
            offset = rectTransform->offsetMax();
            rectTransform->setOffsetMax({offset.x, minusOne * e});
            break;
    }
}
