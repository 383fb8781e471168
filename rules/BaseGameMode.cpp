/*
 * Runs a match turn by turn, from the first player to the winner screen, and keeps the turn clock.
 * StartGame and RejoinGame bind the running game, then start a coroutine that sets the current
 * player and begins or resumes the turn. StartTimer and ResumeTimer launch TurnTimer, which moves
 * i, the spent part of the turn, from 0 to 1 and then calls OnTimeOver. Most of the multi-step
 * flows are coroutines, so players and views are looked up or checked again after a wait.
 */
#include "rules/BaseGameMode.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "board/match/IMatchHost.h"
#include "board/match/PlayerTeam.h"
#include "board/physics/PhysicsManager.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "board/views/RobotTutorialView.h"
#include "core/CustomTimer.h"
#include "core/DeviceClock.h"
#include "core/EventManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "core/assets/CommonUIManager.h"
#include "core/assets/TaskProgressNudge.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "menus/anim/TimeLeftAnimation.h"
#include "rules/BaseVeriviGame.h"
#include "rules/IRoomPlayers.h"

namespace Kovra::Verivi {

namespace {

IGameManager* Manager() { return IGameManager::Instance.get(); }

bool IsOnlineGame() { return Manager() != nullptr && Manager()->IsOnlineGame(); }

void SetGameState(GameState state) {
    if (IGameManager* manager = Manager()) manager->gameState = state;
}

GameplayView* MatchScreen() {
    if (!GameplayUIManager::Instance) return nullptr;
    return GameplayUIManager::Instance->gameplayView.get();
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Works in ticks and keeps the kind of the given time; a fraction of a tick is cut off.
Engine::DateTime AddSeconds(Engine::DateTime at, double seconds) {
    const auto ticks = static_cast<std::int64_t>(seconds * static_cast<double>(Engine::TimeSpan::TicksPerSecond));
    return Engine::DateTime(at.Ticks() + ticks, at.Kind());
}

}  // namespace

BaseGameMode::~BaseGameMode() = default;

// Null both when no mode is set and when the current mode is not a BaseGameMode, so callers have
// to check.
BaseGameMode* BaseGameMode::Running() { return dynamic_cast<BaseGameMode*>(IMatchHost::Mode()); }

BasePlayer* BaseGameMode::CurrentPlayer() const { return currentPlayer.get(); }

// --- Lifecycle ---------------------------------------------------------------------------------

void BaseGameMode::OnEnable() { EventManager::onDisconnectFromServer.Add(this, &BaseGameMode::OnDisconnectFromServer); }

void BaseGameMode::OnDisable() {
    EventManager::onDisconnectFromServer.Remove(this, &BaseGameMode::OnDisconnectFromServer);
}

void BaseGameMode::OnDisconnectFromServer() { StopTimer(); }

PlayerTeam* BaseGameMode::NewTeam() {
    ownedTeams_.push_back(std::make_unique<PlayerTeam>());
    return ownedTeams_.back().get();
}

// Colours alternate by game: with noOfGames 0, side A gets coinIndex 1 and CoinType::A, with 1 it
// gets 0 and CoinType::B. The second innings turns either case around. The sides are appended to
// teams, so A is teams[0] only if the list was empty before.
std::pair<PlayerTeam*, PlayerTeam*> BaseGameMode::NewColouredSides() {
    PlayerTeam* sideA = NewTeam();
    PlayerTeam* sideB = NewTeam();
    teams.push_back(sideA);
    teams.push_back(sideB);
    bool sideAWhite = noOfGames % 2 == 0;
    if (inningsType == InningsType::SECOND) sideAWhite = !sideAWhite;
    sideA->coinIndex = sideAWhite ? 1 : 0;
    sideB->coinIndex = sideAWhite ? 0 : 1;
    sideA->InitCoins(sideAWhite ? CoinType::A : CoinType::B);
    sideB->InitCoins(sideAWhite ? CoinType::B : CoinType::A);
    return {sideA, sideB};
}

// The plain pointers are dropped before ownedTeams_ destroys the teams they point at.
void BaseGameMode::ReleaseTeams() {
    teams.clear();
    myTeam = nullptr;
    myTeamView = nullptr;
    ownedTeams_.clear();
}

// --- Match start, resume and end ----------------------------------------------------------------

void BaseGameMode::StartGame() {
    SetGameState(GameState::GAMEPLAY);
    gameStartTime = Engine::Time::realtimeSinceStartup();
    // The game is bound and initialised before FirstTurn starts, because that routine and
    // ShowCoinType work on the state set up here.
    veriviGame = BaseVeriviGame::Running();
    if (veriviGame != nullptr) veriviGame->Init(this);
    if (Verivi::Instance) Verivi::Instance->OnGameStart();
    if (GameplayView* screen = MatchScreen()) screen->ShowView();
    // Engine-resumed: the first step runs in this frame's routine step, with no wait.
    StartCoroutine(FirstTurn());
}

// Gives an index into players. In CRICKET the batting side opens: 0 if the first player's team
// bats, otherwise 1, also when that player or team is absent.
int BaseGameMode::GetRandomPlayerForFirstTurn() const {
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    if (game == nullptr) return 0;
    if (game->veriviGame == VeriviGame::CRICKET) {
        const PlayerTeam* first = !players.empty() && players[0] != nullptr ? players[0]->team : nullptr;
        return first != nullptr && first->teamType == TeamType::BATTING ? 0 : 1;
    }
    // The opening turn alternates between matches: after 3 played matches 3 % 2 gives 1, the
    // second player.
    return game->numberOfMatchesPlayed % 2;
}

Engine::Routine BaseGameMode::FirstTurn() {
    if (Running() == nullptr) co_return;
    const auto first = static_cast<std::size_t>(GetRandomPlayerForFirstTurn());
    // With fewer players than the index needs, the current player stays empty and
    // currentPlayerIndex keeps its value; StartCurrentPlayerTurn then starts no player's turn.
    currentPlayer = first < players.size() ? players[first] : nullptr;
    SetCameraInitialRotation();
    if (BasePlayer* player = currentPlayer.get()) currentPlayerIndex = player->index;
    ShowTurnChangeAnimation();
    StartCurrentPlayerTurn();
}

void BaseGameMode::StartCurrentPlayerTurn() {
    // The callbacks below run after waits or after the guide, when this mode may be gone, so they
    // hold a Ref and test it first.
    Engine::Ref<BaseGameMode> self(this);
    const IGameManager* manager = Manager();
    const bool firstMatchGuide = manager != nullptr && manager->isFirstGame && BaseVeriviGame::Running() != nullptr &&
                                 BaseVeriviGame::Running()->veriviGame == VeriviGame::CRICKET_STYLE;
    // Normally the colours are shown first and the turn starts when they are done. With the guide
    // the order is reversed: the turn starts at once but paused, and the colours follow the guide.
    if (!firstMatchGuide) {
        StartCoroutine(ShowCoinType([self] {
            if (!self) return;
            if (BasePlayer* player = self->currentPlayer.get()) player->TurnStart(true);
        }));
        return;
    }
    // The first match's guide talks over the running turn; the turn's time waits for it.
    if (BasePlayer* player = currentPlayer.get()) player->TurnStart(true);
    // StartTimer and StopTimer leave isTimerPaused alone, so the pause holds even if the timer
    // starts later, and only PauseTurn(false) ends it.
    PauseTurn(true);
    const auto afterGuide = [self] {
        if (!self) return;
        self->StartCoroutine(self->ShowCoinType([self] {
            if (self) self->PauseTurn(false);
        }));
    };
    GameplayUIManager* ui = GameplayUIManager::Instance.get();
    RobotTutorialView* guide = ui != nullptr ? ui->robotTutorialView.get() : nullptr;
    // Without a guide to call back, afterGuide has to run directly, or the turn would stay paused.
    if (guide != nullptr) {
        guide->InGame(ui->firstMatchTutorialObjects, afterGuide);
    } else {
        afterGuide();
    }
}

// Both waits run even when no colour is shown, so onComplete comes after the same delay in every
// kind of match.
Engine::Routine BaseGameMode::ShowCoinType(std::function<void()> onComplete) {
    co_await Engine::WaitForSeconds{COLOUR_DISPLAY_DELAY};
    const IGameManager* manager = Manager();
    const bool computerMatch =
        manager != nullptr && BaseGameMode::Running() != nullptr && BaseGameMode::Running()->gameMode == GameMode::OFFLINE_AI;
    if ((IsOnlineGame() || computerMatch) && veriviGame != nullptr && myTeam != nullptr)
        veriviGame->ShowPlayerCoinTypeFeedback(myTeam->coinIndex);
    co_await Engine::WaitForSeconds{COLOUR_DISPLAY_TIME};
    if (onComplete) onComplete();
}

void BaseGameMode::RejoinGame(const RejoinGameData& rejoinGameData) {
    SetGameState(GameState::GAMEPLAY);
    gameStartTime = Engine::Time::realtimeSinceStartup();
    veriviGame = BaseVeriviGame::Running();
    if (veriviGame != nullptr) veriviGame->RejoinInit(this);
    if (GameplayView* screen = MatchScreen()) screen->ShowView();
    BasePlayer* player = GetPlayer(rejoinGameData.turnData.currentPlayerTurnId);
    // The end time becomes seconds before ResumeTurn waits RESUME_DELAY, so that delay is not
    // taken from the player's time.
    const float timeLeft = GetRemainingTime(rejoinGameData.turnData.currentPlayerTurnEndTime);
    StartCoroutine(ResumeTurn(player, timeLeft));
}

Engine::Routine BaseGameMode::ResumeTurn(Engine::Ref<BasePlayer> player, float timeLeft) {
    currentPlayer = player;
    if (BasePlayer* p = player.get()) currentPlayerIndex = p->index;
    SetCameraInitialRotation();
    ShowTurnChangeAnimation();
    co_await Engine::WaitForSeconds{RESUME_DELAY};
    if (BasePlayer* p = player.get()) p->OnTurnResume(timeLeft);
}

void BaseGameMode::EndGame(PlayerTeam* winnerTeam) {
    if (GameplayUIManager::Instance) GameplayUIManager::Instance->CloseAllPanelsOnGameOver();
    // Leaving GAMEPLAY before the delays makes IsPauseTimeAllowed refuse, so an app pause during
    // the ending no longer changes the clock.
    SetGameState(GameState::NONE);
    StartCoroutine(GameOver(winnerTeam));
}

// The screen is fetched again after each wait because the match UI can close meanwhile; without it
// the routine ends before the game-over view.
Engine::Routine BaseGameMode::GameOver(PlayerTeam* winnerTeam) {
    co_await Engine::WaitForSeconds{WINNER_DISPLAY_DELAY};
    if (GameplayView* screen = MatchScreen()) screen->DisplayWinner(winnerTeam, myTeam == winnerTeam);
    co_await Engine::WaitForSeconds{GAME_OVER_DELAY};
    if (!GameplayUIManager::Instance) co_return;
    if (GameplayView* screen = MatchScreen()) screen->HideView();
    if (GameOverView* view = GameplayUIManager::Instance->gameOverView.get()) view->ShowView(winnerTeam);
}

void BaseGameMode::ResetData() { StopTimer(); }

void BaseGameMode::PlayAgain() { attemptType = AttemptType::PLAY_AGAIN; }

void BaseGameMode::StartSecondInnings() {
    inningsType = InningsType::SECOND;
    SwitchTeams();
    if (Verivi::Instance) Verivi::Instance->ResetCoins();
    if (veriviGame != nullptr) veriviGame->Init(this);
    // The first player of the batting side opens the innings. A side without players is passed
    // over, and if no side qualifies the current player stays as it was.
    for (PlayerTeam* team : teams) {
        if (team == nullptr || team->teamType != TeamType::BATTING || team->players.empty()) continue;
        currentPlayer = team->players[0];
        if (team->players[0] != nullptr) currentPlayerIndex = team->players[0]->index;
        break;
    }
    if (veriviGame != nullptr) {
        // ShotInfo is built from the current player, so this follows the choice above and precedes
        // the save.
        veriviGame->shotInfo = ShotInfo(currentPlayer.get());
        veriviGame->SaveGameData();
    }
}

// Swaps the colours and clears the scores of the existing team objects, so pointers to them stay
// valid. Only the first player's striker body is reset in each team.
void BaseGameMode::SwitchTeams() {
    for (PlayerTeam* team : teams) {
        if (team == nullptr) continue;
        team->score = 0;
        team->coins.clear();
        team->InitCoins(Utility::GetOppositeCoinType(team->coinType));
        team->coinIndex = team->coinIndex == 0 ? 1 : 0;
        team->Init(team->view);
        BasePlayer* first = team->players.empty() ? nullptr : team->players[0];
        Striker* striker = first != nullptr ? first->striker : nullptr;
        if (auto* body = striker != nullptr ? striker->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>() : nullptr) {
            body->rigidbody.isDefault = false;
            body->rigidbody.ResetToDefault();
        }
    }
}

void BaseGameMode::HomeFromGamePauseView() {
    if (!IGameManager::Instance) return;
    // The banner is looked up inside the callback given to LoadUIScene, not before the load, so it
    // is the one present when the callback runs.
    IGameManager::Instance->LoadUIScene(std::function<void()>([] {
        CommonUIManager* ui = CommonUIManager::Instance.get();
        Engine::GameObject* banner = ui != nullptr ? ui->TaskProgressNudge.get() : nullptr;
        if (auto* nudge = banner != nullptr ? banner->GetComponent<TaskProgressNudge>() : nullptr) nudge->StartNotifications();
    }));
}

void BaseGameMode::HomeFromGameOverView() {
    if (IGameManager::Instance) IGameManager::Instance->LoadUIScene();
}

void BaseGameMode::OnBackToHome() {
    // The match scene is gone with its panels: a turn timer left running would draw on them.
    StopTimer();
    SetGameState(GameState::NONE);
    players.clear();
    playerStrikers.clear();
    // Only the list is emptied: the team objects stay in ownedTeams_, so myTeam and myTeamView do
    // not dangle.
    teams.clear();
}

// --- Players and sides --------------------------------------------------------------------------

PlayerTeam* BaseGameMode::GetCurrentPlayerTeam() const {
    if (teams.size() < 2) return nullptr;
    // Seats alternate between the sides: players 0 and 2 belong to teams[0], 1 and 3 to teams[1].
    return teams[static_cast<std::size_t>(currentPlayerIndex % 2)];
}

int BaseGameMode::GetTeamIndex(const PlayerTeam* team) const {
    const auto it = std::find(teams.begin(), teams.end(), team);
    return it == teams.end() ? -1 : static_cast<int>(it - teams.begin());
}

PlayerTeam* BaseGameMode::GetOpponentTeam(const PlayerTeam* team) const {
    if (teams.empty()) return nullptr;
    const int index = GetTeamIndex(team);
    // The next team in the list, wrapping around: with two teams, index 1 gives 2 % 2 = 0. A team
    // not in the list has index -1 and so yields teams[0].
    return teams[static_cast<std::size_t>((index + 1) % static_cast<int>(teams.size()))];
}

BasePlayer* BaseGameMode::GetOpponentPlayer() const {
    const BasePlayer* current = currentPlayer.get();
    if (current == nullptr || players.empty()) return nullptr;
    return players[static_cast<std::size_t>((current->index + 1) % static_cast<int>(players.size()))];
}

// Advances currentPlayerIndex but leaves currentPlayer to SetCurrentPlayer. Counting starts from
// the current player's own index, so repeated calls give the same player until the current one
// changes; with none set, each call moves one further. In a room of four, 3 is followed by 0.
BasePlayer* BaseGameMode::GetNextPlayer() {
    if (players.empty()) return nullptr;
    const BasePlayer* current = currentPlayer.get();
    const int from = current != nullptr ? current->index : currentPlayerIndex;
    currentPlayerIndex = (from + 1) % static_cast<int>(players.size());
    return players[static_cast<std::size_t>(currentPlayerIndex)];
}

void BaseGameMode::SetCurrentPlayer(BasePlayer* player) {
    currentPlayer = player;
    ShowTurnChangeAnimation();
}

// Offline, every turn is played on this device. Against the computer players[0] is the local side,
// while online the room says which player is local.
bool BaseGameMode::IsMyTurn() const {
    switch (gameMode) {
        case GameMode::OFFLINE: return true;
        case GameMode::OFFLINE_AI: return !players.empty() && players[0] != nullptr && players[0]->isMyTurn;
        case GameMode::ONLINE: {
            const BasePlayer* local = IRoomPlayers::Instance ? IRoomPlayers::Instance->GetLocalPlayer() : nullptr;
            return local != nullptr && local->isMyTurn;
        }
        default: return false;
    }
}

// --- Turn timer ---------------------------------------------------------------------------------

void BaseGameMode::StartTimer(float time, PlayerTeam* team) {
    TOTAL_TURN_TIME = team != nullptr ? team->totalPlayerTime : DEFAULT_TURN_TIME;
    myTeamView = team;
    // Stopping a running timer sets i to 1, so it must come before the new value is stored, or the
    // new turn would begin already spent.
    StopTimer();
    // A spent part, not seconds: 0 gives the full turn, and 0.25 leaves 15 seconds of a 20-second
    // turn.
    i = time;
    timerCo = StartCoroutine(TurnTimer());
}

void BaseGameMode::ResumeTimer(float iTime, PlayerTeam* team) {
    myTeamView = team;
    TOTAL_TURN_TIME = team != nullptr ? team->totalPlayerTime : DEFAULT_TURN_TIME;
    // Here iTime is the seconds left, unlike in StartTimer: 5 left of 20 gives (20 - 5) / 20 =
    // 0.75 spent.
    const float spent = TOTAL_TURN_TIME == 0.0f ? 0.0f : Clamp01((TOTAL_TURN_TIME - iTime) / TOTAL_TURN_TIME);
    StopTimer();
    i = spent;
    timerCo = StartCoroutine(TurnTimer());
}

// With a timer running, i ends at 1, so no time counts as left; otherwise i keeps its value. The
// result is true either way.
bool BaseGameMode::StopTimer() {
    if (timerCo.IsRunning()) {
        if (SoundManager::Instance) SoundManager::Instance->StopSound(SoundType::S_GP_CLOCK_TICK);
        StopCoroutine(timerCo);
        timerCo = {};
        i = 1.0f;
    }
    return true;
}

// Seconds are scaled to a part of the turn: at i = 0.5 of 20 seconds, adding 4 gives 0.3, or 14
// seconds left. A side without turn time has nothing to scale by.
void BaseGameMode::AddTime(float sec) {
    if (TOTAL_TURN_TIME <= 0.0f) return;
    // Whatever is added, the spent part stays a part: negative extra time must not run the turn
    // past its end, nor may more time than the turn holds leave it below its start.
    i = Clamp01(i - sec / TOTAL_TURN_TIME);
}

// A pause only keeps i from advancing: TurnTimer still runs every frame and redraws the same time.
void BaseGameMode::PauseTurn(bool state) {
    if (GameplayUIManager::Instance) {
        if (TrajectoryGuideAnimation* anim = GameplayUIManager::Instance->trajAnim.get()) anim->gameObject()->SetActive(!state);
    }
    isTimerPaused = state;
}

// Returns the moment the turn will end, not a duration: at i = 0.25 of 20 seconds, it is now plus
// 15 seconds. The overload below turns such a moment back into seconds.
Engine::DateTime BaseGameMode::GetRemainingTime() {
    return AddSeconds(CustomTimer::GetCurrentTime(), static_cast<double>(TOTAL_TURN_TIME * Clamp01(1.0f - i)));
}

float BaseGameMode::GetRemainingTime(Engine::DateTime endDate) {
    const Engine::DateTime now = CustomTimer::GetCurrentTime();
    const double seconds = static_cast<double>(endDate.Ticks() - now.Ticks()) / Engine::TimeSpan::TicksPerSecond;
    // A moment already past gives 0, and one too far ahead gives the whole turn. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    return std::clamp(static_cast<float>(seconds), 0.0f, std::max(TOTAL_TURN_TIME, 0.0f));
}

bool BaseGameMode::IsPauseTimeAllowed() const {
    const IGameManager* manager = Manager();
    // IsOnlineGame is false without a manager, so it has to come first for the manager to be read
    // here.
    return IsOnlineGame() && manager->gameState == GameState::GAMEPLAY && BaseGameMode::Running() != nullptr &&
           BaseGameMode::Running()->gameMode == gameMode;
}

void BaseGameMode::OnAppPause(bool state) {
    if (!IsPauseTimeAllowed()) return;
    const Engine::DateTime now = DeviceClock::Current().LocalNow();
    if (state) {
        pauseDateTime = now;
        return;
    }
    // Time away is charged to the turn in whole seconds: 6.9 seconds count as 6, which adds 0.2 in
    // a 30-second turn. If the device clock was set back, the clamp makes the charge 0.
    const auto seconds = (now.Ticks() - pauseDateTime.Ticks()) / Engine::TimeSpan::TicksPerSecond;
    const float part = TOTAL_TURN_TIME == 0.0f ? 0.0f : Clamp01(static_cast<float>(seconds) / TOTAL_TURN_TIME);
    i = std::min(i + part, 1.0f);
}

Engine::Routine BaseGameMode::TurnTimer() {
    int lastVibrated = 0;
    // A side without turn time runs out at the first frame that advances the timer.
    const bool timed = TOTAL_TURN_TIME > 0.0f;
    const float rate = timed ? 1.0f / TOTAL_TURN_TIME : 0.0f;
    while (i < 1.0f) {
        // The last step may go past the end; the turn is never more than spent.
        if (!isTimerPaused) i = timed ? std::min(i + Engine::Time::deltaTime() * rate, 1.0f) : 1.0f;
        const float left = Clamp01(1.0f - i);
        PlayerTeamView* panel = myTeamView != nullptr ? myTeamView->view : nullptr;
        if (panel != nullptr && panel->isActiveAndEnabled()) panel->SetTimer(left);
        if (GameplayView* screen = MatchScreen()) screen->remaingTurnTime = left;
        co_await Engine::NextFrame{};
        const float secondsLeft = RemainingSeconds();
        lastVibrated = Vibrate(lastVibrated, secondsLeft);
        ShowTimeWarningPanel(secondsLeft);
    }
    // The handle is cleared before OnTimeOver, so a timer started or stopped from there does not
    // stop this routine while it is still running.
    timerCo = {};
    co_await Engine::NextFrame{};
    OnTimeOver();
}

// Vibrates once per whole second below VIBRATION_TIME: 3.9 and 3.4 both count as 3, and 2.9 sets
// it off again. The caller must pass the returned value back in, as it records the second last
// signalled.
int BaseGameMode::Vibrate(int lastTime, float currentTime) const {
    const int whole = static_cast<int>(currentTime);
    if (currentTime < VIBRATION_TIME && IsMyTurn() && whole != lastTime) {
        Vibrator::Vibrate(VIBRATION_MS);
        return whole;
    }
    return lastTime;
}

void BaseGameMode::ShowTimeWarningPanel(float currentTime) const {
    GameplayView* screen = MatchScreen();
    TimeLeftAnimation* warning = screen != nullptr ? screen->timeLeftAnimation.get() : nullptr;
    if (warning == nullptr) return;
    // isShown keeps Show from being repeated every frame. The second branch takes the warning away
    // when AddTime or a new turn lifts the time back up.
    if (currentTime <= WARNING_TIME && !warning->isShown) {
        warning->Show(currentTime);
    } else if (currentTime >= WARNING_TIME && warning->isShown) {
        warning->Hide();
    }
}

void BaseGameMode::OnTimeOver() {
    if (BasePlayer* player = currentPlayer.get()) {
        player->OnTimeOver();
        return;
    }
    // With no current player to tell, the waiting panel goes up and the time-over is put off until
    // one is set. Without that panel, nothing further happens.
    GameplayView* screen = MatchScreen();
    if (screen == nullptr || !screen->goWaitingForPlayer) return;
    screen->goWaitingForPlayer->ShowView("");
    StartCoroutine(WaitForPlayerThenTimeOver());
}

Engine::Routine BaseGameMode::WaitForPlayerThenTimeOver() {
    // This wait has no time limit; the screen is fetched anew afterwards, since it may have closed
    // in between.
    co_await Engine::WaitUntil{[this] { return currentPlayer.get() != nullptr; }};
    if (GameplayView* screen = MatchScreen(); screen != nullptr && screen->goWaitingForPlayer)
        screen->goWaitingForPlayer->HideView();
    if (BasePlayer* player = currentPlayer.get()) player->OnTimeOver();
}

}  // namespace Kovra::Verivi
