/*
 * Runs one popout as a chain of coroutines, each stage starting the next. Play stores the figures
 * and pops the score text; Pop leads to Fly, and with a multiplier of 2 or more also to a second
 * Pop and Fly for the multiplier text. The score's landing opens the badge, the multiplier's
 * landing adds the extra count, and BadgeIn hands over to BadgeOut, which destroys the object. The
 * flights share the end point, midpoint, burst and canvas group.
 */
#include "hud/feedback/ScorePopout.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/feedback/Placement.h"
#include "hud/feedback/ScreenBurst.h"
#include "menus/anim/LocalPosition.h"

namespace Kovra::Verivi {

using Engine::Mathf;

void ScorePopout::Play(int score, int multiplierScore, Engine::Vector3 startPosition, Engine::Vector3 endPosition) {
    scoreCount = score;
    mutiplierScoreCount = multiplierScore;
    startPoint = startPosition;
    endPoint = endPosition;
    // Needs both end points already stored; the midpoint found here serves both flights, even
    // after Fly has overwritten startPoint.
    SetPositionValue();
    if (scoreText) scoreText->color = XColor;
    if (multiplierText) multiplierText->gameObject()->SetActive(multiplierScore > 1);
    if (scoreBG) scoreBG->gameObject()->SetActive(false);
    StartCoroutine(Pop(scoreText, true));
}

void ScorePopout::SetPositionValue() { midpoint = Feedback::ArcMidpoint(startPoint, endPoint, magnitude); }

Engine::Color ScorePopout::GetColor(int m) const { return Feedback::ColorOf(multiplier, m); }

void ScorePopout::ActiveMultiPlayerTrail(int m) { Feedback::ShowTrailOf(multiplier, m); }

void ScorePopout::InAnim() { StartCoroutine(BadgeIn(scoreCount)); }

Engine::Routine ScorePopout::Pop(Engine::Ref<Engine::Text> text, bool isScore) {
    if (!text) co_return;
    ActiveMultiPlayerTrail(mutiplierScoreCount);
    if (isScore) {
        text->text = std::to_string(scoreCount).insert(0, 1, '+');
        text->color = GetColor(1);
    } else {
        text->text = std::to_string(mutiplierScoreCount).insert(0, 1, 'X');
        text->color = GetColor(mutiplierScoreCount);
    }
    float p = 0.0f;
    // Progress per second: with time at 0.5, a frame of 0.02 s adds 0.04, so the pop takes about
    // 25 passes.
    const float rate = 1.0f / time;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() * rate;
        Engine::Transform& node = *text->transform();
        const float drift = Mathf::Clamp01(animationCurve.Evaluate(p));
        // Added to the current position on each pass, so the drift builds up rather than following
        // the curve directly.
        SetLocalPosition(node, node.localPosition() + Engine::Vector3{0.3f, offsetY, 0.0f} * drift);
        const float s = Mathf::Clamp01(animationScaleCurve.Evaluate(p));
        const float q = Mathf::Clamp01(animationRotationCurve.Evaluate(p));
        // The rotation curve steers the scaling, not an angle: q at 0 adds the full step, 0.5 adds
        // nothing and 1 takes the step away again.
        node.setLocalScale(node.localScale() + offsetForScale * (s * (1.0f - 2.0f * q)));
        co_await Engine::WaitForSeconds{waitTime};
    }
    co_await Engine::WaitForSeconds{0.1f};
    if (isScore) {
        StartCoroutine(Fly(text, GetColor(1), true));
        // The multiplier text starts its pop only now, so it lands after the score.
        if (mutiplierScoreCount >= 2) StartCoroutine(Pop(multiplierText, false));
    } else {
        StartCoroutine(Fly(text, GetColor(mutiplierScoreCount), false));
    }
}

