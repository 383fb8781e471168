#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

// Buttons that take turns: the current one grows in, stays for a turn and shrinks out while the
// next one grows in. Turns are game time; growing and shrinking are real time. The current button
// is kept across activations, so the turns go on where they left off.
class ButtonSwitchAnimation : public Engine::Component {
public:
    static constexpr float TURN_SECONDS = 3.0f;

    std::vector<Engine::Ref<Engine::GameObject>> _buttons;
    Engine::AnimationCurve _scaleCurve;
    // Real seconds of a grow or a shrink.
    float scaleSpeed = 1.0f;
    int i = 0;

protected:
    void OnEnable() override;

private:
    bool AnyButtonShown() const;
    Engine::Routine Switching();
    Engine::Routine ScaleButton(Engine::Ref<Engine::GameObject> button, float from, float to);
};
