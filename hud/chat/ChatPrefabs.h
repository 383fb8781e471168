#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Kovra::Verivi {
class ChatPanelView;
struct PlayerItemView;
}  // namespace Kovra::Verivi

namespace Prefabs {

// The quick-chat panel over the whole of `parent`: a dimmed backdrop and a card that slides up with
// the messages down its left and the emotes in a grid on its right, a title and a close button.
// Starts hidden; its rows are made when the match builds it.
Kovra::Verivi::ChatPanelView* CreateChatPanel(Engine::Transform* parent);
// The match screen's chat button at `at`, hidden until a match that looks online shows it.
Engine::Button* CreateChatButton(Engine::Transform* parent, Engine::Vector2 at);
// A player slot's message and emoji bubbles under `panel`, their tails at `at`; both hidden.
void AddSpeechBubbles(Kovra::Verivi::PlayerItemView& slot, Engine::Transform* panel, Engine::Vector2 at);

}  // namespace Prefabs
