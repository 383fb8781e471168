/*
 * Runs the clips, counters and flying coins of the two stakes. The intro coroutine hands over to
 * the idle clip, OnOpponentFound resets the numbers and plays the reveal, and PlayCoinAnimation
 * counts both stakes down while the total counts up. The bet amounts are only read here, so they
 * must be set before OnOpponentFound.
 */
#include "menus/lobby/MatchmakingOneVsOneAnimation.h"

#include <cmath>

#include "core/SoundManager.h"
#include "core/SoundType.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

namespace {

void Write(const Engine::Ref<Engine::Text>& text, int value) {
    if (Engine::Text* target = text.get()) target->text = std::to_string(value);
}

}  // namespace

void MatchmakingOneVsOneAnimation::StartMatchmakingAnimation() {
    // Shrunk to nothing until the scale curves of the reveal clip grow it.
    if (Engine::Transform* star = starPlayer.get()) star->setLocalScale({0, 0, 0});
    if (intro_.IsRunning()) StopCoroutine(intro_);
    intro_ = StartCoroutine(Intro());
}

Engine::Routine MatchmakingOneVsOneAnimation::Intro() {
    if (Engine::ClipPlayer* player = matchmakingAnimation.get()) player->Play(introName);
    co_await Engine::WaitForSeconds{INTRO_SECONDS};
    Engine::ClipPlayer* player = matchmakingAnimation.get();
    // If the reveal has already replaced the intro during the wait, the idle loop must not cut it
    // off.
    if (player != nullptr && player->IsPlaying(introName)) player->Play(IDLE_NAME);
}

void MatchmakingOneVsOneAnimation::OnOpponentFound() {
    Write(numberOfLeftPlayerCoins, playerBetCoins);
    Write(numberOfRightPlayerCoins, playerBetCoins);
    Write(numberOfTotalBetCoins, 0);
    if (Engine::ClipPlayer* player = matchmakingAnimation.get()) player->Play(afterFindingName);
}

void MatchmakingOneVsOneAnimation::PlayCoinAnimation() {
    if (pour_.IsRunning()) StopCoroutine(pour_);
    pour_ = StartCoroutine(Pour());
}

Engine::Routine MatchmakingOneVsOneAnimation::Pour() {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(SoundType::S_UI_COIN_DROPPING);
    ShowCoins(true);
    float p = 0.0f;
    while (p < 1.0f) {
        // Advanced before use, so the last pass evaluates the curve at or just past its final key.
        p += Engine::Time::deltaTime() / coinAnimationTime;
        const float c = curve.Evaluate(p);
        // With stakes of 200, a total of 400 and c at 0.25, the sides show 150 each and the pot
        // 100; fractions are cut off.
        Write(numberOfLeftPlayerCoins, static_cast<int>(static_cast<float>(playerBetCoins) * (1.0f - c)));
        Write(numberOfRightPlayerCoins, static_cast<int>(static_cast<float>(playerBetCoins) * (1.0f - c)));
        Write(numberOfTotalBetCoins, static_cast<int>(c * static_cast<float>(totalBetCoins)));
        PlaceCoins(p);
        co_await Engine::NextFrame{};
    }
    ShowCoins(false);
}

void MatchmakingOneVsOneAnimation::ShowCoins(bool on) {
    for (const auto* stream : {&leftPlayerCoins, &rightPlayerCoins}) {
        if (Engine::RectTransform* coins = stream->get()) coins->gameObject()->SetActive(on);
    }
}

// Each coin of a stream travels from the stake (its start) to the pot (the stream's end) in turn.
void MatchmakingOneVsOneAnimation::PlaceCoins(float p) {
    for (const auto* stream : {&leftPlayerCoins, &rightPlayerCoins}) {
        Engine::RectTransform* coins = stream->get();
        if (coins == nullptr) continue;
        const int n = coins->childCount();
        const Engine::Vector2 span = coins->sizeDelta();
        for (int i = 0; i < n; ++i) {
            auto* coin = static_cast<Engine::RectTransform*>(coins->GetChild(i));
            // Each coin crosses three times per pour, spaced evenly: with five coins and p at 0.1,
            // coin 0 is at 0.3, coin 1 at 0.5 and coin 4 has wrapped to 0.1.
            const float t = std::fmod(p * 3.0f + static_cast<float>(i) / static_cast<float>(n), 1.0f);
            // Maps t to a hop across the stream, centred on its middle: for a span of 270 by 120,
            // t = 0 gives (-135, 0) and t = 0.5 gives (0, 60).
            coin->setAnchoredPosition({span.x * (t - 0.5f), span.y * 0.5f * std::sin(t * 3.14159265f)});
        }
    }
}

void MatchmakingOneVsOneAnimation::OnDisable() {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->StopSound(SoundType::S_UI_OPPONENT_FINDING);
}

}  // namespace Kovra::Verivi
