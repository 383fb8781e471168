#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

// The innings-change banner: the first innings' score and the target, shown for `animationTime`
// seconds of game time; the caller's action runs when it is done.
class CricketTargetAnimation : public Engine::Component {
public:
    float animationTime = 3.0f;
    int target = 0;
    std::string finalScore;
    bool isShown = false;

    virtual void StartTargetAnimation(std::function<void()> onComplete, int targetValue, const std::string& score) {
        target = targetValue;
        finalScore = score;
        if (_running.IsRunning()) StopCoroutine(_running);
        _running = StartCoroutine(Run(std::move(onComplete)));
    }

protected:
    Engine::Routine Run(std::function<void()> onComplete) {
        isShown = true;
        co_await Engine::WaitForSeconds{animationTime};
        isShown = false;
        if (onComplete) onComplete();
    }

private:
    Engine::RoutineHandle _running;
};

}  // namespace Kovra::Verivi
