#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/views/CricketScore.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

class AnimateScaleWithCurve;

namespace Engine {
class Text;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

class RemainingBalls;

// The cricket scoreboard: runs and wickets counted up after each ball, the balls left with a pulse
// over the last three, the last six balls as coloured chips, and the target in the second innings.
class CricketScoreView : public CricketScore {
public:
    // The pause before the runs count: as long as four score popouts take.
    static constexpr float RUNS_PAUSE = 2.0f;
    static constexpr float WICKET_PAUSE = 1.0f;
    static constexpr float COUNT_SECONDS = 0.5f;
    // The balls-left effect: queued when three are left, shown for two seconds.
    static constexpr int BALLS_FX_AT = 3;
    static constexpr float BALLS_FX_QUEUE_TIME = 3.0f;
    static constexpr float BALLS_FX_SHOWN = 2.0f;

    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> targetText;
    std::array<Engine::Ref<Engine::UI::Image>, LAST_BALLS_SHOWN> lastSixBallsBg;
    std::array<Engine::Ref<Engine::Text>, LAST_BALLS_SHOWN> lastSixBallsText;
    Engine::Ref<Engine::Text> ballsText;
    Engine::Ref<::AnimateScaleWithCurve> ballsScaleAnimation;
    Engine::Ref<Engine::GameObject> ballsParent;
    // The chips are one white sprite tinted by their result.
    Engine::SpritePtr chipSprite;
    Engine::Color redBg, blueBg, greenBg;
    Engine::Ref<RemainingBalls> remainingBallsFx;

    void ShowView() override;
    void HideView() override;
    void UpdateScore(int runsValue, int wicketsValue, int ballsPlayedValue) override;
    void UpdateLastSixBalls(const std::string& lastBall) override;
    void SetRejoinScore(const std::vector<std::string>& balls) override;

    // The chip of a ball result: red for any wicket, blue for no run, green for everything else.
    Engine::Color ChipOf(const std::string& result) const;
    static std::string BallsLine(int ballsLeft);

private:
    void DrawChips();
    Engine::Routine CountScore(float pause, int toRuns, int toWickets);
};

}  // namespace Kovra::Verivi