Engine::Routine ScorePopout::Fly(Engine::Ref<Engine::Text> text, Engine::Color color, bool isScore) {
    if (heatTrailPS) heatTrailPS->startColor = color;
    float p = 0.0f;
    const float rate = 1.0f / times;
    startPoint = text->transform()->position();
    // Each flight keeps its own start: the second text's flight overwrites the shared one.
    const Engine::Vector3 from = startPoint;
    const Engine::Vector3 to = endPoint - offsetForScore;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() * rate;
        if (!text) co_return;
        Feedback::PlaceAt(*text->transform(), Feedback::Bezier(from, midpoint, to, Mathf::Clamp01(animationCurve.Evaluate(p))));
        // The curve gives the amount faded: 0 leaves the popout opaque, 1 makes it invisible.
        if (group) group->alpha = 1.0f - alphaCurve.Evaluate(p);
        co_await Engine::WaitForSeconds{waitTime};
    }
    if (text) text->CrossFadeAlpha(0.0f, 0.5f, true);
    if (heatTrailPS) {
        Feedback::PlaceAt(*heatTrailPS->transform(), to);
        heatTrailPS->gameObject()->SetActive(true);
        heatTrailPS->Play();
    }
    if (isScore) {
        InAnim();
    } else {
        // Raises the badge from the plain points to the multiplied total: 20 points at X3 count
        // from 20 to 60.
        StartCoroutine(CountUp(0.0f, scoreCount, scoreCount * mutiplierScoreCount));
    }
    co_await Engine::WaitForSeconds{1.0f};
}

Engine::Routine ScorePopout::BadgeIn(int total) {
    if (!scoreBG) co_return;
    if (scoreText) Feedback::PlaceAt(*scoreBG->transform(), scoreText->transform()->position());
    scoreBG->gameObject()->SetActive(true);
    StartCoroutine(CountUp(0.4f, 0, total));
    float elapsed = 0.0f;
    while (elapsed < 0.5f) {
        const float t = Mathf::Clamp01(elapsed / 0.5f);
        // Overshoots before settling: t = 2/3 gives about 1.33, t = 1 gives exactly 1.
        const float grown = 4.0f * t - 3.0f * t * t;
        scoreBG->transform()->setLocalScale({grown, grown, grown});
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds{1.0f};
    // A puck that scored no multiplier still counts its own points back down.
    StartCoroutine(BadgeOut(total * std::max(mutiplierScoreCount, 1)));
}

// BadgeIn, the one caller, has already returned when there is no badge.
Engine::Routine ScorePopout::BadgeOut(int total) {
    if (scoreText) Feedback::PlaceAt(*scoreBG->transform(), scoreText->transform()->position());
    StartCoroutine(CountDown(total));
    float elapsed = 0.0f;
    while (elapsed < 0.5f) {
        const float s = 1.0f - elapsed / 0.5f;
        scoreBG->transform()->setLocalScale({s, s, s});
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    // The loop's last scale is still a little above zero, so the badge is closed fully here.
    scoreBG->transform()->setLocalScale(Engine::Vector3::zero());
    co_await Engine::WaitForSeconds{2.0f};
    Engine::Object::Destroy(gameObject());
}

Engine::Routine ScorePopout::CountUp(float pause, int from, int to) {
    Logger::Log("AddScoreRoutine : " + std::to_string(from) + " :" + std::to_string(to));
    Logger::Log("AddScoreRoutine1 : " + (miniScoreText ? miniScoreText->text : std::string()));
    if (pause > 0.0f) co_await Engine::WaitForSeconds{pause};
    // The frame time is read once, so the pace stays the same through the count.
    const float step = Engine::Time::deltaTime() / scoreTimes;
    // Both ends are shown, and a start above the end shows nothing.
    for (int j = from; j <= to; ++j) {
        if (miniScoreText) miniScoreText->text = std::to_string(j);
        co_await Engine::WaitForSeconds{step};
    }
}

Engine::Routine ScorePopout::CountDown(int from) {
    co_await Engine::WaitForSeconds{0.05f};
    const float step = Engine::Time::deltaTime() / scoreTimes;
    for (int j = from; j >= 0; --j) {
        if (miniScoreText) miniScoreText->text = std::to_string(j);
        co_await Engine::WaitForSeconds{step};
    }
}

}  // namespace Kovra::Verivi
