/*
 * Copies id and text from a place in the recent list, so a row must be bound again after a send
 * reorders it; a place out of range changes nothing.
 */
#include "hud/chat/ChatInfo.h"

#include "hud/chat/ChatData.h"
#include "hud/chat/ChatPanelView.h"

namespace Kovra::Verivi {

void ChatInfo::InitChatMessage(int index) {
    const ChatData* data = ChatData::Current();
    if (data == nullptr || index < 0 || index >= static_cast<int>(data->recentMsgs.size())) return;
    id = data->recentMsgs[index].id;
    if (textMessage) textMessage->text = data->recentMsgs[index].msg;
}

void ChatInfo::OnSendChat() {
    if (chatView) chatView->SendChat(id);
}

}  // namespace Kovra::Verivi
