/*
 * Fills the winner banner and fades it in from transparent. Both public ways of showing a result
 * first set the canvas group's alpha to zero, then write texts, colours and pictures, and end in
 * FadeIn, which opens the base view and starts the fade. HideView stops that same routine through
 * the shared handle fade_.
 */
#include "hud/gameover/GameCompleteView.h"

#include "core/IGameManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void GameCompleteView::ShowView(bool isMyTeamWin, const std::string& opponentName) {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    // The whole line is switched through the text's parent; without a text this stays null and the
    // steps below skip it.
    Engine::GameObject* winnerLine = textOpponentName ? textOpponentName->transform()->parent()->gameObject() : nullptr;
    const bool local = IGameManager::Instance && IGameManager::Instance->IsLocalGame();
    // A local game ignores isMyTeamWin: either outcome gets the winning look, with the winner's
    // name in the headline, so the separate line is hidden.
    if (local) {
        Effects(true);
        if (imageTextBg) imageTextBg->color = winColor;
        if (textWinOrLosseText) textWinOrLosseText->text = opponentName + " Wins";
        if (winnerLine != nullptr) winnerLine->SetActive(false);
        Look(true);
    } else if (isMyTeamWin) {
        if (imageTextBg) imageTextBg->color = winColor;
        if (winnerLine != nullptr) winnerLine->SetActive(false);
        Effects(true);
        if (textWinOrLosseText) textWinOrLosseText->text = "You Win";
        Look(true);
    } else {
        if (textOpponentName) textOpponentName->text = opponentName + " Wins";
        if (winnerLine != nullptr) winnerLine->SetActive(true);
        if (imageTextBg) imageTextBg->color = loseColor;
        Effects(false);
        if (textWinOrLosseText) textWinOrLosseText->text = "You Lose";
        Look(false);
    }
    FadeIn();
}

void GameCompleteView::ShowViewTutorial(bool win) {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    if (imageTextBg) imageTextBg->color = win ? winColor : loseColor;
    if (textOpponentName) textOpponentName->transform()->parent()->gameObject()->SetActive(false);
    Effects(win);
    if (textWinOrLosseText) textWinOrLosseText->text = win ? "You Win" : "You Lose";
    Look(win);
    FadeIn();
}

void GameCompleteView::HideView() {
    StopCoroutine(fade_);
    BaseView::HideView();
}

void GameCompleteView::Effects(bool on) {
    SetActive(goParticles1, on);
    SetActive(goParticles2, on);
}

void GameCompleteView::Look(bool win) {
    SetActive(winImage, win);
    SetActive(loseImage, !win);
}

void GameCompleteView::FadeIn() {
    BaseView::ShowView();
    // A banner shown again during its fade would otherwise have two routines writing alpha.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade());
}

Engine::Routine GameCompleteView::Fade() {
    float p = 0.0f;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() / inSpeed;
        // Linear in time and capped at 1: with inSpeed 0.5 and frames of 0.125 s, alpha goes 0.25,
        // 0.5, 0.75, 1.
        if (canvasGroup) canvasGroup->alpha = p < 1.0f ? p : 1.0f;
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kovra::Verivi
