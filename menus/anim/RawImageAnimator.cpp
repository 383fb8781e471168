/*
 * Blends window position and size linearly; the value is not clamped, so 1.5 overshoots the
 * largest window.
 */
#include "menus/anim/RawImageAnimator.h"

void RawImageAnimator::SetValues(float value) {
    if (!image) return;
    const Engine::Vector2 pos = minPos + (maxPos - minPos) * value;
    const Engine::Vector2 size = minScale + (maxScale - minScale) * value;
    image->uvRect = {pos.x, pos.y, size.x, size.y};
}
