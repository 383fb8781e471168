/*
 * Takes the graphic's material at activation and writes the strength into it each frame, if there
 * is one.
 */
#include "menus/anim/UIGrayScaleController.h"

#include "engine/ui/Graphic.h"

namespace UIEffects {

void UIGrayScaleController::OnEnable() {
    const auto* graphic = GetComponent<Engine::Graphic>();
    mat = graphic != nullptr ? graphic->material : nullptr;
}

void UIGrayScaleController::Update() {
    if (mat) mat->SetFloat(PROPERTY, strength);
}

}  // namespace UIEffects
