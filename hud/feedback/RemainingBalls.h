#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "menus/view/BaseView.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

// The balls-left effect in the middle of the screen, shown once an innings when three are left.
class RemainingBalls : public BaseView {
public:
    static constexpr const char* OUT_STATE = "RemainingBallsOut";

    Engine::Ref<Engine::Text> remainingBallsCount;
    Engine::Ref<Engine::Animator> animator;
    std::string outAnimationClip = OUT_STATE;

    // Shows the count for `waitTime` seconds, then closes through the out clip.
    void ShowView(int count, float waitTime);

private:
    Engine::Routine Run(float waitTime);
};

}  // namespace Kovra::Verivi
