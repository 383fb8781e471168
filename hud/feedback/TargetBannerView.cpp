/*
 * Moves a target banner from the scoreboard's place to its own, counts down, runs the caller's
 * action, then sends the banner to the scoreboard's target text, where it shrinks away.
 * StartTargetAnimation fills the texts and starts two routines: Run drives the movement and the
 * countdown, PlayInLater only plays the entry clip. The banner is scoreParent if set, otherwise
 * this object's own transform. At the end it is put back at home and full size for the next start.
 */
#include "hud/feedback/TargetBannerView.h"

#include <cmath>
#include <utility>

#include "board/views/CricketScore.h"
#include "board/views/GameplayUIManager.h"
#include "engine/anim/Animation.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/Placement.h"
#include "hud/feedback/ScreenBurst.h"
#include "rules/BaseGameMode.h"
#include "rules/CricketVeriviGame.h"

namespace Kovra::Verivi {

// The side that bowled now has to bat, so it is told the runs; the other side is told the wickets.
std::string TargetBannerView::NeedLine(bool localBowled, int target, int wickets) {
    return localBowled ? "You Need " + std::to_string(target) + " Runs To Win" : "You Need " + std::to_string(wickets) + " Wickets To Win";
}

// Estimates the time until the action runs, not until the banner has gone. The move ends on a
// whole frame, hence the rounding up: speed 2 and frames of 0.03 s give 1 / 0.06 = 16.7, so 17
// frames or 0.51 s.
float TargetBannerView::SecondsToComplete(float frame) const {
    const float moveFrames = std::ceil(1.0f / (scoreLerpDownSpeed * frame));
    return moveFrames * frame + static_cast<float>(countDownTime > 0 ? countDownTime : 0) + OUT_WAIT;
}

CricketScore* TargetBannerView::Scoreboard() const {
    GameplayUIManager* ui = GameplayUIManager::Instance.get();
    return ui != nullptr && ui->gameplayView ? ui->gameplayView->cricketScore.get() : nullptr;
}

void TargetBannerView::StartTargetAnimation(std::function<void()> onCompleteAction, int target, const std::string& finalScore) {
    onComplete = std::move(onCompleteAction);
    const BaseGameMode* mode = BaseGameMode::Running();
    const auto* cricket = dynamic_cast<const CricketVeriviGame*>(BaseVeriviGame::Running());
    const bool localBowled = mode != nullptr && mode->myTeam != nullptr && mode->myTeam->teamType == TeamType::BOWLING;
    Engine::Transform& banner = scoreParent ? *scoreParent : *transform();
    // Read before the banner jumps to the scoreboard, because Run needs the place to return to.
    const Engine::Vector3 home = banner.position();
    if (CricketScore* board = Scoreboard()) {
        Feedback::PlaceAt(banner, board->transform()->position());
        board->gameObject()->SetActive(false);
    }
    if (scoreText) {
        scoreText->text = finalScore;
        scoreText->gameObject()->SetActive(true);
    }
    if (targetText) targetText->text = "Target: " + std::to_string(target);
    if (_needToWinText) _needToWinText->text = NeedLine(localBowled, target, cricket != nullptr ? cricket->wickets : 0);
    if (_countDownText) _countDownText->text.clear();
    banner.setLocalScale(Engine::Vector3::one());
    gameObject()->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(Run(home));
    StartCoroutine(PlayInLater());
}

Engine::Routine TargetBannerView::PlayInLater() {
    co_await Engine::WaitForSeconds{IN_DELAY};
    if (animator && animator->HasState(IN_STATE)) animator->Play(IN_STATE);
}

Engine::Routine TargetBannerView::Run(Engine::Vector3 home) {
    Engine::Transform& banner = scoreParent ? *scoreParent : *transform();
    const Engine::Vector3 from = banner.position();
    for (float i = 0.0f; i < 1.0f;) {
        i += Engine::Time::deltaTime() * scoreLerpDownSpeed;
        Feedback::PlaceAt(banner, Engine::Vector3::Lerp(from, home, Engine::Mathf::Clamp01(i)));
        co_await Engine::NextFrame{};
    }
    // A countDownTime of 3 shows 3, 2, 1 for a second each; 0 or less skips the loop.
    for (int n = countDownTime; n >= 1; --n) {
        if (_countDownText) _countDownText->text = std::to_string(n);
        co_await Engine::WaitForSeconds{1.0f};
    }
    if (animator && animator->HasState(OUT_STATE)) animator->Play(OUT_STATE);
    co_await Engine::WaitForSeconds{OUT_WAIT};

    // Taken first: the action may end this banner's match.
    std::function<void()> action = std::move(onComplete);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    onComplete = nullptr;
    if (action) action();
    if (scoreText) scoreText->gameObject()->SetActive(false);
    auto* board = dynamic_cast<CricketScoreView*>(Scoreboard());
    Engine::Text* boardTarget = board != nullptr ? board->targetText.get() : nullptr;
    const Engine::Vector3 leaving = banner.position();
    // Without a target text the destination is where the banner already stands, so it shrinks in
    // place and no burst plays.
    const Engine::Vector3 destination = boardTarget != nullptr ? boardTarget->transform()->position() : leaving;
    // Hidden until the banner has shrunk into it, then shown again, so the target does not appear
    // twice.
    if (boardTarget != nullptr) boardTarget->gameObject()->SetActive(false);
    for (float i = 0.0f; i < 1.0f;) {
        i += Engine::Time::deltaTime() * scoreLerpDownSpeed;
        Feedback::PlaceAt(banner, Engine::Vector3::Lerp(leaving, destination, Engine::Mathf::Clamp01(i)));
        co_await Engine::NextFrame{};
    }
    for (float i = 0.0f; i < 1.0f;) {
        i += Engine::Time::deltaTime() * scoreLerpDownSpeed;
        const float s = 1.0f - i;
        banner.setLocalScale({s, s, s});
        co_await Engine::NextFrame{};
    }
    if (boardTarget != nullptr) boardTarget->gameObject()->SetActive(true);
    co_await Engine::WaitForSeconds{0.1f};
    if (targetSetPS && boardTarget != nullptr) {
        Feedback::PlaceAt(*targetSetPS->transform(), destination);
        targetSetPS->gameObject()->SetActive(true);
        targetSetPS->Play();
    }
    co_await Engine::WaitForSeconds{1.0f};
    // StartTargetAnimation takes home from the banner's current position, so the banner must be
    // back there before the next start.
    Feedback::PlaceAt(banner, home);
    banner.setLocalScale(Engine::Vector3::one());
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
