#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"

// The turn ring of a player panel: a radial fill and a glow that turns to the fill's angle.
class ProfileTimerFillGlow : public Engine::Component {
public:
    // The glow's angle in degrees at curve value 0 and at 1.
    Engine::Vector2 rotationPoints;
    Engine::Ref<Engine::UI::Image> fillImage;
    Engine::Ref<Engine::Transform> glow;
    Engine::AnimationCurve animationCurve;
    // The glow's Euler angles taken at activation; every fill replaces z.
    Engine::Vector3 imageRotation;

    // `value` from 0 (empty) to 1 (full).
    void Fill(float value);

protected:
    void OnEnable() override;
};
