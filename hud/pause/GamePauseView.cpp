/*
 * Controls the pause popup and the way out of a match. OnLeave only opens the confirmation; Leave
 * does the actual work, booking a loss for an online-type match, then disconnecting or going home,
 * and finally resetting the mode. Opening and both leave steps each ask IsMatchDecided anew, since
 * the match can end while a popup is open.
 */
#include "hud/pause/GamePauseView.h"

#include <string>
#include <utility>

#include "board/views/GameplayUIManager.h"
#include "core/DataManager.h"
#include "core/GameState.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "hud/HudSound.h"
#include "hud/gameover/IMatchBooking.h"
#include "hud/pause/OptionsView.h"
#include "online/PunNetwork.h"
#include "rules/BaseGameMode.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

// A missing game manager counts as decided, which is why ShowView can use the instance without
// another check.
bool GamePauseView::IsMatchDecided() {
    const IGameManager* game = IGameManager::Instance.get();
    return game == nullptr || game->gameState != GameState::GAMEPLAY;
}

void GamePauseView::ShowView() {
    if (IsMatchDecided()) {
        Logger::Log("GamePauseView: the match is decided; the pause stays closed");
        return;
    }
    CallAction();
    isOnline = IGameManager::Instance->IsOnlineGame();
    PopupView::ShowView();
}

void GamePauseView::RegisterOnPauseAction(std::function<void()> action) {
    // There is a single slot: a new hook replaces the earlier one, and a null hook clears it.
    if (GameplayUIManager* ui = GameplayUIManager::Instance.get()) ui->onGamePauseViewOpenOnce = std::move(action);
}

void GamePauseView::DeregisterOnPauseAction() { RegisterOnPauseAction(nullptr); }

void GamePauseView::CallAction() {
    GameplayUIManager* ui = GameplayUIManager::Instance.get();
    if (ui == nullptr) return;
    // The hook is taken out of the slot before it runs, so it fires once and may register a new
    // one from inside its own call.
    if (auto action = std::exchange(ui->onGamePauseViewOpenOnce, nullptr)) action();
}

void GamePauseView::OnResume() {
    PlayHudSound();
    HideView();
}

void GamePauseView::OnOptions() {
    PlayHudSound();
    HideView();
    if (optionsView) optionsView->ShowView();
}

void GamePauseView::OnLeave() {
    if (IsMatchDecided()) {
        Logger::Log("GamePauseView: the match is decided; it is not left");
        return;
    }
    PlayHudSound();
    if (quitView) quitView->ShowView();
    // At once, without the slide, so the confirmation stands alone.
    gameObject()->SetActive(false);
}

void GamePauseView::Leave() {
    if (IsMatchDecided()) {
        Logger::Log("GamePauseView: the match is decided; it is not left");
        return;
    }
    IGameManager* game = IGameManager::Instance.get();
    BaseGameMode* mode = BaseGameMode::Running();
    const auto home = [mode] {
        if (mode != nullptr) mode->HomeFromGamePauseView();
    };
    if (isOnline) {
        DataManager* data = DataManager::Instance.get();
        // Read before the booking, which counts this game in the player's record.
        const bool firstMatch = data != nullptr && data->IsFirstTime();
        // Leaving is booked as a loss, whatever the score.
        if (IMatchBooking* booking = IMatchBooking::Instance.get()) booking->AddGameDataToRevaroConnect(false);
        if (game != nullptr && game->IsOnlineGame()) {
            if (firstMatch) Plugins::Analytics::TutorialAnalyticsManager::OnFirstMatch("Left");
            if (const auto variant = game->CurrentVeriviGame()) Plugins::Analytics::GamePlayAnalyticsManager::OnGameLeave(*variant);
            // A pure online match drops its connection here and does not call home itself; the
            // other online-type matches go home directly.
            if (game->IsPureOnlineGame()) {
                Logger::Log("Leave Room Name Cleared");
                Logger::Log("RoomName Reset");
                if (data != nullptr) data->ClearMultiplayerGameSavedData();
                PunNetwork::Disconnect();
            } else {
                if (data != nullptr) data->BotGameData("");
                home();
            }
        } else {
            home();
        }
    } else {
        // An offline match books nothing and just goes home.
        home();
    }
    // Comes last on every path, because the home step still uses the mode.
    if (mode != nullptr) mode->ResetData();
}

}  // namespace Kovra::Verivi
