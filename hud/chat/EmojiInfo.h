#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace Kovra::Verivi {

class ChatPanelView;

// One emoji cell of the chat panel; its button sends the emote it shows.
class EmojiInfo : public Engine::Component {
public:
    int id = 0;
    Engine::Ref<Engine::UI::Image> emojiImage;
    Engine::Ref<ChatPanelView> chatView;

    // Takes the id and picture of that place of the panel's emote list.
    void InitEmojiMessage(int index);
    void OnSendEmoji();
};

}  // namespace Kovra::Verivi
