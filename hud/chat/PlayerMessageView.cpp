/*
 * Both overloads set the text and play the sound through SetText; only the timed one goes on to
 * Show, so the other starts no closing timer.
 */
#include "hud/chat/PlayerMessageView.h"

#include "core/SoundManager.h"
#include "engine/object/GameObject.h"

namespace Kovra::Verivi {

void PlayerMessageView::ShowMessage(float waitTime, const std::string& message) {
    SetText(message);
    Show(waitTime);
}

void PlayerMessageView::ShowMessage(const std::string& message) {
    SetText(message);
    gameObject()->SetActive(true);
}

void PlayerMessageView::SetText(const std::string& message) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_GP_MESSAGE);
    if (messageText) messageText->text = message;
}

}  // namespace Kovra::Verivi
