#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "hud/chat/SpeechBubble.h"

namespace Kovra::Verivi {

// A player slot's bubble for emoji.
class PlayerEmojiView : public SpeechBubble {
public:
    Engine::Ref<Engine::UI::Image> emojiImage;

    // Closes `waitTime` seconds of game time later, blocking the chat button meanwhile.
    void ShowEmoji(float waitTime, Engine::SpritePtr emoji);
};

}  // namespace Kovra::Verivi
