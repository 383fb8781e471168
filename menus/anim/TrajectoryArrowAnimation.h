#pragma once

#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra {

// Scrolls the arrows of the aim line: the main texture of a material slides from offset 1 to 0 once
// per cycle, endlessly while active. The material is shared, so every arrow drawn with it moves
// together.
class TrajectoryArrowAnimation : public Engine::Component {
public:
    Engine::MaterialPtr trajectoryMat;
    // Seconds per scroll cycle.
    float speed = 0.6f;

    void StartAnimation();

protected:
    void OnEnable() override;

private:
    Engine::Routine Cycle();

    Engine::RoutineHandle cycle_;
};

}  // namespace Kovra
