/*
 * Sets the picture and plays the message sound, then leaves activation and the closing timer to
 * the inherited Show.
 */
#include "hud/chat/PlayerEmojiView.h"

#include <utility>

#include "core/SoundManager.h"

namespace Kovra::Verivi {

void PlayerEmojiView::ShowEmoji(float waitTime, Engine::SpritePtr emoji) {
    if (emojiImage) emojiImage->sprite = std::move(emoji);
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_GP_MESSAGE);
    Show(waitTime);
}

}  // namespace Kovra::Verivi
