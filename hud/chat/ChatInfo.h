#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

class ChatPanelView;

// One message row of the chat panel; its button sends the message it stands for.
class ChatInfo : public Engine::Component {
public:
    int id = 0;
    Engine::Ref<Engine::Text> textMessage;
    Engine::Ref<ChatPanelView> chatView;

    // Takes the id and text of that place of the panel's message list.
    void InitChatMessage(int index);
    void OnSendChat();
};

}  // namespace Kovra::Verivi
