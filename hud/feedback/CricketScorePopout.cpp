/*
 * Plays the score of one cricket puck as a single coroutine. PlayCricket stores the numbers,
 * points and pictures, then starts Run, which goes through the steps in order and finally destroys
 * the object. The steps share the stored fields, so one instance serves one score. The multiplier
 * table supplies the badge picture, the burst colour and the trail.
 */
#include "hud/feedback/CricketScorePopout.h"

#include <string>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/feedback/Multiplier.h"
#include "hud/feedback/Placement.h"
#include "hud/feedback/ScreenBurst.h"
#include "menus/anim/LocalPosition.h"

namespace Kovra::Verivi {

namespace {

using Engine::Mathf;

constexpr float kStepSeconds = 0.3f;   // each of the show-up, the rise and the flight
constexpr float kMergeSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kBeforeFlight = 0.5f;

// The colour is set and the object activated before Play, so the burst starts in the right colour.
// A missing effect is skipped.
void Burst(const Engine::Ref<ScreenBurst>& effect, Engine::Color colour) {
    if (!effect) return;
    effect->startColor = colour;
    effect->gameObject()->SetActive(true);
    effect->Play();
}

}  // namespace

// A multiplier without a row falls back to the first row's sprite, and an empty table gives null.
Engine::SpritePtr CricketScorePopout::SpriteOf(int m) const {
    for (const CriketScoreMultiplier& entry : cricketScoreMultiplier) {
        if (entry.MultiplierNum == m) return entry.sprite;
    }
    return cricketScoreMultiplier.empty() ? nullptr : cricketScoreMultiplier.front().sprite;
}

void CricketScorePopout::PlayCricket(Engine::SpritePtr coinSprite, Engine::SpritePtr coinNumberSprite, int score,
                                     int multiplierScore, Engine::Vector3 startPosition, Engine::Vector3 endPosition) {
    scoreCount = score;
    mutiplierScoreCount = multiplierScore;
    startPoint = startPosition;
    endPoint = endPosition;
    // The arc's midpoint is fixed from the positions passed in; Run later replaces startPoint but
    // keeps this midpoint.
    midpoint = Feedback::ArcMidpoint(startPoint, endPoint, magnitude);
    if (scoreImage) scoreImage->sprite = std::move(coinSprite);
    if (scoreNumberImage) scoreNumberImage->sprite = std::move(coinNumberSprite);
    if (scoreNumberText) scoreNumberText->text = std::to_string(score);
    if (scoreMultiplierImage) scoreMultiplierImage->sprite = SpriteOf(multiplierScore);
    // Puts one 'x' in front of the number, so 3 reads "x3".
    if (scoreMultiplierText) scoreMultiplierText->text = std::to_string(multiplierScore).insert(0, 1, 'x');
    StartCoroutine(Run());
}

// With waitTime at 0 the steps add up to 0.3 wait + 0.3 grow + 0.3 rise + 0.1 merge + 0.5 hold +
// 0.3 flight + 1.0 for the ending = 2.8 s, plus a few frames.
Engine::Routine CricketScorePopout::Run() {
    if (!scoreGO || !scoreMultiplierGO) co_return;
    Engine::Transform& puck = *scoreGO->transform();
    Engine::Transform& badge = *scoreMultiplierGO->transform();
    SetLocalPosition(puck, upPoint);
    // Scaled to nothing before it is activated below, so the puck does not flash at full size.
    puck.setLocalScale(Engine::Vector3::zero());
    co_await Engine::WaitForSeconds{kStepSeconds};
    scoreGO->SetActive(true);
    for (float p = 0.0f; p < 1.0f;) {
        p += Engine::Time::deltaTime() / kStepSeconds;
        // p grows before the curve is read and may pass 1 on the last turn. The clamp keeps the
        // result within 0 to 1, which also cuts off any overshoot in the curve.
        const float s = Mathf::Clamp01(animationScaleCurve.Evaluate(p));
        puck.setLocalScale({s, s, s});
        co_await Engine::NextFrame{};
    }

    scoreMultiplierGO->SetActive(true);
    // The badge starts from wherever its prefab placed it and ends at upPoint, the local position
    // the puck was given above.
    const Engine::Vector3 badgeFrom = badge.localPosition();
    for (float p = 0.0f; p < 1.0f;) {
        p += Engine::Time::deltaTime() / kStepSeconds;
        SetLocalPosition(badge, Engine::Vector3::LerpUnclamped(badgeFrom, upPoint, Mathf::Clamp01(animationCurve.Evaluate(p))));
        co_await Engine::NextFrame{};
    }

    // The meeting point keeps the puck's height but centres it sideways, so a puck at (0.5, 2, 0)
    // merges at (0, 2, 0).
    const Engine::Vector3 merged{0.0f, puck.localPosition().y, 0.0f};
    const Engine::Vector3 puckFrom = puck.localPosition();
    const Engine::Vector3 badgeAt = badge.localPosition();
    // The fades are not awaited: at 0.2 s they outlast the 0.1 s merge and finish during the steps
    // after it.
    if (scoreMultiplierImage) scoreMultiplierImage->CrossFadeAlpha(0.0f, kFadeSeconds, true);
    if (scoreMultiplierText) scoreMultiplierText->CrossFadeAlpha(0.0f, kFadeSeconds, true);
    for (float p = 0.0f; p < 1.0f;) {
        p += Engine::Time::deltaTime() / kMergeSeconds;
        const float t = Mathf::Clamp01(alphaCurve.Evaluate(p));
        SetLocalPosition(puck, Engine::Vector3::LerpUnclamped(puckFrom, merged, t));
        SetLocalPosition(badge, Engine::Vector3::LerpUnclamped(badgeAt, merged, t));
        co_await Engine::NextFrame{};
    }
    const Engine::Color colour = Feedback::ColorOf(cricketScoreMultiplier, mutiplierScoreCount);
    if (scoreMargeGlowParticleSystem) scoreMargeGlowParticleSystem->startColor = colour;
    Burst(scoreMargeParticleSystem, colour);
    co_await Engine::NextFrame{};

    // The face value becomes the product only after the merge, so 20 with a multiplier of 3
    // changes to 60 here.
    if (scoreNumberText) scoreNumberText->text = std::to_string(scoreCount * mutiplierScoreCount);
    Feedback::ShowTrailOf(cricketScoreMultiplier, mutiplierScoreCount);
    co_await Engine::WaitForSeconds{kBeforeFlight};
    // The flight starts from the puck's world position after the merge, so it does not jump back
    // to the position passed in.
    startPoint = puck.position();
    for (float p = 0.0f; p < 1.0f;) {
        p += Engine::Time::deltaTime() / kStepSeconds;
        const Engine::Vector3 at = Feedback::Bezier(startPoint, midpoint, endPoint, Mathf::Clamp01(animationCurve.Evaluate(p)));
        Feedback::PlaceAt(puck, at);
        Feedback::PlaceAt(badge, at);
        // The curve that drove the merge now fades the whole group: as it goes from 0 to 1, alpha
        // goes from 1 to 0.
        if (group) group->alpha = 1.0f - alphaCurve.Evaluate(p);
        // Each turn adds one frame's delta however long this wait is, so a larger waitTime
        // stretches the flight.
        co_await Engine::WaitForSeconds{waitTime};
    }
    if (scoreImage) scoreImage->CrossFadeAlpha(0.0f, kFadeSeconds, true);
    if (scoreNumberText) scoreNumberText->CrossFadeAlpha(0.0f, kFadeSeconds, true);
    if (glowTrailPS) glowTrailPS->startColor = colour;
    if (sparkTrailPS) sparkTrailPS->startColor = colour;
    if (ringTrailPS) Feedback::PlaceAt(*ringTrailPS->transform(), endPoint);
    Burst(ringTrailPS, colour);
    // Leaves time for the fades and the ring burst before the object that runs this coroutine is
    // destroyed.
    co_await Engine::WaitForSeconds{1.0f};
    Engine::Object::Destroy(gameObject());
}

}  // namespace Kovra::Verivi
