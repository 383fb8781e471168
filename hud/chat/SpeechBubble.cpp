#include "hud/chat/SpeechBubble.h"

#include "board/views/GameplayUIManager.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

// The button is blocked only together with a timer that frees it again: a bubble on a panel hidden
// in the hierarchy gets no timer, and must not leave the button blocked for the rest of the match.
void SpeechBubble::Show(float waitTime) {
    gameObject()->SetActive(true);
    if (!gameObject()->activeInHierarchy()) return;
    SetChatButtonInteractable(false);
    StartCoroutine(HideAfter(waitTime));
}

void SpeechBubble::Hide() {
    if (animator) animator->Play(clipOut);
    StartCoroutine(HideAfterAnimation());
}

Engine::Routine SpeechBubble::HideAfter(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    Hide();
}

Engine::Routine SpeechBubble::HideAfterAnimation() {
    co_await Engine::WaitForSeconds{animator ? animator->ClipLength(clipOut) : 0.0f};
    SetChatButtonInteractable(true);
    gameObject()->SetActive(false);
}

void SpeechBubble::SetChatButtonInteractable(bool interactable) {
    const GameplayUIManager* ui = GameplayUIManager::Instance.get();
    if (ui != nullptr && ui->gameplayView && ui->gameplayView->goChat) ui->gameplayView->goChat->interactable = interactable;
}

}  // namespace Kovra::Verivi
