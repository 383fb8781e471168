/*
 * Enabling the layout hands the result to the animation component and starts it, so
 * winnerPlayerIndex has to be set beforehand; the clip's end then makes the back button usable.
 */
#include "hud/gameover/GameOver1v1.h"

#include "core/IGameManager.h"
#include "engine/ui/Selectable.h"

namespace Kovra::Verivi {

void GameOver1v1::OnEnable() {
    GameoverOneVsOneAnimation* show = gameOverAnimation.get();
    if (show == nullptr) return;
    show->isPlayerWinner = false;
    const IGameManager* game = IGameManager::Instance.get();
    // Without a selected room winnerCoins keeps its previous value.
    if (const auto room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt) show->winnerCoins = room->winCoins;
    SetCurrencyData();
    show->isPlayerWinner = winnerPlayerIndex == 0;
    show->isLocalGame = game == nullptr || !game->IsOnlineGame();
    show->SetDefaults();
    show->StartAnimating();
}

void GameOver1v1::OnAnimationComplete() {
    if (buttonBack) buttonBack->interactable = true;
}

}  // namespace Kovra::Verivi
