#pragma once

#include <optional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "menus/anim/ScaleAnimationProfiles.h"

// A scale pulse driven by the frame update while the component is enabled, on real time so that
// it keeps beating while the game is paused. `speed` is a rate: passes per second. Its first seven
// fields are those of a preset, which SetProfile copies in whole.
class AnimateScaleWithCurve : public Engine::Component, public ScaleAnimationProfiles {
public:
    // An empty entry is a preset not authored; SetProfile ignores it.
    std::vector<std::optional<ScaleAnimationProfiles>> scaleAnimationProfiles;
    Engine::Ref<Engine::Transform> me;
    float i = 0.0f;
    // Set at the end of a pass that neither loops nor disables; never cleared, so such a pulse
    // plays once in the component's life.
    bool stop = false;

    // Enables the component at its start size; the progress keeps its value.
    void Animate();
    void Stop();
    void Reset();
    void SetProfile(int profileIndex);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};
