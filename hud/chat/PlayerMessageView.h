#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "hud/chat/SpeechBubble.h"

namespace Kovra::Verivi {

// A player slot's bubble for quick-chat messages.
class PlayerMessageView : public SpeechBubble {
public:
    Engine::Ref<Engine::Text> messageText;

    // Closes `waitTime` seconds of game time later, blocking the chat button meanwhile.
    void ShowMessage(float waitTime, const std::string& message);
    // Stays until its screen closes and leaves the chat button alone.
    void ShowMessage(const std::string& message);

private:
    void SetText(const std::string& message);
};

}  // namespace Kovra::Verivi
