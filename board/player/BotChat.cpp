/*
 * Raises a chat event only when a game manager exists, the match is online and someone listens.
 */
#include "board/player/BotChat.h"

#include "core/IGameManager.h"

namespace Kovra::Verivi {

void BotChat::Raise(AIChatDelegate& event) {
    const IGameManager* game = IGameManager::Instance.get();
    if (game == nullptr || !game->IsOnlineGame() || event.Count() == 0) return;
    event.Raise();
}

}  // namespace Kovra::Verivi
