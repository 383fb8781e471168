/*
 * Runs the end of a match on screen: ShowWinnerBanner names the winner, then ShowView replaces the
 * banner with the filled one-versus-one layout. An online-type match is also booked and reported
 * there, with the levels filled in only after the booking. OnHome and OnPlayAgain hand control
 * back to the game mode, and Update routes a back press to OnHome. Both views look up the mode
 * running at the moment of the call, so neither opens when there is none.
 */
#include "hud/gameover/GameOverScreenView.h"

#include <algorithm>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "hud/HudSound.h"
#include "core/assets/CommonUIManager.h"
#include "core/assets/TaskProgressNudge.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "hud/gameover/IMatchBooking.h"
#include "menus/anim/PopUpAnimation.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

void GameOverScreenView::ShowWinnerBanner(PlayerTeam* winner, bool isMeWin) {
    // The banner's entry waits in the queue: a rematch started meanwhile has made new sides, and
    // the winner it names is gone with its match.
    const BaseGameMode* mode = BaseGameMode::Running();
    // The search compares pointers only, so the winner is not dereferenced until it is known to be
    // one of the running mode's sides.
    if (winner == nullptr || mode == nullptr || std::find(mode->teams.begin(), mode->teams.end(), winner) == mode->teams.end()) return;
    if (gameCompleteView) gameCompleteView->ShowView(isMeWin, winner->FirstPlayerName());
}

void GameOverScreenView::ShowView(PlayerTeam* winner) {
    BaseGameMode* mode = BaseGameMode::Running();
    // A repeat call must stop here, or the same match would be booked and reported twice.
    if (isShown || mode == nullptr || !gameOver1V1) return;
    GameOverView::ShowView(winner);
    if (gameCompleteView) gameCompleteView->HideView();

    gameOverType = Engine::Ref<BaseGameOverType>(gameOver1V1.get());
    BaseGameOverType& layout = *gameOverType;
    layout.Init();
    // The local side comes first whoever won, and the layout receives the same order.
    teams = {mode->myTeam, mode->GetOpponentTeam(mode->myTeam)};
    const std::vector<PlayerTeam*> sides(teams.begin(), teams.end());
    layout.SetData(sides);
    layout.ShowView(winner);
    gameObject()->SetActive(true);

    const IGameManager* game = IGameManager::Instance.get();
    if (game != nullptr && game->IsOnlineGame()) {
        // With no winner the match is booked as not won.
        const bool win = winner != nullptr && winner == mode->myTeam;
        // Asked before the booking, because the booking counts this game in the player's record.
        if (DataManager::Instance && DataManager::Instance->IsFirstTime()) Plugins::Analytics::TutorialAnalyticsManager::OnFirstMatch("Completed");
        if (IMatchBooking* booking = IMatchBooking::Instance.get()) booking->AddGameDataToRevaroConnect(win);
        const auto room = game->CurrentSelectedRoom();
        if (const auto variant = game->CurrentVeriviGame())
            Plugins::Analytics::GamePlayAnalyticsManager::OnGameComplete(*variant, room ? room->roomName : std::string(), win);
        layout.SetXPLevels(sides);
    }

    Logger::Log("GameOver View ShowView");
    const CommonUIManager* common = CommonUIManager::Instance.get();
    if (Engine::GameObject* banner = common != nullptr ? common->TaskProgressNudge.get() : nullptr) {
        if (auto* nudge = banner->GetComponent<TaskProgressNudge>()) nudge->StartNotifications();
    }
    if (IGameManager* manager = IGameManager::Instance.get()) manager->isGameOver = true;
    if (BaseVeriviGame* variant = BaseVeriviGame::Running()) variant->SaveGameData();
}

void GameOverScreenView::HideView() {
    GameOverView::HideView();
    gameObject()->SetActive(false);
}

void GameOverScreenView::Update() {
    if (!Engine::Input::BackPressed() || !gameOverType) return;
    const Engine::Button* back = gameOverType->buttonBack.get();
    // The back press does nothing while a popup is open or while the layout's own back button is
    // locked, as it may be during a rematch.
    if (back != nullptr && back->interactable && !PopUpAnimation::isPanelOn) OnHome();
}

void GameOverScreenView::OnHome() {
    PlayHudSound();
    Logger::Log("RoomName Reset");
    if (DataManager* data = DataManager::Instance.get()) data->ClearMultiplayerGameSavedData();
    // Empty without a game manager or a current variant, and then no panel is chosen for the home
    // screen.
    const auto variant = IGameManager::Instance ? IGameManager::Instance->CurrentVeriviGame() : std::nullopt;
    if (IMatchBooking* booking = IMatchBooking::Instance.get(); booking != nullptr && variant) booking->CheckAndSetPanelToEnable(*variant);
    if (BaseGameMode* mode = BaseGameMode::Running()) mode->HomeFromGameOverView();
}

void GameOverScreenView::OnPlayAgain() {
    PlayHudSound();
    if (BaseGameOverType* layout = gameOverType.get()) {
        // Both buttons are locked before the rematch is requested, so a second tap cannot ask for
        // another one while the out clip plays.
        if (layout->buttonPlayAgain) layout->buttonPlayAgain->interactable = false;
        if (layout->extraRewardButton) layout->extraRewardButton->interactable = false;
        if (layout->outAnimation) layout->outAnimation->Play(REMATCH_OUT_STATE);
    }
    if (BaseGameMode* mode = BaseGameMode::Running()) mode->PlayAgain();
}

}  // namespace Kovra::Verivi
