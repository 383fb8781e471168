#pragma once

#include <functional>
#include <string>

#include "board/views/CricketTargetAnimation.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

class ScreenBurst;

class CricketScore;

// The drawn innings-change banner: it rises from the scoreboard, counts down, and flies into the
// scoreboard's target text as the second innings starts.
class TargetBannerView : public CricketTargetAnimation {
public:
    static constexpr const char* IN_STATE = "in_Anim";
    static constexpr const char* OUT_STATE = "out_Anim";
    static constexpr float IN_DELAY = 0.15f;
    static constexpr float OUT_WAIT = 0.3f;

    Engine::Ref<Engine::Text> scoreText, targetText, _needToWinText, _countDownText;
    Engine::Ref<Engine::Transform> scoreParent;
    // Progress per second of the banner's moves.
    float scoreLerpDownSpeed = 4.0f;
    Engine::Ref<ScreenBurst> targetSetPS;
    int countDownTime = 3;
    Engine::Ref<Engine::Animator> animator;
    std::function<void()> onComplete;

    void StartTargetAnimation(std::function<void()> onCompleteAction, int target, const std::string& finalScore) override;
    // The "You Need …" line for this phone's side, which bowled or batted the innings that ended.
    static std::string NeedLine(bool localBowled, int target, int wickets);
    // Seconds from the start to `onComplete`, at whole frames of `frame` seconds.
    float SecondsToComplete(float frame) const;

private:
    Engine::Routine Run(Engine::Vector3 home);
    Engine::Routine PlayInLater();
    CricketScore* Scoreboard() const;
};

}  // namespace Kovra::Verivi
