/*
 * Fills one emoji cell from the current chat data and passes the stored id to the chat panel when
 * the cell is pressed.
 */
#include "hud/chat/EmojiInfo.h"

#include "hud/chat/ChatData.h"
#include "hud/chat/ChatPanelView.h"

namespace Kovra::Verivi {

void EmojiInfo::InitEmojiMessage(int index) {
    const ChatData* data = ChatData::Current();
    // A place outside the list leaves the earlier id and picture untouched.
    if (data == nullptr || index < 0 || index >= static_cast<int>(data->recentEmojis.size())) return;
    id = static_cast<int>(data->recentEmojis[index].emoteId);
    if (emojiImage) emojiImage->sprite = data->recentEmojis[index].emotePrefab;
}

void EmojiInfo::OnSendEmoji() {
    if (chatView) chatView->SendEmoji(id);
}

}  // namespace Kovra::Verivi
