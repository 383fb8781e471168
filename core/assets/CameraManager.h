#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"

namespace Kovra::Verivi {

// Sizes the board camera to the screen and turns it towards the seat whose view it is.
class CameraManager : public Engine::Component {
public:
    static inline Engine::Ref<CameraManager> Instance;

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::AnimationCurve curve;
    // World units that must fit across the short side of the screen.
    float worldWidth = 29.25f;
    Engine::Ref<Engine::Transform> boardShadow;

    void MakeSetup();
    void SetRotation(Engine::Quaternion rotation);
    void AnimateCamera(Engine::Quaternion targetRotation);

protected:
    void Awake() override;

private:
    Engine::Routine AnimateCameraRoutine(Engine::Quaternion targetRotation);
};

}  // namespace Kovra::Verivi
