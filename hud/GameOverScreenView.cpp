/*
 * Fills the end-of-match screen with its result and passes its button presses to the running game
 * mode. The base class decides whether the view becomes shown, and the text and the rematch button
 * are set just after that change. Both button handlers look up the running mode at the press and
 * do nothing with it when there is none.
 */
#include "hud/GameOverScreenView.h"

#include "board/match/PlayerTeam.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

void GameOverScreenView::ShowView(PlayerTeam* winner) {
    const bool wasShown = isShown;
    GameOverView::ShowView(winner);
    // Goes on just when this call took the view from hidden to shown, so a repeated call keeps the
    // first result.
    if (wasShown || !isShown) return;
    const BaseGameMode* mode = BaseGameMode::Running();
    const bool local = IGameManager::Instance && IGameManager::Instance->IsLocalGame();
    const bool meWon = mode != nullptr && winner != nullptr && mode->myTeam == winner;
    // A button that empties the match and starts nothing must not be offered.
    if (playAgainButton) playAgainButton->gameObject()->SetActive(mode != nullptr && mode->OffersRematch());
    if (resultText) resultText->text = local ? (winner != nullptr ? winner->FirstPlayerName() : std::string()) + " Wins" : (meWon ? "You Win" : "You Lose");
    gameObject()->SetActive(true);
}

void GameOverScreenView::HideView() {
    GameOverView::HideView();
    gameObject()->SetActive(false);
}

void GameOverScreenView::OnPlayAgain() {
    if (BaseGameMode* mode = BaseGameMode::Running()) mode->PlayAgain();
}

void GameOverScreenView::OnHome() {
    if (DataManager::Instance) DataManager::Instance->ClearMultiplayerGameSavedData();
    if (BaseGameMode* mode = BaseGameMode::Running()) mode->HomeFromGameOverView();
}

}  // namespace Kovra::Verivi
