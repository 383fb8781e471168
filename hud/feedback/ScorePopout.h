#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "hud/feedback/Multiplier.h"

namespace Engine {
class CanvasGroup;
class Text;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

class ScreenBurst;

// The points one pocketed puck earns: "+N" and, in a multiplied pocket, "X M" pop where the puck
// dropped, fly along an arc to the side's points display, and open a badge there that counts up to
// the puck's total and back to zero as it shrinks; then the popout removes itself. One per puck.
class ScorePopout : public Engine::Component {
public:
    // The pop phase's length in accumulated frame time, shared by every popout.
    static constexpr float time = 0.5f;

    Engine::Ref<ScreenBurst> heatTrailPS;
    float times = 0.3f;       // the flight's length
    float scoreTimes = 1.0f;  // divides the frame time into the pause between counted numbers
    float waitTime = 0.0f;    // pause between steps of the pop and the flight
    Engine::AnimationCurve animationCurve;
    Engine::AnimationCurve alphaCurve;
    Engine::AnimationCurve animationRotationCurve;
    Engine::AnimationCurve animationScaleCurve;
    float offsetY = 0.0f;
    float magnitude = 0.4f;
    Engine::Vector3 offsetForScore;
    Engine::Vector3 offsetForScale;
    std::vector<Multiplier> multiplier;
    Engine::Ref<Engine::UI::Image> scoreBG;
    Engine::Ref<Engine::Text> miniScoreText;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> multiplierText;
    Engine::Ref<Engine::CanvasGroup> group;
    int scoreCount = 0;
    int mutiplierScoreCount = 0;
    Engine::Vector3 startPoint, endPoint, midpoint;
    Engine::Color XColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    void Play(int score, int multiplierScore, Engine::Vector3 startPosition, Engine::Vector3 endPosition);
    // Opens the badge on the score text's landing.
    void InAnim();
    void SetPositionValue();
    Engine::Color GetColor(int m) const;
    void ActiveMultiPlayerTrail(int m);

private:
    Engine::Routine Pop(Engine::Ref<Engine::Text> text, bool isScore);
    Engine::Routine Fly(Engine::Ref<Engine::Text> text, Engine::Color color, bool isScore);
    Engine::Routine FadeText(Engine::Ref<Engine::Text> text, float seconds);
    Engine::Routine BadgeIn(int total);
    Engine::Routine BadgeOut(int total);
    Engine::Routine CountUp(float pause, int from, int to);
    Engine::Routine CountDown(int from);
};

}  // namespace Kovra::Verivi
