/*
 * Puts the match's state on screen: the placement slider, side panels, time warning, popups,
 * result and messages. Overrides call their base class first and then update the scene objects, so
 * the base's state is current when it is drawn. The side panels, slider handle and time warning
 * are refreshed every frame from fields or the running mode, whereas the messages change when they
 * are shown and, except for the turn-start one, count down to hide themselves. Optional parts are
 * tested before use, so a view works without them.
 */
#include "scenes/MatchViews.h"

#include <algorithm>
#include <cmath>

#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "rules/PlayerTeam.h"

namespace Kovra::Verivi {

namespace {

// Null when there is no manager or no mode is running; callers have to test it.
BaseGameMode* RunningMode() {
    return GameManager::Instance ? GameManager::Instance->currentGameMode : nullptr;
}

// A missing team or one without names gives an empty string, which blanks the label.
std::string SideName(const PlayerTeam* team) {
    if (team == nullptr || team->playerUserNames.empty()) return {};
    return team->playerUserNames.front();
}

}  // namespace

// --- Match screen --------------------------------------------------------------------------------

void MatchScreenView::ShowView() {
    GameplayView::ShowView();
    gameObject()->SetActive(true);
}

// The base hides while the object is still active; deactivating it afterwards also stops its frame
// updates.
void MatchScreenView::HideView() {
    GameplayView::HideView();
    gameObject()->SetActive(false);
}

// --- Placement slider ----------------------------------------------------------------------------

void PlacementSliderView::ShowView(bool reset, std::function<void(float)> positionChange) {
    StrikerPowerView::ShowView(reset, std::move(positionChange));
    // A press left over from an earlier showing must not let a release complete this placement.
    pressed_ = false;
    gameObject()->SetActive(true);
    if (track) {
        track->interactable = true;
        // Set without notification, so that showing the slider is not reported as a move by the
        // player.
        track->SetValueWithoutNotify(value);
    }
    if (!reset || !handleImage) return;
    // The handle wears the current player's striker.
    const BaseGameMode* mode = RunningMode();
    // If any link from mode to player to striker to sprite is missing, the handle keeps the sprite
    // it had.
    const BasePlayer* player = mode != nullptr ? mode->currentPlayer.get() : nullptr;
    const Striker* striker = player != nullptr ? player->striker : nullptr;
    if (striker != nullptr && striker->mySpriteRenderer && striker->mySpriteRenderer->sprite())
        handleImage->sprite = striker->mySpriteRenderer->sprite();
}

void PlacementSliderView::HideView() {
    StrikerPowerView::HideView();
    // Forgetting the press means that a release arriving after the slider is hidden completes
    // nothing.
    pressed_ = false;
    if (track) track->interactable = false;
    gameObject()->SetActive(false);
}

void PlacementSliderView::SetSliderPosAt(float sliderValue) {
    StrikerPowerView::SetSliderPosAt(sliderValue);
    // The track takes the value field as the base call left it, not the argument.
    if (track) track->SetValueWithoutNotify(value);
}

void PlacementSliderView::OnTrackDown() {
    if (!interactable) return;
    pressed_ = true;
    sliderPower.actionsToCallOnDown.Raise();
}

// Each accepted move is stored and reported at once, so the position follows the finger before the
// release.
void PlacementSliderView::OnTrackValue(float v) {
    if (!interactable) return;
    value = v;
    if (onPositionChange) onPositionChange(v);
}

void PlacementSliderView::OnTrackUp() {
    // A release completes the placement only after a press on the track; its actions always run.
    if (interactable && pressed_) {
        // Cleared before the callbacks run, so one press completes at most one placement. The
        // final position is reported before the change-over is raised.
        pressed_ = false;
        if (onPositionChange) onPositionChange(value);
        onSliderChangeOver.Raise();
    }
    sliderPower.actionsToCallOnUp.Raise();
}

void PlacementSliderView::LateUpdate() {
    // Only the drawn copy is limited; the value itself is left alone.
    const float shown = std::clamp(value, 0.0f, 1.0f);
    // The track keeps the value however it was set, so that a touch where the handle last stood
    // still counts as a change once the value moved elsewhere.
    if (track) track->SetValueWithoutNotify(shown);
    // The track's centre is the origin: 0 puts the handle half a track width to the left, 0.5 in
    // the middle and 1 half a width to the right.
    if (handle) handle->setAnchoredPosition({(shown - 0.5f) * TRACK_WIDTH, 0.0f});
}

// --- Side panel ----------------------------------------------------------------------------------

int SidePanelView::ShownCount() const {
    // Free style and both cricket variants show the score, the other two the coin count from the
    // rules. Without a current variant the score is shown, and without a team 0.
    BaseVeriviGame* game = GameManager::Instance ? GameManager::Instance->currentVeriviGame : nullptr;
    if (team == nullptr) return 0;
    if (game == nullptr) return team->score;
    switch (game->veriviGame) {
        case VeriviGame::FREE_STYLE:
        case VeriviGame::CRICKET:
        case VeriviGame::CRICKET_STYLE: return team->score;
        case VeriviGame::BLACK_AND_WHITE:
        case VeriviGame::DISC_POOL: break;
    }
    return game->GetCoinCount(team);
}

void SidePanelView::LateUpdate() {
    if (nameText) nameText->text = SideName(team);
    if (countText) countText->text = team != nullptr ? std::to_string(ShownCount()) : std::string();
    if (colourIcon) {
        // Every type other than A gets the dark colour, but NONE is never seen because the icon is
        // hidden below.
        const bool white = team != nullptr && team->coinType == CoinType::A;
        colourIcon->color = white ? Engine::Color{0.96f, 0.94f, 0.88f, 1} : Engine::Color{0.08f, 0.08f, 0.08f, 1};
        colourIcon->gameObject()->SetActive(team != nullptr && team->coinType != CoinType::NONE);
    }
    if (background)
        background->color = isTurnRingShown ? Engine::Color{0.8f, 0.55f, 0.12f, 0.95f} : Engine::Color{0.22f, 0.16f, 0.1f, 0.85f};
    if (turnBar) turnBar->SetActive(isTurnRingShown);
    if (turnFill) {
        // The timer is read as a fraction of the bar, so 0.25 fills a quarter and values outside 0
        // to 1 are limited. The colour uses the unlimited timer and is already red at exactly
        // LOW_TIME.
        turnFill->setFillAmount(std::clamp(timer, 0.0f, 1.0f));
        turnFill->color = timer > LOW_TIME ? Engine::Color{0.1f, 0.8f, 0.2f, 1} : Engine::Color{0.9f, 0.1f, 0.1f, 1};
    }
}

// --- Turn-time warning ---------------------------------------------------------------------------

void TurnWarningView::Update() {
    // The fraction of the current blink: a product of 3.7 gives 0.7, the dim half, and 3.2 gives
    // the bright half. Unscaled time keeps the edges blinking when game time is stopped.
    const float phase = std::fmod(Engine::Time::unscaledTime() * BLINKS_PER_SECOND, 1.0f);
    const float alpha = phase < 0.5f ? 0.6f : 0.15f;
    for (const auto& edge : edges) {
        if (edge) edge->color = {0.9f, 0.05f, 0.05f, alpha};
    }
    if (!secondsText) return;
    const BaseGameMode* mode = RunningMode();
    const float left = mode != nullptr ? mode->RemainingSeconds() : remainingTime;
    // Rounded up, so 2.1 seconds reads 3 and 0 appears only once the time is used up; negative
    // time also reads 0.
    secondsText->text = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0f))));
}

