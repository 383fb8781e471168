/*
 * Shows in-match messages on the match screen and turns the board's labels towards the local
 * player. The queue methods hand the popup handler a callback, which looks up the screen when it
 * runs and not when the message is queued. A missing handler, screen, board or player makes the
 * call do nothing.
 */
#include "rules/RuleFeedback.h"

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/table/Verivi.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PopupGameplayMassage.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

PopupGameplayMassage* RuleFeedback::CentreMessage() {
    GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
    return screen != nullptr ? screen->objPopupBox.get() : nullptr;
}

void RuleFeedback::ShowBigMessage(const std::string& title, const std::string& text) {
    GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
    if (screen != nullptr && screen->panelInGameMessageView) screen->panelInGameMessageView->Show(title, text);
}

void RuleFeedback::QueueBigMessage(const std::string& title, const std::string& text) {
    if (!GamePlayPopupHandler::Instance) return;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::In_Game_Big, [title, text]() { ShowBigMessage(title, text); }, MESSAGE_TIME, true);
}

void RuleFeedback::QueueSmallMessage(const std::string& text) {
    if (!GamePlayPopupHandler::Instance) return;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::In_Game_Small,
        [text]() {
            // The match screen may have closed while the message waited, so it is looked up and
            // tested at the moment of showing.
            if (PopupGameplayMassage* centre = CentreMessage()) centre->ShowView(text);
        },
        MESSAGE_TIME, false);
}

void RuleFeedback::TurnBoardLabelsToLocalSeat(const BaseGameMode* gameMode) {
    Verivi* board = Verivi::Instance.get();
    if (board == nullptr || gameMode == nullptr || gameMode->myTeam == nullptr || gameMode->myTeam->players.empty())
        return;
    const BasePlayer* first = gameMode->myTeam->players.front();
    // Without a seat there is no direction to face, and the labels keep the rotation they have.
    if (first == nullptr || first->side == nullptr) return;
    const Engine::Quaternion rotation = first->side->GetRotation();
    board->SetMultiplierRotation(rotation);
    board->SetCoinNumbersRotation(rotation);
}

}  // namespace Kovra::Verivi
