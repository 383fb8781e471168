#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Image.h"

namespace Kovra::Verivi {

// Sweeps the colour of a UI image (or of a world sprite) from a start to an end colour once per
// cycle and jumps back, endlessly until stopped, on game time.
class UIImageColorLerpAnimation : public Engine::Component {
public:
    // Drive the world sprite instead of the UI image.
    bool isSpriteRendAnim = false;
    Engine::Ref<Engine::UI::Image> animationImage;
    Engine::Ref<Engine::SpriteRenderer> animationSprite;
    // Seconds per cycle.
    float animationTime = 1.0f;
    Engine::Color animationStartColor = Engine::Color::white();
    Engine::Color animationEndColor = Engine::Color::white();
    Engine::AnimationCurve animationCurve;
    // Play on every activation.
    bool isOnEnable = false;

    // Starts a cycle only when none is held.
    void PlayAnimation();
    // Ends the cycle and puts the start colour back.
    void StopAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetColor(Engine::Color color);
    Engine::Routine Cycle();

    Engine::RoutineHandle cycle_;
};

}  // namespace Kovra::Verivi
