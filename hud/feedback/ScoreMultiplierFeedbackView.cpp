/*
 * Picks one look for the pocketed coin's multiplier, switches it on alone and hides the whole
 * badge after SHOWN_SECONDS. Coins of the other side and multipliers of 1 or less are ignored.
 */
#include "hud/feedback/ScoreMultiplierFeedbackView.h"

#include "board/table/Coin.h"
#include "engine/anim/Animation.h"
#include "engine/math/Random.h"
#include "engine/routine/Waits.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

namespace {

void SwitchAll(const std::vector<Engine::Ref<Engine::GameObject>>& set, bool on) {
    for (const auto& look : set) {
        if (look) look->SetActive(on);
    }
}

}  // namespace

void ScoreMultiplierFeedbackView::Animate(const Coin& coin) {
    const BaseGameMode* mode = BaseGameMode::Running();
    if (mode == nullptr || mode->myTeam == nullptr || coin.type != mode->myTeam->coinType || coin.multiplier <= 1) return;
    // Every multiplier above 3 falls to the x4 set.
    const auto& chosen = coin.multiplier == 2 ? x2 : (coin.multiplier == 3 ? x3 : x4);
    // All three sets go off first, so a look from an earlier pocket cannot stay on beside the new
    // one.
    for (const auto* set : {&x2, &x3, &x4}) SwitchAll(*set, false);
    if (!chosen.empty()) {
        // A cosmetic draw: which look shows must not shift the draws that shape play.
        const int pick = Engine::Random::Cosmetic().Range(0, static_cast<int>(chosen.size()));
        if (const auto& look = chosen[static_cast<std::size_t>(pick)]) look->SetActive(true);
    }
    gameObject()->SetActive(true);
    // A badge still showing gets a full new second instead of being hidden by the old timer.
    if (running_.IsRunning()) StopCoroutine(running_);
    running_ = StartCoroutine(ShowFor());
}

Engine::Routine ScoreMultiplierFeedbackView::ShowFor() {
    if (animationClip) animationClip->Play(MOTION_STATE);
    co_await Engine::WaitForSeconds{SHOWN_SECONDS};
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