// --- Waiting popup -------------------------------------------------------------------------------

void WaitingPopupView::ShowView(const std::string& msg) {
    WaitingForPlayerView::ShowView(msg);
    // An empty message keeps the text already there.
    if (messageText && !msg.empty()) messageText->text = msg;
    gameObject()->SetActive(true);
}

void WaitingPopupView::HideView() {
    WaitingForPlayerView::HideView();
    gameObject()->SetActive(false);
}

// --- Game-over screen ----------------------------------------------------------------------------

void GameOverScreenView::ShowView(PlayerTeam* winner) {
    const bool wasShown = isShown;
    GameOverView::ShowView(winner);
    // The result is written only when this call turned the screen from hidden to shown. A repeated
    // call, or one after which the base is still not shown, changes nothing here.
    if (wasShown || !isShown) return;
    const BaseGameMode* mode = RunningMode();
    const bool local = GameManager::Instance && GameManager::Instance->IsLocalGame();
    const bool meWon = mode != nullptr && winner != nullptr && mode->myTeam == winner;
    // A local game names the winning side, since "you" would not tell apart two players on one
    // phone; otherwise the winner is compared with this player's own team.
    if (resultText) resultText->text = local ? SideName(winner) + " Wins" : (meWon ? "You Win" : "You Lose");
    gameObject()->SetActive(true);
}

void GameOverScreenView::HideView() {
    GameOverView::HideView();
    gameObject()->SetActive(false);
}

void GameOverScreenView::OnPlayAgain() {
    if (BaseGameMode* mode = RunningMode()) mode->PlayAgain();
}

void GameOverScreenView::OnHome() {
    // The saved match is cleared before leaving, and even when no mode is running.
    if (DataManager::Instance) DataManager::Instance->ClearMultiplayerGameSavedData();
    if (BaseGameMode* mode = RunningMode()) mode->HomeFromGameOverView();
}

// --- Messages ------------------------------------------------------------------------------------

void CentreMessageView::Show(const std::string& message, float waitTime) {
    // A negative wait counts as 0, so the message stays for at least FADE_TIME. Showing another
    // one restarts the count.
    left_ = std::max(waitTime, 0.0f) + FADE_TIME;
    if (!messageText) return;
    messageText->text = message;
    messageText->gameObject()->SetActive(true);
}

void CentreMessageView::Update() {
    if (!messageText || !messageText->gameObject()->activeSelf()) return;
    // Counts in scaled game time, so the message stays up while time is stopped.
    left_ -= Engine::Time::deltaTime();
    if (left_ <= 0.0f) messageText->gameObject()->SetActive(false);
}

// There is no countdown here: the text stays until Hide is called.
void TurnStartMessageView::Show(const std::string& msg) {
    if (!messageText) return;
    messageText->text = msg;
    messageText->gameObject()->SetActive(true);
}

void TurnStartMessageView::Hide() {
    if (messageText) messageText->gameObject()->SetActive(false);
}

// A new banner replaces the current one and restarts its time. An empty title hides the title
// object, so one from an earlier banner does not remain above the new text.
void InGameBannerView::Show(const std::string& title, const std::string& text) {
    left_ = SHOW_TIME;
    if (titleText) {
        titleText->text = title;
        titleText->gameObject()->SetActive(!title.empty());
    }
    if (bodyText) {
        bodyText->text = text;
        bodyText->gameObject()->SetActive(true);
    }
}

void InGameBannerView::Update() {
    // Zero or less means that no banner is running, so the texts are hidden once, in the frame
    // where the count runs out.
    if (left_ <= 0.0f) return;
    left_ -= Engine::Time::unscaledDeltaTime();
    if (left_ > 0.0f) return;
    if (titleText) titleText->gameObject()->SetActive(false);
    if (bodyText) bodyText->gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
