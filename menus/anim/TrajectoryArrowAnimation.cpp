#include "menus/anim/TrajectoryArrowAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra {

void TrajectoryArrowAnimation::OnEnable() { StartAnimation(); }

void TrajectoryArrowAnimation::StartAnimation() {
    StopCoroutine(cycle_);
    cycle_ = {};
    if (gameObject()->activeSelf() && gameObject()->activeInHierarchy()) cycle_ = StartCoroutine(Cycle());
}

Engine::Routine TrajectoryArrowAnimation::Cycle() {
    // Each finished cycle starts the next in the same frame, as a new StartAnimation would.
    for (;;) {
        float t = 0.0f;
        while (t < 1.0f) {
            t += Engine::Time::deltaTime() / speed;
            if (trajectoryMat) trajectoryMat->setMainTextureOffset({1.0f - Engine::Mathf::Clamp01(t), 0.0f});
            co_await Engine::NextFrame{};
        }
    }
}

}  // namespace Kovra
