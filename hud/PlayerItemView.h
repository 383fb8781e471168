#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/TurnIndicator.h"
#include "hud/chat/PlayerEmojiView.h"
#include "hud/chat/PlayerMessageView.h"
#include "menus/anim/AnimateScaleWithCurve.h"

namespace Kovra::Verivi {

// One player's place on a side's panel: the name, the picture in its frame, the turn ring and the
// speech bubbles.
struct PlayerItemView {
    int playerId = 0;  // the bound player's id
    Engine::Ref<PlayerMessageView> chatView;
    Engine::Ref<PlayerEmojiView> emojiView;
    // The picture's pulse when the player's turn starts.
    Engine::Ref<AnimateScaleWithCurve> playerProfileScaleAnimation;
    Engine::Ref<Engine::Text> textPlayerNameSide;
    Engine::Ref<Engine::Text> textPlayerNameBottom;
    Engine::Ref<Engine::Text> textCoinCount;
    Engine::Ref<TurnIndicator> imageTimerFill;
    Engine::Ref<Engine::UI::Image> imageProfilePic;
    Engine::Ref<Engine::UI::Image> imageFrame;
};

}  // namespace Kovra::Verivi
