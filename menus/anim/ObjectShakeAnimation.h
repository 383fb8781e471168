#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

// Shakes a node around its rest position in its own plane, the strength following a curve, on game
// time. A shake always leaves the node at local z 0.
class ObjectShakeAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> shakeObject;
    float radius = 1.0f;
    float time = 1.0f;
    // The strength at curve value 0 and at 1.
    Engine::Vector2 strength{0.0f, 1.0f};
    Engine::AnimationCurve shakeCurve;
    bool animateOnEnable = false;
    bool setPosOnEnabled = false;
    Engine::Vector3 defPos;
    Engine::Vector3 newPos;

    // Ends a running shake and starts a new one.
    void Shake();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ApplyOffset(float t);
    Engine::Routine ShakeRoutine();
};
